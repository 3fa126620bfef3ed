// "AI Document Suite": the frontmost document. The application offers it at two versions,
// 1016 and 1019 (the one a plug-in asks for depends on the application's version).
#pragma once

#include "platform/sdk/AIDictionaryTypes.h"
#include "platform/sdk/AIFilePath.h"
#include "platform/sdk/AITypes.h"
#include "platform/sdk/ATETypes.h"

constexpr const char* const kAIDocumentSuite = "AI Document Suite";
constexpr int32_t kAIDocumentSuiteVersion = 1016;
constexpr int32_t kAIDocumentSuiteVersion1019 = 1019;

// The units of the rulers, 0 to 8 (a new document has 2).
typedef int16_t AIDocumentRulerUnitValue;

// The page set-up of a document.
typedef struct _t_AIDocumentSetup
{
    AIReal width;
    AIReal height;
    AIBoolean showPlacedImages;
    AIReal outputResolution;
    AIBoolean splitLongPaths;
    AIBoolean useDefaultScreen;
    AIBoolean compatibleGradients;
    AIBoolean printTiles;
    AIBoolean tileFullPages;
} AIDocumentSetup;

typedef struct AIDocumentSuite
{
    // The frontmost document; kNoDocumentErr and a null handle when none is open.
    AIErr (*GetDocument)(AIDocumentHandle* document);
    // The document's title (not a path); the text belongs to the document.
    AIErr (*GetDocumentTitle)(AIDocumentHandle document, const char** title);
    // The frontmost document's dictionary, with a new reference for the caller (release it
    // with the dictionary suite); kNoDocumentErr and a null reference when none is open. Every
    // call answers the same dictionary while the document is open.
    AIErr (*GetDictionary)(AIDictionaryRef* dictionary);

    // The functions below work on the frontmost document and answer kNoDocumentErr without
    // one, unless they name a document.

    // The file the document was opened from or last saved to; an empty path for a document
    // that has none.
    AIErr (*GetDocumentFilePath)(ai::FilePath& file);
    // The union of the artboards.
    AIErr (*GetDocumentMaxArtboardBounds)(AIRealRect* bounds);
    AIErr (*GetDocumentRulerUnits)(AIDocumentRulerUnitValue* units);
    AIErr (*GetDocumentSetup)(AIDocumentSetup* setup);
    AIErr (*GetDocumentColorModel)(int16_t* model);
    AIErr (*GetDocumentModified)(AIBoolean* modified);
    AIErr (*SetDocumentModified)(AIBoolean modified);
    // The edit commands; each is counted in the document's command log.
    AIErr (*Undo)(void);
    AIErr (*Redo)(void);
    AIErr (*Cut)(void);
    AIErr (*Copy)(void);
    AIErr (*Paste)(void);
    AIErr (*SyncDocument)(void);
    AIErr (*RedrawDocument)(void);
    // Whether a story of the document has the text focus, and giving it up.
    AIErr (*HasTextFocus)(AIBoolean* focus);
    AIErr (*LoseTextFocus)(void);
    // Whether the handle names an open document (false, without an error, for one that has
    // closed).
    AIErr (*DocumentExists)(AIDocumentHandle document, AIBoolean* exists);
    // "file://" and the document's file path; "" without a file; null for a handle that names
    // no open document. The text belongs to the document.
    const char* (*GetDocumentURL)(AIDocumentHandle document);
    // The story that has the text focus (null when none has), and giving it to a story of the
    // document. The story is the document's: no reference comes with it.
    AIErr (*GetTextFocus)(ATE::StoryRef* story);
    AIErr (*SetTextFocus)(ATE::StoryRef story);
    // The selected text as a new set of ranges, a reference for the caller.
    AIErr (*GetTextSelection)(ATE::TextRangesRef* selection);
    // The document's text resources; the document's, no reference comes with them.
    AIErr (*GetTextResources)(ATE::DocumentTextResourcesRef* resources);
} AIDocumentSuite;

// Functions are only ever added at the end, so these positions hold for good.
static_assert(offsetof(AIDocumentSuite, GetDictionary) == 2 * sizeof(void*) &&
                  sizeof(AIDocumentSuite) == 25 * sizeof(void*),
              "AIDocumentSuite positions");
