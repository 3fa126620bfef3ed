// "AI Annotator Suite": hooks for drawing over the document view, and the record of the
// messages ("AI Annotation", "AI Draw") and ("AI Annotation", "AI Invalidate") that run one. A
// new annotator is active.
#pragma once

#include "platform/sdk/AITypes.h"
#include "platform/sdk/SPMessageData.h"

constexpr const char* const kAIAnnotatorSuite = "AI Annotator Suite";
constexpr int32_t kAIAnnotatorSuiteVersion = 1006;

constexpr const char* const kAIAnnotationCaller = "AI Annotation";
constexpr const char* const kAIDrawAnnotationSelector = "AI Draw";
constexpr const char* const kAIInvalAnnotationSelector = "AI Invalidate";

typedef struct AIAnnotatorMessage
{
    SPMessageData d;
    AIAnnotatorHandle annotator;         // 32
    AIDocumentViewHandle view;           // 40
    int32_t drawPass;                    // 48: 0 asks only to invalidate, else to draw
    void* port;                          // 56: the drawing context of the pass
    int32_t triggeredByDragScroll;       // 64
    void* annotationData;                // 72
    AIBoolean showEdges;                 // 80
    const AIRealRect* invalidationRects; // 88: the areas to draw, in view coordinates
    int32_t invalidationRectCount;       // 96
    AIAnnotatorDrawer* drawer;           // 104
} AIAnnotatorMessage;

static_assert(sizeof(AIAnnotatorMessage) == 112 && offsetof(AIAnnotatorMessage, annotator) == 32 &&
                  offsetof(AIAnnotatorMessage, view) == 40 &&
                  offsetof(AIAnnotatorMessage, drawPass) == 48 &&
                  offsetof(AIAnnotatorMessage, port) == 56 &&
                  offsetof(AIAnnotatorMessage, triggeredByDragScroll) == 64 &&
                  offsetof(AIAnnotatorMessage, annotationData) == 72 &&
                  offsetof(AIAnnotatorMessage, showEdges) == 80 &&
                  offsetof(AIAnnotatorMessage, invalidationRects) == 88 &&
                  offsetof(AIAnnotatorMessage, invalidationRectCount) == 96 &&
                  offsetof(AIAnnotatorMessage, drawer) == 104,
              "AIAnnotatorMessage member positions");

typedef struct AIAnnotatorSuite
{
    // The host copies the name.
    AIErr (*AddAnnotator)(SPPluginRef self, const char* name, AIAnnotatorHandle* annotator);
    AIErr (*GetAnnotatorName)(AIAnnotatorHandle annotator, const char** name);
    AIErr (*GetAnnotatorActive)(AIAnnotatorHandle annotator, AIBoolean* active);
    AIErr (*SetAnnotatorActive)(AIAnnotatorHandle annotator, AIBoolean active);
    AIErr (*GetAnnotatorPlugin)(AIAnnotatorHandle annotator, SPPluginRef* plugin);
    AIErr (*CountAnnotators)(int32_t* count);
    AIErr (*GetNthAnnotator)(int32_t n, AIAnnotatorHandle* annotator);
    // Marks an area of a view (null: the current view) for the next annotation pass; the area
    // is in view coordinates and is kept as given.
    AIErr (*InvalAnnotationRect)(AIDocumentViewHandle view, const AIRect* area);
    AIErr (*GetAnnotatorOptions)(AIAnnotatorHandle annotator, int32_t* options);
    AIErr (*SetAnnotatorOptions)(AIAnnotatorHandle annotator, int32_t options);
} AIAnnotatorSuite;
