// The entry point of a fuzz target built without libFuzzer: runs the target once on every
// file named on the command line, and on every file of every folder named there, in name
// order. A crash, a sanitizer report or a failed check of the target ends the program, so
// the test that runs it fails; otherwise it prints how many inputs it ran.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace
{

namespace fs = std::filesystem;

bool readFile(const fs::path& path, std::vector<uint8_t>& bytes)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

} // namespace

int main(int argc, char** argv)
{
    std::vector<fs::path> inputs;
    for (int i = 1; i < argc; ++i)
    {
        std::error_code error;
        if (fs::is_directory(argv[i], error))
        {
            for (const fs::directory_entry& entry : fs::directory_iterator(argv[i], error))
            {
                if (entry.is_regular_file(error))
                    inputs.push_back(entry.path());
            }
            if (error)
            {
                std::fprintf(stderr, "cannot list %s\n", argv[i]);
                return 1;
            }
        }
        else
        {
            inputs.emplace_back(argv[i]);
        }
    }
    std::sort(inputs.begin(), inputs.end());
    if (inputs.empty())
    {
        std::fprintf(stderr, "no inputs\n");
        return 1;
    }

    for (const fs::path& path : inputs)
    {
        std::vector<uint8_t> bytes;
        if (!readFile(path, bytes))
        {
            std::fprintf(stderr, "cannot read %s\n", path.c_str());
            return 1;
        }
        std::fprintf(stderr, "%s\n", path.filename().c_str());
        // The data is copied to a block of exactly its size, so that a read past its end is
        // seen by the address sanitizer as it would be under libFuzzer.
        std::unique_ptr<uint8_t[]> exact(new uint8_t[bytes.size()]);
        std::copy(bytes.begin(), bytes.end(), exact.get());
        LLVMFuzzerTestOneInput(exact.get(), bytes.size());
    }
    std::printf("%zu inputs replayed\n", inputs.size());
    return 0;
}
