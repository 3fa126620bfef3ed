// "AI Folders Suite": the application's folders by folder type. A folder's full path ends
// with the delimiter "/".
#pragma once

#include "platform/sdk/AIFilePath.h"

constexpr const char* const kAIFoldersSuite = "AI Folders Suite";
constexpr int32_t kAIFoldersSuiteVersion = 1005;

typedef int32_t AIFolderType;

typedef struct AIFoldersSuite
{
    // kNotFoundErr for a type the application has no folder for; with createFolder a missing
    // folder (and its parents) is made.
    AIErr (*FindFolder)(AIFolderType type, AIBoolean createFolder, ai::FilePath& folder);
} AIFoldersSuite;
