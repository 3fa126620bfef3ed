/*
 * Pairs a suite name and version with the caller's pointer variable and counts acquisitions of
 * each pair in the globals record. Only the acquisition that raises a count from 0 calls the host
 * and lists the object in globals->suites. Only the release that lowers a count from 1 hands the
 * table back and empties the pointer. The basic suite is never counted. releaseAll deletes the
 * listed objects, and each destructor returns its table; forgetAll empties the pointers without
 * telling the host.
 */
#include "aip/plugin/Suite.h"

#include "aip/plugin/BasePlugin.h"
#include "aip/plugin/Globals.h"
#include "platform/sdk/SPBasic.h"

namespace orv
{
namespace aip
{

namespace
{

const char* const basicSuiteName = "SP Basic Suite";

} // namespace

Suite::Suite(const std::string& name, int32_t version, const void*& suitePointer)
    : __name(name), __version(version), __suitePointer(&suitePointer), __detached(false)
{
    Globals* globals = liveGlobals();
    // Every pair but the basic suite gets a count entry here; acquire and release fail for a pair
    // that has none.
    if (globals != nullptr && __name != basicSuiteName)
        globals->refMaps.suiteRefCounts.insert(Globals::SuiteKey(__name, __version), 0);
}

Suite::~Suite()
{
    Globals* globals = liveGlobals();
    if (__detached || globals == nullptr || __name == basicSuiteName)
        return;
    // Destroying a Suite ends its pair, so the host gets the table back however many
    // acquisitions are still counted; otherwise the pair's pointer would outlive the pair and
    // the host's table would never be released.
    Globals::SuiteKey key(__name, __version);
    int32_t count = 0;
    // Forcing the count to 1 makes the release below the last one: a count of 3 becomes 1, release
    // sees 1 and hands the table back.
    if (globals->refMaps.suiteRefCounts.find(key, count) && count > 0)
    {
        globals->refMaps.suiteRefCounts.erase(key);
        globals->refMaps.suiteRefCounts.insert(key, 1);
        release();
    }
    // The entry is removed even when nothing was held, so the pair has no count until another
    // Suite of it is constructed.
    globals->refMaps.suiteRefCounts.erase(key);
}

std::string Suite::name() const
{
    return __name;
}

int32_t Suite::version() const
{
    return __version;
}

bool Suite::sameAs(const Suite* other) const
{
    return other != nullptr && other->__name == __name && other->__version == __version;
}

int32_t Suite::refCount() const
{
    Globals* globals = liveGlobals();
    int32_t count = 0;
    if (globals == nullptr ||
        !globals->refMaps.suiteRefCounts.find(Globals::SuiteKey(__name, __version), count))
        return 0;
    return count;
}

bool Suite::acquire()
{
    Globals* globals = liveGlobals();
    if (globals == nullptr || sSPBasic == nullptr)
        return false;
    // A pointer that already holds the basic suite counts as acquired, with no change to any count
    // and no call to the host.
    if (*__suitePointer == static_cast<const void*>(sSPBasic))
        return true;

    utils::Map<Globals::SuiteKey, int32_t>::iterator it;
    if (!globals->refMaps.suiteRefCounts.find(Globals::SuiteKey(__name, __version), it))
        return false;
    // Post-increment: only the call that finds 0 goes on to the host; a count of 1 becomes 2 and
    // returns at once.
    if (it->second++ > 0)
        return true;

    // Listed before the host call, so releaseAll later deletes this object.
    globals->suites.push_back(this);
    return sSPBasic->AcquireSuite(__name.c_str(), __version, __suitePointer) == kSPNoError;
}

bool Suite::release()
{
    Globals* globals = liveGlobals();
    if (globals == nullptr)
        return false;
    if (sSPBasic == nullptr || *__suitePointer == static_cast<const void*>(sSPBasic))
        return true;
    if (*__suitePointer == nullptr)
        return false;

    utils::Map<Globals::SuiteKey, int32_t>::iterator it;
    if (!globals->refMaps.suiteRefCounts.find(Globals::SuiteKey(__name, __version), it))
        return false;
    const int32_t before = it->second--;
    if (before > 1)
        return true;
    // A release with nothing acquired is clamped back to 0 and reported as success.
    if (before < 1)
    {
        it->second = 0;
        return true;
    }

    globals->suites.remove(this);
    const SPErr error = sSPBasic->ReleaseSuite(__name.c_str(), __version);
    *__suitePointer = nullptr;
    // Counts every caller pointer this class has emptied, here and in forgetAll.
    ++__emptied;
    return error == kSPNoError;
}

const void* Suite::suite() const
{
    return *__suitePointer;
}

uint64_t Suite::__emptied = 0;

void Suite::releaseAll()
{
    Globals* globals = liveGlobals();
    if (globals == nullptr)
        return;
    // Deletes the newest object first; each destructor forces its pair's count to 1 and releases
    // it, so every table goes back to the host whatever is still counted.
    while (!globals->suites.empty())
    {
        Suite* last = globals->suites.back();
        globals->suites.pop_back();
        delete last;
    }
}

void Suite::forgetAll(utils::List<Suite*>& suites)
{
    while (!suites.empty())
    {
        Suite* last = suites.back();
        suites.pop_back();
        // The host keeps its hold; the pointer is emptied so that no later code calls
        // through a suite that nobody counts any more.
        *last->__suitePointer = nullptr;
        ++__emptied;
        // A detached object skips the release and the count removal in the destructor, so its
        // count entry stays in the map.
        last->__detached = true;
        delete last;
    }
}

bool Suite::Acquire(const std::string& name, int32_t version, const void*& suitePointer)
{
    Suite* suite = new Suite(name, version, suitePointer);
    const bool acquired = suite->acquire();
    Globals* globals = liveGlobals();
    // The new object is kept only when acquire listed it, on the pair's first acquisition.
    // Otherwise it is deleted detached, so the count it raised stays: a second Acquire lifts 1 to
    // 2 and keeps no object.
    if (globals == nullptr || !globals->suites.contains(suite))
    {
        suite->__detached = true;
        delete suite;
    }
    return acquired;
}

} // namespace aip
} // namespace orv
