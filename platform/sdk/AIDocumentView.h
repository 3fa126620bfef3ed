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
    // The screen mode, 0 to 4 (a new view has 0); another value is kBadParameterErr.
    AIErr (*GetScreenMode)(AIDocumentViewHandle view, int32_t* mode);
    AIErr (*SetScreenMode)(AIDocumentViewHandle view, int32_t mode);
    // Between artwork coordinates and whole view units: the view's top-left corner is (0, 0)
    // and a unit of artwork is zoom view units, the vertical axis turned downwards; view points
    // are rounded to the nearest unit (halves away from zero).
    AIErr (*ArtworkPointToViewPoint)(AIDocumentViewHandle view, const AIRealPoint* artwork,
                                     AIPoint* point);
    AIErr (*ViewPointToArtworkPoint)(AIDocumentViewHandle view, const AIPoint* point,
                                     AIRealPoint* artwork);
    // Whether the view shows the grid and snaps to it.
    AIErr (*ShowGrid)(AIDocumentViewHandle view, AIBoolean show, AIBoolean snap);
} AIDocumentViewSuite;
