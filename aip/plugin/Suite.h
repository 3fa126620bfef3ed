// One host suite, tied to the global pointer through which the plug-in calls it. A Suite
// knows the suite's name and version and keeps one plug-in-wide reference count per (name,
// version) in the host-side globals record: the first acquisition asks the host for the
// function table and fills the pointer, the last release gives the table back and empties
// the pointer. Suites still held at shut-down are released together, in reverse order of
// their first acquisition, by releaseAll.
//
// Host-side code acquires lazily, right before its first call:
//     if (__orvplugin_sAILayer == nullptr)
//         Suite::Acquire(kAILayerSuite, kAILayerSuiteVersion, __orvplugin_sAILayer);
// and then tests the pointer, not the result.
#pragma once

#include "utils/List.h"

#include <cstdint>
#include <string>

namespace orv
{
namespace aip
{

class Suite
{
public:
    // Registers (name, version) with count 0 in the globals record, unless it is there already
    // or the name is "SP Basic Suite". The pointer is not owned; it must outlive the object.
    Suite(const std::string& name, int32_t version, const void*& suitePointer);

    template <class T>
    Suite(const std::string& name, int32_t version, const T*& suitePointer)
        : Suite(name, version, reinterpret_cast<const void*&>(suitePointer))
    {
    }

    template <class T>
    Suite(const std::string& name, int32_t version, T*& suitePointer)
        : Suite(name, version, reinterpret_cast<const void*&>(const_cast<const T*&>(suitePointer)))
    {
    }

    // Releases once if the pair is still counted, then removes the pair from the counts.
    virtual ~Suite();

    virtual std::string name() const;
    virtual int32_t version() const;
    // Same name (byte-wise) and version; false for null.
    virtual bool sameAs(const Suite* other) const;
    // The pair's count; 0 without a base, a globals record or an entry.
    virtual int32_t refCount() const;
    // Counts one acquisition; only the first asks the host (and lists this object in the
    // globals record, which then owns it). A refused first acquisition still counts.
    virtual bool acquire();
    // Counts one release; the last gives the suite back to the host and empties the pointer.
    virtual bool release();
    // The current value of the bound pointer.
    virtual const void* suite() const;

    // Deletes every listed suite, last first; each deletion releases its suite.
    static void releaseAll();

    // How many times a suite pointer has been emptied (a last release, a forgetting): code that
    // acquires many suites at once can tell that all it acquired are still there.
    static uint64_t emptied() { return __emptied; }

    // Frees the listed Suite objects of the record and empties their pointers without asking
    // the host or touching the counts: the base's destructor uses it for suites a failed
    // shut-down kept acquired, which would otherwise be lost with the record.
    static void forgetAll(utils::List<Suite*>& suites);

    // The lazy acquisition of every caller: makes a Suite for the pointer and acquires it.
    // When the acquisition did not list the new object (the pair was counted already, for
    // example after a refused first acquisition), nothing would ever free it; it is then
    // deleted without touching the counts, so the extra count it took stays. Answers what
    // acquire() answered.
    static bool Acquire(const std::string& name, int32_t version, const void*& suitePointer);

    template <class T> static bool Acquire(const std::string& name, int32_t version, const T*& p)
    {
        return Acquire(name, version, reinterpret_cast<const void*&>(p));
    }

    // Acquire, only while the pointer is still empty: what every user does first. The name
    // stays a plain text until it is needed: this runs before nearly every host call.
    template <class T>
    static void AcquireIfMissing(const char* name, int32_t version, const T*& p)
    {
        if (p == nullptr)
            Acquire(name, version, p);
    }

private:
    Suite(const Suite&) = delete;
    Suite& operator=(const Suite&) = delete;

    static uint64_t __emptied;

    std::string __name;
    int32_t __version;
    const void** __suitePointer;
    // Set on an unlisted object that Acquire frees: its destructor leaves the counts alone.
    bool __detached;
};

} // namespace aip
} // namespace orv
