// The host's document file reader on any text: it accepts exactly the texts that its check
// accepts, and an accepted document, written again, is read back and written the same way.
#include "fuzz/FuzzSupport.h"

#include "platform/host/DocumentFile.h"
#include "platform/host/Host.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // One host for the whole run: the reader builds its documents in it.
    static orv::host::Host host;

    const std::string text(reinterpret_cast<const char*>(data), size);
    std::string checkError;
    const bool checked = orv::host::checkDocumentFile(text, checkError);
    std::string readError;
    std::unique_ptr<orv::host::Document> document =
        orv::host::readDocumentFile(text, "Fuzz", readError);
    ORV_FUZZ_CHECK(checked == (document != nullptr));
    if (!document)
    {
        ORV_FUZZ_CHECK(!checkError.empty() && !readError.empty());
        return 0;
    }

    const std::string written = orv::host::writeDocumentFile(*document);
    std::string error;
    ORV_FUZZ_CHECK(orv::host::checkDocumentFile(written, error));
    std::unique_ptr<orv::host::Document> again = orv::host::readDocumentFile(written, "Fuzz", error);
    ORV_FUZZ_CHECK(again != nullptr);
    ORV_FUZZ_CHECK(orv::host::writeDocumentFile(*again) == written);
    return 0;
}
