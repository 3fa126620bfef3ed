// The periphery plug-in's drawing reader on any text: it refuses with a reason or reads a
// drawing, and a drawing read is written again and read back the same, written the same.
#include "fuzz/FuzzSupport.h"

#include "tests/integration/peripherybundle/PeripheryDrawing.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    periphery::Drawing drawing;
    std::string error;
    if (!periphery::readDrawing(text, drawing, error))
    {
        ORV_FUZZ_CHECK(!error.empty());
        ORV_FUZZ_CHECK(drawing.layers.empty());
        return 0;
    }
    ORV_FUZZ_CHECK(!drawing.layers.empty());
    std::string written;
    ORV_FUZZ_CHECK(periphery::writeDrawing(drawing, written, error));
    periphery::Drawing again;
    ORV_FUZZ_CHECK(periphery::readDrawing(written, again, error));
    ORV_FUZZ_CHECK(again == drawing);
    std::string rewritten;
    ORV_FUZZ_CHECK(periphery::writeDrawing(again, rewritten, error));
    ORV_FUZZ_CHECK(rewritten == written);
    return 0;
}
