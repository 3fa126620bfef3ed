// "AI Document View Suite": the windows onto documents. Bounds are the visible area in
// artwork coordinates (vertical axis upwards); zoom is screen pixels per artwork unit.
#pragma once

#include "platform/sdk/AITypes.h"

constexpr const char* const kAIDocumentViewSuite = "AI Document View Suite";
constexpr int32_t kAIDocumentViewSuiteVersion = 1014;

typedef struct AIDocumentViewSuite
{
    AIErr (*GetDocumentViewBounds)(AIDocumentViewHandle view, AIRealRect* bounds);
    AIErr (*GetDocumentViewCenter)(AIDocumentViewHandle view, AIRealPoint* center);
    AIErr (*SetDocumentViewCenter)(AIDocumentViewHandle view, const AIRealPoint* center);
    AIErr (*GetDocumentViewZoom)(AIDocumentViewHandle view, AIReal* zoom);
    AIErr (*SetDocumentViewZoom)(AIDocumentViewHandle view, AIReal zoom);
    // The views of the frontmost document.
    AIErr (*CountDocumentViews)(int32_t* count);
    AIErr (*GetNthDocumentView)(int32_t n, AIDocumentViewHandle* view);
    // The current view of a document (null: the frontmost one).
    AIErr (*GetDocumentView)(AIDocumentHandle document, AIDocumentViewHandle* view);
} AIDocumentViewSuite;
