// Puts a downloaded update in the place of the installed plug-in so that, whatever fails, the
// installed plug-in stays whole: the archive is checked first (UpdateArchive.h), written into a
// private folder (made with mode 0700 beside the plug-in, so that everything stays on one file
// system; the file opened exclusively, never through a link), unpacked there with
// /usr/bin/unzip, and the unpacked bundle is checked again on disk. Only then is the installed
// plug-in moved aside, the new one moved into its place, and the old one moved to the Trash;
// should the new one not go into place, the old one goes back. The private folder is removed
// at the end, unless it is the one place where the old plug-in still is.
#pragma once

#include <cstdint>
#include <string>

namespace orv
{
namespace common
{

class __UpdateInstaller
{
public:
    enum Result : int32_t
    {
        Installed = 0,
        BadArchive = 10,      // refused by the archive check
        NoPrivateFolder = 20, // the plug-in's folder does not take a new folder
        WriteFailed = 30,     // the archive could not be written whole
        UnpackFailed = 40,    // the unpacking tool did not end well
        BadBundle = 50,       // what was unpacked is not the one plain bundle expected
        SwapFailed = 60       // the new bundle did not go into place (the old one stays)
    };

    // Installs the archive's bundle in place of the plug-in at the path (the bundle's name is
    // the path's last component); the archive is written into the private folder under the
    // given file name.
    static Result install(const std::string& archive, const std::string& pluginPath,
                          const std::string& archiveName);
};

} // namespace common
} // namespace orv
