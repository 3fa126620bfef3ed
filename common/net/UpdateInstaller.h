// Puts a downloaded update in the place of the installed plug-in so that, whatever fails, a
// whole plug-in is in place and the person is told what truly happened. One install is an
// object taken through three steps, so that the long ones run off the main thread:
// 1. prepare, on any thread: the archive's bytes are checked (UpdateArchive.h); a private
//    folder is made beside the plug-in (mode 0700, a name nobody can guess, on the plug-ins
//    folder's own disk) and held locked while the install lives; the archive is unpacked into
//    it by the installer itself (UpdateUnpacker.h), with the modes the installer sets; and the
//    finished tree is synced to the disk at once;
// 2. swap, on the main thread, where nothing else changes the plug-ins folder meanwhile: the
//    new bundle and the installed one change places in one step (renameat2 with
//    RENAME_EXCHANGE; on macOS its counterpart is renamex_np with RENAME_SWAP), so that at no
//    moment is there no plug-in, or half of one, in the plug-ins folder. Where the disk cannot
//    exchange, the installed bundle is moved into the private folder's "previous" folder and
//    the new one moved in, and should that fail the old one is moved back;
// 3. finish, on any thread: the swap is synced, the old bundle goes to the Trash, and the
//    private folder is removed.
// install runs the three on the calling thread.
//
// A process killed at any moment leaves a whole plug-in, or, killed between the two moves on a
// disk that cannot exchange, none, with the old one whole in the private folder's "previous":
// for Kestrin, "<plug-ins folder>/.Kestrin.aip.update-XXXXXX/previous/Kestrin.aip" (a hidden
// folder, six random characters for the X's). Sweep would put it back, but sweep runs in the
// plug-in, which the host cannot load while it is missing: a person moves the bundle back into
// the plug-ins folder by hand. Private folders that an earlier run left behind (a host that
// quit or crashed mid-install, an install cancelled at a quit, an old bundle that could not go
// to the Trash) are removed by sweep, which the update client runs when it starts; a folder
// that a running install holds is left alone, and so is one whose "previous" holds the only
// copy of the plug-in.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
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
        RestoreFailed = 60,
        // Stopped on request before the swap; what was written is left to the next start's
        // sweep.
        Cancelled = 70
    };

    struct Outcome
    {
        Result result = SwapFailed;
        // What went wrong, for the log; empty on success.
        std::string detail;
        // Where the old bundle was left, for OldNotTrashed and RestoreFailed.
        std::string keptAt;
    };

    // An install of an update for the plug-in at the path; the bundle's name is the path's
    // last component.
    explicit __UpdateInstaller(const std::string& pluginPath);
    // Removes the private folder, unless it holds what must not be lost or the install was
    // cancelled (then the next start's sweep does it).
    ~__UpdateInstaller();
    __UpdateInstaller(const __UpdateInstaller&) = delete;
    __UpdateInstaller& operator=(const __UpdateInstaller&) = delete;

    // Step 1: true when the new bundle is unpacked and on the disk, ready for the swap;
    // otherwise outcome() tells why. When cancel (if given) becomes true, it stops at the next
    // entry with Cancelled.
    bool prepare(const std::string& archive, const std::atomic<bool>* cancel = nullptr);
    // Step 2, after a prepare that succeeded: true when the new bundle is in place.
    bool swap();
    // Step 3, after the swap whatever its result: when cancel (if given) is true by then,
    // the old bundle stays in the private folder for the next start's sweep.
    void finish(const std::atomic<bool>* cancel = nullptr);
    const Outcome& outcome() const;

    // The three steps on the calling thread.
    static Outcome install(const std::string& archive, const std::string& pluginPath);

    // Removes the private folders that installs of earlier runs left beside the plug-in at
    // the path, after putting back an old bundle that waits in one while the plug-in is
    // missing; folders that an install holds, anything that is not a folder, and a folder
    // whose old bundle cannot be put back while no whole plug-in is in place, stay.
    static void sweep(const std::string& pluginPath);

    // For tests only: the observer is called at each step with the private folder's path, on
    // the thread of the step, so that a test can look at the disk between the steps, change it
    // or end the process there; and the exchange can be made to fail as on a disk that does
    // not know it.
    enum Step : int32_t
    {
        StepFolderMade = 5,     // the private folder is made and locked, nothing written yet
        StepUnpacked = 10,      // the new bundle is written and synced, nothing is moved yet
        StepOldMovedAside = 20, // without the exchange only: the installed bundle is aside
        StepSwapped = 30,       // the new bundle is in place, the old one not yet in the Trash
        StepOldTrashed = 40     // the old bundle is in the Trash, the private folder not removed
    };
    using __Observer = std::function<void(Step step, const std::string& privateFolder)>;
    static void __setObserver(__Observer observer);
    static void __setExchangeUnsupported(bool unsupported);

private:
    struct State;
    std::unique_ptr<State> __state;
};

} // namespace common
} // namespace orv
