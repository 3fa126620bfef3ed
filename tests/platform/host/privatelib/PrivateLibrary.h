// A private library that two test bundles link (PrivateFirst.aip and PrivateSecond.aip), and
// the custom messages of those bundles: caller "ORV Private Library Test" with one of the
// selectors below. The host never loads the library itself: it comes in with the first of
// the bundles to open and goes with the last to close.
#pragma once

#include "platform/sdk/SPMessageData.h"

// The library's name, by which the loader knows it once loaded, and the name of the deeper
// library it links, which the bundles need only through it.
constexpr const char* const kPrivateLibraryName = "liborv_private_test.so";
constexpr const char* const kPrivateDeepLibraryName = "liborv_private_test_deep.so";

// Hands the main run loop a block of the library's code that calls `ran` with the tag after
// the delay: from the calling thread, or from a thread of the deeper library's own (a block of
// that library's code) that ends before the call returns.
extern "C" __attribute__((visibility("default"))) void
orvPrivateHandIn(double delay, bool fromOwnThread, void (*ran)(int tag), int tag);
// The deeper library's part.
extern "C" __attribute__((visibility("default"))) void
orvPrivateDeepHandInFromOwnThread(double delay, void (*ran)(int tag), int tag);

namespace cocoa
{
class Object;
} // namespace cocoa

// A library object that lies in the library's own memory, made on the first call in the
// caller's name and ended as the library closes.
extern "C" __attribute__((visibility("default"))) cocoa::Object* orvPrivateStaticObject();

constexpr const char* const kPrivateTestCaller = "ORV Private Library Test";

// The library hands in a block (orvPrivateHandIn) while the host delivers the message.
constexpr const char* const kPrivateHandInSelector = "Hand In";
struct PrivateHandInMessage
{
    SPMessageData d;
    double delay;
    bool fromOwnThread;
    void (*ran)(int tag);
    int tag;
};

// Tells in whose name the bundle's load-time code made an object and in whose name the message
// runs, and keeps the function that the bundle's termination code calls with the name it runs
// in.
constexpr const char* const kPrivateOwnersSelector = "Owners";
struct PrivateOwnersMessage
{
    SPMessageData d;
    const void* madeAtLoad;
    const void* delivering;
    void (*closing)(const void* owner);
};
