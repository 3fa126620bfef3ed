// "AI Document List Suite": the open documents in the order they were opened.
#pragma once

#include "platform/sdk/AIFilePath.h"

constexpr const char* const kAIDocumentListSuite = "AI Document List Suite";
constexpr int32_t kAIDocumentListSuiteVersion = 1010;

// 0 gray, 1 RGB, 2 CMYK.
typedef int32_t AIColorModel;
// 1 shows the application's dialog, 3 does not (this host shows none).
typedef int32_t ActionDialogStatus;

// What a new document is made with. Artboards: count (1 to 1000) of width × height, laid out
// in a row with the spacing between them (the layout code and the rows or columns are kept
// only); the colour model and the ruler units become the document's. The remaining members
// are kept with the preset only.
typedef struct _t_AINewDocumentPreset
{
    ai::UnicodeString docTitle;
    AIReal docWidth;
    AIReal docHeight;
    int32_t docNumArtboards;
    int32_t docArtboardLayout;
    AIReal docArtboardSpacing;
    int32_t docArtboardRowsOrCols;
    AIColorModel docColorType;
    int32_t docUnits;
    int32_t docPreviewMode;
    int32_t docTransparencyGrid;
    int32_t docRasterResolution;
    AIRealRect docBleedOffset;
    AIBoolean docAlignToPixelGrid;
    ai::FilePath docTemplatePath;
} AINewDocumentPreset;

typedef struct AIDocumentListSuite
{
    AIErr (*Count)(int32_t* count);
    AIErr (*GetNthDocument)(AIDocumentHandle* document, int32_t n);
    // Opens a document file the host saved (platform/host/README.md gives its form); the
    // document comes to the front. A file that cannot be read or is not such a document is
    // refused (kCantOpenDocumentErr) and nothing changes.
    AIErr (*Open)(const ai::FilePath& file, AIColorModel colorModel,
                  ActionDialogStatus dialogStatus, AIBoolean forceCopy, AIDocumentHandle* document);
    // Makes the document the frontmost one.
    AIErr (*Activate)(AIDocumentHandle document, AIBoolean bringToFront);
    AIErr (*Close)(AIDocumentHandle document);
    // A new document at the front, named by the title (an empty one: "Untitled-<n>"), made
    // with the preset or, without one, with one artboard of 612 × 792; kBadParameterErr for a
    // preset with a width or height of 0 or less.
    AIErr (*New)(const ai::UnicodeString& title, const AINewDocumentPreset* preset,
                 ActionDialogStatus dialogStatus, AIDocumentHandle* document);
    // Writes the document to its file; a document without one asks for a path with the file
    // dialog (a cancel is kCanceledErr). A failed write is kCantWriteDocumentErr.
    AIErr (*Save)(AIDocumentHandle document);
    // Prints the document (recorded with the dialog status).
    AIErr (*Print)(AIDocumentHandle document, ActionDialogStatus dialogStatus);
} AIDocumentListSuite;
