// A suite held for the length of one call of a wrapper class: acquired through sSPBasic on
// construction and released on destruction, so that a wrapper never keeps a suite the
// plug-in's own suite accounting does not know of. Without a basic suite, or when the host
// refuses, the object is false and the call does nothing.
#pragma once

#include "platform/sdk/SPBasic.h"

namespace ai
{

template <class Suite> class ScopedSuite
{
public:
    ScopedSuite(const char* name, int32_t version)
        : __basic(sSPBasic), __name(name), __version(version), __suite(nullptr)
    {
        const void* suite = nullptr;
        if (__basic != nullptr && __basic->AcquireSuite(name, version, &suite) == kSPNoError)
            __suite = static_cast<const Suite*>(suite);
        else
            __basic = nullptr;
    }

    ~ScopedSuite()
    {
        if (__basic != nullptr)
            __basic->ReleaseSuite(__name, __version);
    }

    ScopedSuite(const ScopedSuite&) = delete;
    ScopedSuite& operator=(const ScopedSuite&) = delete;

    explicit operator bool() const { return __suite != nullptr; }
    const Suite* operator->() const { return __suite; }

private:
    SPBasicSuite* __basic;
    const char* __name;
    int32_t __version;
    const Suite* __suite;
};

} // namespace ai
