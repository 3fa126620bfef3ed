// "AI Document Suite" (registered at 1016 and 1019).
#include "platform/host/SuiteSupport.h"
#include "platform/host/SuiteTables.h"
#include "platform/host/TextOperations.h"
#include "platform/host/UnicodeText.h"

#include <algorithm>

namespace orv
{
namespace host
{

namespace
{

// Every entry point passes this suite name to enter(), together with its own function name.
const char* const kSuite = kAIDocumentSuite;

// With nothing open, *document is set to null and kNoDocumentErr is answered, so a caller that
// ignores the error still holds a null handle rather than a stale one.
AIErr GetDocument(AIDocumentHandle* document)
{
    SPErr err;
    Host* host = enter(kSuite, "GetDocument", err);
    if (host == nullptr)
        return err;
    if (document == nullptr)
        return kBadParameterErr;
    Document* front = host->documents().frontmost();
    *document = front == nullptr ? nullptr : front->handle();
    return front == nullptr ? kNoDocumentErr : kNoErr;
}

// Only an open document is found: the handle of a closed document answers kBadParameterErr, as
// does a null title, and *title is left untouched on either error.
AIErr GetDocumentTitle(AIDocumentHandle document, const char** title)
{
    SPErr err;
    Host* host = enter(kSuite, "GetDocumentTitle", err);
    if (host == nullptr)
        return err;
    Document* found = host->documents().find(document);
    if (found == nullptr || title == nullptr)
        return kBadParameterErr;
    *title = found->title().c_str();
    return kNoErr;
}

// Past the null test, *dictionary is cleared first, so every later failure leaves a null handle.
AIErr GetDictionary(AIDictionaryRef* dictionary)
{
    SPErr err;
    Host* host = enter(kSuite, "GetDictionary", err);
    if (host == nullptr)
        return err;
    if (dictionary == nullptr)
        return kBadParameterErr;
    *dictionary = nullptr;
    Document* front = host->documents().frontmost();
    if (front == nullptr)
        return kNoDocumentErr;
    // A frontmost document without a dictionary is a bad parameter, not a missing document.
    if (front->dictionary() == nullptr)
        return kBadParameterErr;
    // The host takes a reference on the caller's behalf before the handle goes out.
    host->dictionaries().retain(front->dictionary());
    *dictionary = front->dictionary()->handle();
    return kNoErr;
}

// Shared first step of the frontmost-document calls: it answers null with err set either by
// enter() or to kNoDocumentErr, so a caller only has to return err when it gets null.
Document* front(const char* function, SPErr& err)
{
    Host* host = enter(kSuite, function, err);
    if (host == nullptr)
        return nullptr;
    Document* document = host->documents().frontmost();
    if (document == nullptr)
        err = kNoDocumentErr;
    return document;
}

// Reads one value of the frontmost document into a non-null out-parameter.
template <class T, class Read> AIErr read(const char* function, T* out, Read readValue)
{
    SPErr err;
    Document* document = front(function, err);
    if (document == nullptr)
        return err;
    // The document is checked before the out-parameter, so with nothing open the answer is
    // kNoDocumentErr even for a null pointer.
    if (out == nullptr)
        return kBadParameterErr;
    *out = readValue(*document);
    return kNoErr;
}

// The path is taken by reference, so there is no null check; setPath copies the document's file
// path into it.
AIErr GetDocumentFilePath(ai::FilePath& file)
{
    SPErr err;
    Document* document = front("GetDocumentFilePath", err);
    if (document == nullptr)
        return err;
    setPath(file, document->filePath());
    return kNoErr;
}

AIErr GetDocumentMaxArtboardBounds(AIRealRect* bounds)
{
    return read("GetDocumentMaxArtboardBounds", bounds,
                [](Document& d)
                {
                    // Starts from the first artboard and widens over all of them, the first
                    // included; top takes the maximum and bottom the minimum because top lies
                    // above bottom. Artboards {0, 100, 200, 0} and {150, 300, 400, 50} (left, top,
                    // right, bottom) give {0, 300, 400, 0}.
                    AIRealRect all = d.artboards().front().bounds;
                    for (const ArtboardRecord& a : d.artboards())
                    {
                        all.left = std::min(all.left, a.bounds.left);
                        all.top = std::max(all.top, a.bounds.top);
                        all.right = std::max(all.right, a.bounds.right);
                        all.bottom = std::min(all.bottom, a.bounds.bottom);
                    }
                    return all;
                });
}

AIErr GetDocumentRulerUnits(AIDocumentRulerUnitValue* units)
{
    return read("GetDocumentRulerUnits", units, [](Document& d) { return d.rulerUnits; });
}

AIErr GetDocumentSetup(AIDocumentSetup* setup)
{
    return read("GetDocumentSetup", setup, [](Document& d) { return d.setup; });
}

AIErr GetDocumentColorModel(int16_t* model)
{
    return read("GetDocumentColorModel", model, [](Document& d) { return d.colorModel; });
}

AIErr GetDocumentModified(AIBoolean* modified)
{
    // The flag is reported as exactly 0 or 1.
    return read("GetDocumentModified", modified,
                [](Document& d) { return AIBoolean(d.modified ? 1 : 0); });
}

AIErr SetDocumentModified(AIBoolean modified)
{
    SPErr err;
    Document* document = front("SetDocumentModified", err);
    if (document == nullptr)
        return err;
    // Any non-zero value counts as modified.
    document->modified = modified != 0;
    return kNoErr;
}

// A command of the frontmost document, recorded in its log.
AIErr command(const char* function, const char* name)
{
    SPErr err;
    Document* document = front(function, err);
    if (document == nullptr)
        return err;
    // The command is only appended to the document's log under its name; nothing else in the
    // document changes.
    document->commands.push_back(name);
    return kNoErr;
}

AIErr Undo()
{
    return command("Undo", "Undo");
}
AIErr Redo()
{
    return command("Redo", "Redo");
}
AIErr Cut()
{
    return command("Cut", "Cut");
}
AIErr Copy()
{
    return command("Copy", "Copy");
}
AIErr Paste()
{
    return command("Paste", "Paste");
}
AIErr SyncDocument()
{
    // The logged name differs from the function name here ("Sync") and for RedrawDocument
    // ("Redraw").
    return command("SyncDocument", "Sync");
}
AIErr RedrawDocument()
{
    return command("RedrawDocument", "Redraw");
}

// The frontmost document's text.
DocumentText* textOf(Document& document)
{
    // Goes through Host::instance() rather than a host from enter(), since it is also called from
    // inside the read lambdas, which get only the document.
    return Host::instance()->text().documentText(&document);
}

AIErr HasTextFocus(AIBoolean* focus)
{
    return read("HasTextFocus", focus,
                [](Document& document) { return AIBoolean(textOf(document)->focus != nullptr); });
}

AIErr LoseTextFocus()
{
    SPErr err;
    Document* document = front("LoseTextFocus", err);
    if (document == nullptr)
        return err;
    // Clearing an absent focus is not an error.
    textOf(*document)->focus = nullptr;
    return kNoErr;
}

AIErr GetTextFocus(ATE::StoryRef* story)
{
    // The handle handed out is the focus story object's address, null when no story has the focus;
    // SetTextFocus takes the same form back.
    return read("GetTextFocus", story,
                [](Document& document)
                { return reinterpret_cast<ATE::StoryRef>(textOf(document)->focus); });
}

// Only a story of the frontmost document takes the focus.
AIErr SetTextFocus(ATE::StoryRef story)
{
    SPErr err;
    Document* document = front("SetTextFocus", err);
    if (document == nullptr)
        return err;
    DocumentText* text = textOf(*document);
    // The handle must name a story object known to the text engine; another kind of text object or
    // an unknown handle fails here.
    TextStoryObject* focus = Host::instance()->text().find<TextStoryObject>(story, TextKind::Story);
    // A story that belongs to another document's text is refused, so this call sets the focus only
    // within the frontmost document.
    if (focus == nullptr || focus->document != text)
        return kBadParameterErr;
    text->focus = focus;
    return kNoErr;
}

AIErr GetTextSelection(ATE::TextRangesRef* selection)
{
    SPErr err;
    Document* document = front("GetTextSelection", err);
    if (document == nullptr)
        return err;
    if (selection == nullptr)
        return kBadParameterErr;
    // The engine builds a ranges object from the spans and hands it out; the handle returned is
    // that object's address.
    TextEngine& engine = Host::instance()->text();
    TextSpans spans;
    // Each selected piece becomes one span with its story, start and end, in selection order; an
    // empty selection gives an empty span list.
    for (const DocumentText::Selected& s : textOf(*document)->selection)
        spans.push_back(TextSpan{s.story, s.start, s.end});
    *selection = reinterpret_cast<ATE::TextRangesRef>(engine.handOut(newRanges(engine, spans)));
    return kNoErr;
}

AIErr GetTextResources(ATE::DocumentTextResourcesRef* resources)
{
    // The handle handed out is the address of the document text's resources object.
    return read(
        "GetTextResources", resources,
        [](Document& document)
        { return reinterpret_cast<ATE::DocumentTextResourcesRef>(textOf(document)->resources); });
}

// Only open documents count: a closed document's handle answers 0, and either answer comes with
// kNoErr.
AIErr DocumentExists(AIDocumentHandle document, AIBoolean* exists)
{
    SPErr err;
    Host* host = enter(kSuite, "DocumentExists", err);
    if (host == nullptr)
        return err;
    if (exists == nullptr)
        return kBadParameterErr;
    *exists = host->documents().find(document) != nullptr ? 1 : 0;
    return kNoErr;
}

// With no error code to return, every failure (enter() refusing, an unknown or a closed handle)
// answers null.
const char* GetDocumentURL(AIDocumentHandle document)
{
    SPErr err;
    Host* host = enter(kSuite, "GetDocumentURL", err);
    if (host == nullptr)
        return nullptr;
    Document* found = host->documents().find(document);
    return found != nullptr ? found->url().c_str() : nullptr;
}

} // namespace

// The table is positional: each function fills the AIDocumentSuite member at its place, so the
// order here decides which function a caller reaches through each member.
const AIDocumentSuite gDocumentSuite = {GetDocument,
                                        GetDocumentTitle,
                                        GetDictionary,
                                        GetDocumentFilePath,
                                        GetDocumentMaxArtboardBounds,
                                        GetDocumentRulerUnits,
                                        GetDocumentSetup,
                                        GetDocumentColorModel,
                                        GetDocumentModified,
                                        SetDocumentModified,
                                        Undo,
                                        Redo,
                                        Cut,
                                        Copy,
                                        Paste,
                                        SyncDocument,
                                        RedrawDocument,
                                        HasTextFocus,
                                        LoseTextFocus,
                                        DocumentExists,
                                        GetDocumentURL,
                                        GetTextFocus,
                                        SetTextFocus,
                                        GetTextSelection,
                                        GetTextResources};

} // namespace host
} // namespace orv
