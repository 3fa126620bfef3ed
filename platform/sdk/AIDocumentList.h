// "AI Document List Suite": the open documents in the order they were opened.
#pragma once

#include "platform/sdk/AIFilePath.h"

constexpr const char* const kAIDocumentListSuite = "AI Document List Suite";
constexpr int32_t kAIDocumentListSuiteVersion = 1010;

typedef int32_t AIColorModel;
typedef int32_t ActionDialogStatus;

typedef struct AIDocumentListSuite
{
    AIErr (*Count)(int32_t* count);
    AIErr (*GetNthDocument)(AIDocumentHandle* document, int32_t n);
    // Opens a document file. This host has no document files yet: kUnimplementedErr.
    AIErr (*Open)(const ai::FilePath& file, AIColorModel colorModel,
                  ActionDialogStatus dialogStatus, AIBoolean forceCopy, AIDocumentHandle* document);
    // Makes the document the frontmost one.
    AIErr (*Activate)(AIDocumentHandle document, AIBoolean bringToFront);
    AIErr (*Close)(AIDocumentHandle document);
} AIDocumentListSuite;
