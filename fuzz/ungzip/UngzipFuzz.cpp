// Un-gzip of any file: a stream it accepts is one that Boost's independent gzip reader
// accepts too, with the same bytes; a stream it refuses leaves the destination as it was
// and no temporary file behind.
#include "fuzz/FuzzSupport.h"

#include "orv_plat/Sources/Files.h"

#include <boost/iostreams/copy.hpp>
#include <boost/iostreams/filter/gzip.hpp>
#include <boost/iostreams/filtering_stream.hpp>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

namespace
{

namespace fs = std::filesystem;
namespace io = boost::iostreams;

void write(const std::string& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

std::string read(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Boost's reader; false when it throws.
bool boostGunzip(const std::string& bytes, std::string& out)
{
    try
    {
        std::istringstream in(bytes);
        std::ostringstream decoded;
        io::filtering_istream stream;
        stream.push(io::gzip_decompressor());
        stream.push(in);
        io::copy(stream, decoded);
        out = decoded.str();
        return true;
    }
    catch (...)
    {
        return false;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string folder = orvfuzz::scratchFolder();
    const std::string source = folder + "/in.gz";
    const std::string destination = folder + "/out";
    const std::string input(reinterpret_cast<const char*>(data), size);
    write(source, input);
    write(destination, "previous contents");

    bool accepted = false;
    try
    {
        accepted = orv::plat::ungzipFile(source, destination);
        ORV_FUZZ_CHECK(accepted);
    }
    catch (const io::gzip_error&)
    {
    }

    if (accepted)
    {
        std::string expected;
        ORV_FUZZ_CHECK(boostGunzip(input, expected));
        ORV_FUZZ_CHECK(read(destination) == expected);
    }
    else
    {
        ORV_FUZZ_CHECK(read(destination) == "previous contents");
    }
    std::size_t entries = 0;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder))
    {
        (void)entry;
        ++entries;
    }
    ORV_FUZZ_CHECK(entries == 2);
    return 0;
}
