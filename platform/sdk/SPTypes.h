// Basic types of the host's plug-in interface: fixed-width integers, the error code every
// host function returns, the opaque references of plug-ins, access locks, plug-in and suite
// lists, and the file reference by which the host names a plug-in's bundle.
#pragma once

#include <cstddef>
#include <cstdint>

namespace ai
{
typedef int8_t int8;
typedef uint8_t uint8;
typedef int16_t int16;
typedef uint16_t uint16;
typedef int32_t int32;
typedef uint32_t uint32;
typedef int64_t int64;
typedef uint64_t uint64;
} // namespace ai

// Every host function answers an error code; 0 is success.
typedef int32_t SPErr;
typedef unsigned char SPBoolean;

// Error codes are four characters packed big-end first, so that they read as text in a
// debugger and never collide with small integers a function could also answer.
constexpr int32_t SPFourCharCode(char a, char b, char c, char d)
{
    return static_cast<int32_t>((static_cast<uint32_t>(static_cast<unsigned char>(a)) << 24) |
                                (static_cast<uint32_t>(static_cast<unsigned char>(b)) << 16) |
                                (static_cast<uint32_t>(static_cast<unsigned char>(c)) << 8) |
                                static_cast<uint32_t>(static_cast<unsigned char>(d)));
}

enum : SPErr
{
    kSPNoError = 0,
    kSPUnimplementedError = SPFourCharCode('U', 'n', 'i', 'm'),
    kSPBadParameterError = SPFourCharCode('P', 'a', 'r', 'm'),
    kSPOutOfMemoryError = SPFourCharCode('M', 'e', 'm', '!'),
    kSPSuiteNotFoundError = SPFourCharCode('S', '!', 'F', 'd'),
    kSPSuiteRefusedError = SPFourCharCode('S', '!', 'A', 'q'),
    kSPSuiteNotAcquiredError = SPFourCharCode('S', '!', 'R', 'l'),
    kSPPluginNotFoundError = SPFourCharCode('P', '!', 'F', 'd'),
    kSPCantAcquirePluginError = SPFourCharCode('P', '!', 'A', 'q'),
    kSPNoHostError = SPFourCharCode('H', 'o', 's', 't')
};

// A plug-in as the host knows it. Only the host reads what a reference points to.
typedef struct SPPlugin SPPlugin;
typedef SPPlugin* SPPluginRef;

// One hold on a plug-in that keeps the host from unloading it ("SP Access Suite").
typedef struct SPAccess* SPAccessRef;

typedef struct SPPluginList* SPPluginListRef;
typedef struct SPPluginListIterator* SPPluginListIteratorRef;

typedef struct SPSuite* SPSuiteRef;
typedef struct SPSuiteList* SPSuiteListRef;
typedef struct SPSuiteListIterator* SPSuiteListIteratorRef;

// Where a plug-in lives: the full path of its bundle folder ("/…/Name.aip", no trailing
// delimiter), UTF-8. The text belongs to the host and stays valid while the plug-in is
// loaded.
typedef struct SPPlatformFileReference
{
    const char* path;
} SPPlatformFileReference;
