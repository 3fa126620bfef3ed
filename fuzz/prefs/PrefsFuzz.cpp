// The preferences file loader on any file: a file it cannot use is kept aside byte for byte
// and a fresh document used, a file it can use stays as it was; the store then saves, and
// the saved file loads back to the same document with the same count.
#include "fuzz/FuzzSupport.h"

#include "orv_plat/Sources/Preferences.h"
#include "json/Json.h"
#include "json/Node.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <system_error>

namespace
{

namespace fs = std::filesystem;

void write(const std::string& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

std::string read(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The compact text of the store's container.
std::string text(const orv::plat::Preferences& store)
{
    orv::json::Node* node = store.dataNode();
    const std::string result = orv::json::serialize(node, false, 0);
    if (node != nullptr)
        node->release();
    return result;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string folder = orvfuzz::scratchFolder() + "/prefs";
    std::error_code ignored;
    fs::remove_all(folder, ignored);
    fs::create_directory(folder);
    const std::string path = folder + "/Kestrin.json";
    const std::string input(reinterpret_cast<const char*>(data), size);
    write(path, input);

    std::unique_ptr<orv::plat::Preferences> store(orv::plat::Preferences::load(path));
    ORV_FUZZ_CHECK(store != nullptr);
    if (fs::exists(path + ".corrupt"))
    {
        ORV_FUZZ_CHECK(!fs::exists(path));
        ORV_FUZZ_CHECK(read(path + ".corrupt") == input);
        ORV_FUZZ_CHECK(text(*store) == R"({"SaveCount":0,"__vn":0,"__vs":""})");
    }
    else
    {
        ORV_FUZZ_CHECK(read(path) == input);
    }

    const int64_t count = store->saveCount();
    ORV_FUZZ_CHECK(store->save(path));
    ORV_FUZZ_CHECK(store->saveCount() == (count < INT64_MAX ? count + 1 : count));

    std::unique_ptr<orv::plat::Preferences> again(orv::plat::Preferences::load(path));
    ORV_FUZZ_CHECK(!fs::exists(path + ".corrupt-2"));
    ORV_FUZZ_CHECK(again->saveCount() == store->saveCount());
    ORV_FUZZ_CHECK(text(*again) == text(*store));
    return 0;
}
