// "AI User Suite": talking to the user: file and folder dialogs and alerts.
#pragma once

#include "platform/sdk/AIFilePath.h"

constexpr const char* const kAIUserSuite = "AI User Suite";
constexpr int32_t kAIUserSuiteVersion = 1016;

typedef struct AIFileDialogFilters AIFileDialogFilters;

typedef struct AIUserSuite
{
    AIReservedProc reserved0_34[35]; // 0-34
    // 35-37: the chosen path goes into path; a cancelled dialog answers kCanceledErr and
    // leaves path alone.
    AIErr (*PutFileDialog)(const ai::UnicodeString& title, const AIFileDialogFilters* filters,
                           const ai::UnicodeString& defaultName, ai::FilePath& path);
    AIErr (*GetFileDialog)(const ai::UnicodeString& title, const AIFileDialogFilters* filters,
                           ai::FilePath& path);
    AIErr (*GetDirectoryDialog)(const ai::UnicodeString& title, ai::FilePath& path);
    AIReservedProc reserved38_42[5];                      // 38-42
    AIErr (*ErrorAlert)(const ai::UnicodeString& text);   // 43
    AIErr (*MessageAlert)(const ai::UnicodeString& text); // 44
} AIUserSuite;

static_assert(offsetof(AIUserSuite, PutFileDialog) == 35 * sizeof(void*) &&
                  offsetof(AIUserSuite, GetFileDialog) == 36 * sizeof(void*) &&
                  offsetof(AIUserSuite, GetDirectoryDialog) == 37 * sizeof(void*) &&
                  offsetof(AIUserSuite, ErrorAlert) == 43 * sizeof(void*) &&
                  offsetof(AIUserSuite, MessageAlert) == 44 * sizeof(void*),
              "the dialog and alert functions are entries 35-37, 43 and 44");
