// Loading a plug-in bundle: a folder "<Name>.aip" holding "Contents/MacOS/<Name>", a loadable
// module that exports "PluginMain". Opening the module runs its load-time initialisers, in the
// name of the opening (BundleCode::newOwner()).
#pragma once

#include "platform/host/BundleCode.h"
#include "platform/sdk/SPMessageData.h"

#include <string>

namespace orv
{
namespace host
{

class Bundle
{
public:
    struct Loaded
    {
        void* library = nullptr;
        SPPluginMainProc entry = nullptr;
        // The module's code with the private libraries its opening brought in, its work named by
        // an owner token of this opening's, in whose name the module's load-time code ran.
        BundleCode code;
        std::string name; // "<Name>"
        std::string path; // the bundle folder, without a trailing delimiter
    };

    // The bundle's name: its folder's last component without the ".aip" extension.
    static std::string nameOf(const std::string& bundlePath);
    static std::string executableOf(const std::string& bundlePath);
    // false with a reason when the folder, its module or its entry point is missing; nothing
    // stays open then.
    static bool open(const std::string& bundlePath, Loaded& loaded, std::string& error);
    // The folder this build writes its bundles to (<build>/bundles).
    static std::string buildFolder();
};

} // namespace host
} // namespace orv
