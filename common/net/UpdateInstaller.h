// Puts a downloaded update in the place of the installed plug-in so that, whatever fails, a
// whole plug-in is in place and the person is told what truly happened:
// 1. the archive's bytes are checked (UpdateArchive.h);
// 2. a private folder is made beside the plug-in (mode 0700, a name nobody can guess, on the
//    plug-ins folder's own disk) and held locked while the install runs;
// 3. the archive is unpacked into it by the installer itself (UpdateUnpacker.h), with the
//    modes the installer sets;
// 4. the new bundle and the installed one change places in one step (renameat2 with
//    RENAME_EXCHANGE; on macOS its counterpart is renamex_np with RENAME_SWAP), so that at no
//    moment is there no plug-in, or half of one, in the plug-ins folder. Where the disk cannot
//    exchange, the installed bundle is moved aside and the new one moved in, and should that
//    fail the old one is moved back;
// 5. only then does the old bundle go to the Trash, and the private folder is removed.
//
// Private folders that an earlier run left behind (a host that quit or crashed mid-install,
// an old bundle that could not go to the Trash) are removed by sweep, which the update client
// runs when it starts; a folder that a running install holds is left alone. Main thread only:
// nothing else may change the plug-in's folder meanwhile.
#pragma once

#include <cstdint>
#include <functional>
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
        // The new bundle is in place; the old one could not go to the Trash and waits in the
        // private folder, which the next start removes.
        OldNotTrashed = 10,
        BadArchive = 20,      // refused by the archive check
        NoPrivateFolder = 30, // the plug-in's folder does not take a new folder
        UnpackFailed = 40,    // refused or failed while unpacking
        SwapFailed = 50,      // the new bundle did not go into place; the installed one is whole
        // Neither bundle is in place: the old one is kept at keptAt, to be moved back.
        RestoreFailed = 60
    };

    struct Outcome
    {
        Result result = SwapFailed;
        // What went wrong, for the log; empty on success.
        std::string detail;
        // Where the old bundle was left, for OldNotTrashed and RestoreFailed.
        std::string keptAt;
    };

    // Installs the archive's bundle in place of the plug-in at the path; the bundle's name is
    // the path's last component.
    static Outcome install(const std::string& archive, const std::string& pluginPath);

    // Removes the private folders that installs of earlier runs left beside the plug-in at
    // the path; folders that an install holds, and anything that is not a folder, stay.
    static void sweep(const std::string& pluginPath);

    // For tests only: the observer is called at each step with the private folder's path, so
    // that a test can look at the disk between the steps or change it; and the exchange can
    // be made to fail as on a disk that does not know it.
    enum Step : int32_t
    {
        StepUnpacked = 10,      // the new bundle is written, nothing is moved yet
        StepOldMovedAside = 20, // without the exchange only: the installed bundle is aside
        StepSwapped = 30        // the new bundle is in place, the old one not yet in the Trash
    };
    using __Observer = std::function<void(Step step, const std::string& privateFolder)>;
    static void __setObserver(__Observer observer);
    static void __setExchangeUnsupported(bool unsupported);
};

} // namespace common
} // namespace orv
