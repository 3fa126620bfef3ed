// "AI File Format Suite": the file formats through which the host reads and writes
// documents, its own and those plug-ins add. The host chooses a format by a file's extension
// and sends its plug-in ("AI File Format", "AI Go") with the option of what to do (record in
// AIMessageRecords.h).
#pragma once

#include "platform/sdk/AITypes.h"

#include <cstddef>

constexpr const char* const kAIFileFormatSuite = "AI File Format Suite";
constexpr int32_t kAIFileFormatSuiteVersion = 1014;

constexpr const char* const kAIFileFormatGoSelector = "AI Go";
constexpr const char* const kAIFileFormatCheckSelector = "AI Check";

// What a format can do (its options) and what a message asks of it (the message's option).
typedef int32_t AIFileFormatOptions;
enum : AIFileFormatOptions
{
    kFileFormatRead = 1 << 0,
    kFileFormatWrite = 1 << 1,
    kFileFormatImportArt = 1 << 2,
    kFileFormatExport = 1 << 3,
    kFileFormatSuppressUI = 1 << 4,
    kFileFormatHasExtendedData = 1 << 21,
    kFileFormatCheckAlways = 1 << 22
};

typedef struct AIFileFormatData
{
    // The file type code; the title a length-prefixed byte string (its first byte the length);
    // the title's place among the formats' titles; the extensions joined by "," (at most 31
    // bytes, each at most 5). The host copies all of it.
    uint32_t type;
    const unsigned char* title;
    int32_t titleOrder;
    const char* extension;
} AIFileFormatData;

typedef struct AIFileFormatSuite
{
    // extendedOptions: its lowest bit asks for the extended option messages.
    AIErr (*AddFileFormat)(SPPluginRef self, const char* name, const AIFileFormatData* data,
                           AIFileFormatOptions options, AIFileFormatHandle* format,
                           int32_t extendedOptions); // 0
    AIErr (*GetFileFormatName)(AIFileFormatHandle format, const char** name); // 1
    // The title as a length-prefixed byte string kept by the host.
    AIErr (*GetFileFormatTitle)(AIFileFormatHandle format, const unsigned char** title); // 2
    // The file type codes: count is the room in types on the way in and how many were written
    // on the way out.
    AIErr (*GetFileFormatFileTypes)(AIFileFormatHandle format, int32_t* count,
                                    uint32_t* types); // 3
    // The extensions joined by ",", written with their zero into a buffer of 512 bytes.
    AIErr (*GetFileFormatExtension)(AIFileFormatHandle format, char* extension); // 4
    AIErr (*CountFileFormats)(int32_t* count);                                   // 5
    AIErr (*GetNthFileFormat)(int32_t n, AIFileFormatHandle* format);            // 6
    AIErr (*GetFileFormatOptions)(AIFileFormatHandle format,
                                  AIFileFormatOptions* options); // 7
    AIErr (*SetFileFormatOptions)(AIFileFormatHandle format,
                                  AIFileFormatOptions options);                    // 8
    AIErr (*GetFileFormatPlugin)(AIFileFormatHandle format, SPPluginRef* plugin); // 9
} AIFileFormatSuite;

static_assert(offsetof(AIFileFormatSuite, AddFileFormat) == 0 &&
                  offsetof(AIFileFormatSuite, CountFileFormats) == 5 * sizeof(void*) &&
                  offsetof(AIFileFormatSuite, GetNthFileFormat) == 6 * sizeof(void*),
              "file-format suite entries lie at their fixed positions");
