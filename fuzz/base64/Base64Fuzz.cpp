// Base64 on any text and any bytes: every byte string encodes to a text that decodes back
// to it, and a text that decodes at all holds whole bytes only: each group of four
// characters gives three bytes, a last group of two or three gives one or two, and a last
// group of one character (no whole byte) is refused.
#include "fuzz/FuzzSupport.h"

#include "utils/Strings.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string input(reinterpret_cast<const char*>(data), size);

    const std::string encoded = orv::utils::base64Encode(input);
    ORV_FUZZ_CHECK(encoded.size() == (size + 2) / 3 * 4);
    ORV_FUZZ_CHECK(orv::utils::base64Decode(encoded) == input);

    const std::string decoded = orv::utils::base64Decode(input);
    if (!decoded.empty())
    {
        std::size_t symbols = 0;
        for (const char c : input)
        {
            if (orv::utils::__base64DecodeTable[static_cast<unsigned char>(c)] != 255)
                ++symbols;
        }
        ORV_FUZZ_CHECK(symbols % 4 != 1);
        ORV_FUZZ_CHECK(decoded.size() == symbols * 6 / 8);
        ORV_FUZZ_CHECK(orv::utils::base64Decode(orv::utils::base64Encode(decoded)) == decoded);
    }
    return 0;
}
