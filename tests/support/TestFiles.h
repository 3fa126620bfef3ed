// Files as tests use them: one read or written whole, and where a picture a test draws goes.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace orvtest
{

// The file's bytes; empty when it cannot be read.
inline std::string readFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Writes the bytes as the whole file, making the folders above it first.
inline void writeFile(const std::string& path, const std::string& text)
{
    const std::filesystem::path parent = std::filesystem::path(path).parent_path();
    if (!parent.empty())
        std::filesystem::create_directories(parent);
    std::ofstream(path, std::ios::binary) << text;
}

// Whether pictures are kept to be looked at: ORV_PICTURES names the folder they go to.
inline bool keepsPictures()
{
    return std::getenv("ORV_PICTURES") != nullptr;
}

// Where the picture of that name goes: the ORV_PICTURES folder, else the given one (by default
// the test run's temporary folder).
inline std::string picturePath(const std::string& name,
                               const std::string& otherwise = ::testing::TempDir())
{
    const char* keep = std::getenv("ORV_PICTURES");
    return (keep != nullptr ? std::string(keep) : otherwise) + "/" + name;
}

// A picture that is not kept goes once the test has looked at it.
inline void keepOrRemove(const std::string& path)
{
    if (!keepsPictures())
        std::remove(path.c_str());
}

} // namespace orvtest
