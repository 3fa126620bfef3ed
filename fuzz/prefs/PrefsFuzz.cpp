// The preferences file loader on any file. A file it cannot use goes aside byte for byte,
// never over an older aside copy, and a fresh document is used; a file it can use stays as
// it was, whether or not it starts with a byte-order mark. The store then saves a file of
// bounded size that loads back to the same document with the same count.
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

using Store = std::unique_ptr<orv::plat::Preferences>;

const char* const olderCopy = "an older copy";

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

// A fresh folder holding the file and an aside copy of an earlier damaged file; whether the
// load moved the file aside, with the loaded store.
bool load(const std::string& folder, const std::string& bytes, Store& store)
{
    std::error_code ignored;
    fs::remove_all(folder, ignored);
    fs::create_directory(folder);
    const std::string path = folder + "/Kestrin.json";
    write(path, bytes);
    write(path + ".corrupt", olderCopy);
    store.reset(orv::plat::Preferences::load(path));
    ORV_FUZZ_CHECK(store != nullptr);
    ORV_FUZZ_CHECK(read(path + ".corrupt") == olderCopy);
    if (fs::exists(path + ".corrupt-2"))
    {
        ORV_FUZZ_CHECK(!fs::exists(path));
        ORV_FUZZ_CHECK(read(path + ".corrupt-2") == bytes);
        ORV_FUZZ_CHECK(text(*store) == R"({"SaveCount":0,"__vn":0,"__vs":""})");
        return true;
    }
    ORV_FUZZ_CHECK(read(path) == bytes);
    return false;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string input(reinterpret_cast<const char*>(data), size);
    const std::string folder = orvfuzz::scratchFolder() + "/prefs";
    const std::string path = folder + "/Kestrin.json";

    // A byte-order mark changes nothing of what is read.
    const std::string mark = "\xEF\xBB\xBF";
    if (input.compare(0, 3, mark) == 0)
    {
        Store withoutMark;
        const bool aside = load(folder, input.substr(3), withoutMark);
        Store withMark;
        ORV_FUZZ_CHECK(load(folder, input, withMark) == aside);
        ORV_FUZZ_CHECK(text(*withMark) == text(*withoutMark));
    }

    Store store;
    load(folder, input, store);
    const int64_t count = store->saveCount();
    ORV_FUZZ_CHECK(store->save(path));
    ORV_FUZZ_CHECK(store->saveCount() == (count < INT64_MAX ? count + 1 : count));
    // Each byte read costs at most a line of indentation per level in the pretty form.
    ORV_FUZZ_CHECK(fs::file_size(path) <= (orv::json::maxNestingDepth + 3) * size + 256);

    // The saved file is used as it is: nothing more goes aside.
    const auto entries = [&folder]
    { return std::distance(fs::directory_iterator(folder), fs::directory_iterator()); };
    const auto before = entries();
    Store again(orv::plat::Preferences::load(path));
    ORV_FUZZ_CHECK(entries() == before);
    ORV_FUZZ_CHECK(again->saveCount() == store->saveCount());
    ORV_FUZZ_CHECK(text(*again) == text(*store));
    return 0;
}
