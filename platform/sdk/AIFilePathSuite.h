// "AI File Path Suite": the host's file paths, on which ai::FilePath is built. A path is a
// host object named by an AIFilePathRef; a null reference is the empty path.
#pragma once

#include "platform/sdk/AIUnicodeString.h"

constexpr const char* const kAIFilePathSuite = "AI File Path Suite";
constexpr int32_t kAIFilePathSuiteVersion = 1006;

typedef struct _t_AIFilePathImpl* AIFilePathRef;

typedef struct AIFilePathSuite
{
    // A path from its text. With resolve, a relative path is made absolute against the current
    // folder and ".", ".." and repeated delimiters are folded, lexically.
    AIErr (*Initialize)(AIFilePathRef* path, const ai::UnicodeString& text, AIBoolean resolve);
    AIErr (*InitializeFromFileReference)(AIFilePathRef* path, const SPPlatformFileReference* file);
    AIErr (*Copy)(AIFilePathRef* path, AIFilePathRef source);
    AIErr (*Destroy)(AIFilePathRef path);
    AIErr (*IsEmpty)(AIFilePathRef path, AIBoolean* empty);
    // The full path as the host keeps it (a folder's path ends with the delimiter). There is
    // no separate display form on this host: displayName changes nothing.
    AIErr (*GetFullPath)(AIFilePathRef path, AIBoolean displayName, ai::UnicodeString& text);
    // The last component, extension kept (a trailing delimiter is skipped).
    AIErr (*GetFileName)(AIFilePathRef path, AIBoolean displayName, ai::UnicodeString& text);
    AIErr (*GetFileExtension)(AIFilePathRef path, ai::UnicodeString& text);
    // Everything before the last component, with its trailing delimiter.
    AIErr (*GetParent)(AIFilePathRef path, AIFilePathRef* parent);
    // Whether the path lies under one of the host's network roots.
    AIErr (*IsOnNetwork)(AIFilePathRef path, AIBoolean* onNetwork);
    AIErr (*Exists)(AIFilePathRef path, AIBoolean* exists, AIBoolean* isFolder);
    AIErr (*Equal)(AIFilePathRef a, AIFilePathRef b, AIBoolean* equal);
} AIFilePathSuite;
