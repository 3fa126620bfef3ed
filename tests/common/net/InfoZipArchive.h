// Archives of a bundle made at run time by Info-ZIP's zip, the archiver of Linux systems and of
// many build scripts, so that the tests of updates take what it truly writes: a name beyond
// ASCII as the bytes the disk holds (UTF-8 here), without the UTF-8 mark or a Unicode-path
// field; deflated entries with their sizes in data descriptors when it streams to a pipe, which
// it cannot go back on.
#pragma once

#include "support/TestFiles.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>

#include <sys/wait.h>

namespace orv
{
namespace common
{
namespace test
{

// A resource of a Japanese name, "レイヤー.txt" ("layer").
const std::string japaneseResource =
    "Contents/Resources/\xe3\x83\xac\xe3\x82\xa4\xe3\x83\xa4\xe3\x83\xbc.txt";

// A text that zip deflates, where it stores a short one as it is.
inline std::string packableText()
{
    std::string text;
    for (int line = 0; line < 8; ++line)
        text += "resources of new build\n";
    return text;
}

// The files of Kestrin.aip as a build leaves them on the disk (paths below the bundle's
// folder): its program and a text that packs well, and, beyondASCII, the Japanese resource.
inline std::map<std::string, std::string> kestrinFiles(bool beyondASCII)
{
    std::map<std::string, std::string> files = {{"Contents/MacOS/Kestrin", "new build"},
                                                {"Contents/Resources/notes.txt", packableText()}};
    if (beyondASCII)
        files[japaneseResource] = "layer names";
    return files;
}

enum class ZipOutput
{
    File, // "zip -r out.zip Kestrin.aip"
    Pipe  // "zip -r - Kestrin.aip | …"
};

// The archive that zip makes, run with the options ("-0" stores) in a temporary folder of its
// own, of the bundle's folder holding the files (a name ending in "/" an empty folder); empty
// when zip fails or is missing. The locale is a UTF-8 one, as a person's on Linux is.
inline std::string infoZipArchive(const std::string& bundleName,
                                  const std::map<std::string, std::string>& files, ZipOutput output,
                                  const std::string& options = "")
{
    std::string folder = ::testing::TempDir() + "/orv-infozip-XXXXXX";
    if (mkdtemp(&folder[0]) == nullptr)
        return "";
    std::error_code ignored;
    for (const auto& file : files)
    {
        const std::string path = folder + "/" + bundleName + "/" + file.first;
        if (path.back() == '/')
            std::filesystem::create_directories(path, ignored);
        else
            orvtest::writeFile(path, file.second);
    }
    const std::string zip = "cd '" + folder + "' && LC_ALL=C.UTF-8 zip -q -r " + options + " " +
                            (output == ZipOutput::Pipe ? "-" : "out.zip") + " '" + bundleName + "'";
    std::string archive;
    if (output == ZipOutput::Pipe)
    {
        if (std::FILE* pipe = popen(zip.c_str(), "r"))
        {
            char buffer[4096];
            std::size_t got = 0;
            while ((got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0)
                archive.append(buffer, got);
            const int status = pclose(pipe);
            if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
                archive.clear();
        }
    }
    else
    {
        const int status = std::system(zip.c_str());
        if (WIFEXITED(status) && WEXITSTATUS(status) == 0)
            archive = orvtest::readFile(folder + "/out.zip");
    }
    std::filesystem::remove_all(folder, ignored);
    return archive;
}

} // namespace test
} // namespace common
} // namespace orv
