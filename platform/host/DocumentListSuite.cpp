// "AI Document List Suite".
#include "platform/host/Driver.h"
#include "platform/host/SuiteSupport.h"
#include "platform/host/SuiteTables.h"
#include "platform/host/UnicodeText.h"
#include "platform/sdk/AINotifier.h"

#include <algorithm>

namespace orv
{
namespace host
{

namespace
{

// Each function below passes this suite name and its own name to enter; when enter gives no host,
// the err it filled in is returned as is.
const char* const kSuite = kAIDocumentListSuite;

AIErr Count(int32_t* count)
{
    SPErr err;
    Host* host = enter(kSuite, "Count", err);
    if (host == nullptr)
        return err;
    if (count == nullptr)
        return kBadParameterErr;
    *count = static_cast<int32_t>(host->documents().size());
    return kNoErr;
}

AIErr GetNthDocument(AIDocumentHandle* document, int32_t n)
{
    SPErr err;
    Host* host = enter(kSuite, "GetNthDocument", err);
    if (host == nullptr)
        return err;
    // A negative n is refused before the cast, which would otherwise turn it into a huge index; a
    // null result and a null out-pointer both give kBadParameterErr.
    Document* found = n < 0 ? nullptr : host->documents().at(static_cast<size_t>(n));
    if (found == nullptr || document == nullptr)
        return kBadParameterErr;
    *document = found->handle();
    return kNoErr;
}

AIErr Open(const ai::FilePath& file, AIColorModel, ActionDialogStatus, AIBoolean,
           AIDocumentHandle* document)
{
    SPErr err;
    Host* host = enter(kSuite, "Open", err);
    if (host == nullptr)
        return err;
    // The out-handle is cleared first, so a caller that gets kCantOpenDocumentErr is left holding
    // null, not a stale handle.
    if (document == nullptr)
        return kBadParameterErr;
    *document = nullptr;
    // The colour model, dialog status and flag are ignored; only the path reaches the driver.
    Document* opened = host->driver().openDocument(pathOf(file));
    if (opened == nullptr)
        return kCantOpenDocumentErr;
    *document = opened->handle();
    return kNoErr;
}

AIErr Activate(AIDocumentHandle document, AIBoolean)
{
    SPErr err;
    Host* host = enter(kSuite, "Activate", err);
    if (host == nullptr)
        return err;
    Document* found = host->documents().find(document);
    if (found == nullptr)
        return kBadParameterErr;
    host->driver().activateDocument(found);
    return kNoErr;
}

AIErr Close(AIDocumentHandle document)
{
    SPErr err;
    Host* host = enter(kSuite, "Close", err);
    if (host == nullptr)
        return err;
    Document* found = host->documents().find(document);
    if (found == nullptr)
        return kBadParameterErr;
    host->driver().closeDocument(found);
    return kNoErr;
}

// The preset's artboards in a row, spacing apart; its colour model and ruler units.
void apply(Document& document, const AINewDocumentPreset& preset)
{
    // The artboard count is clamped to 1..1000, so a preset asking for 0 still gets one artboard
    // and one asking for 5000 gets 1000.
    const int32_t count = std::max(1, std::min(1000, preset.docNumArtboards));
    document.artboards().clear();
    for (int32_t i = 0; i < count; ++i)
    {
        // Each artboard sits one width plus spacing to the right of the last: with width 612 and
        // spacing 20, the second has left 632 and right 1244, top at the height and bottom at 0.
        const AIReal left = i * (preset.docWidth + preset.docArtboardSpacing);
        document.artboards().push_back(
            ArtboardRecord{AIRealRect{left, preset.docHeight, left + preset.docWidth, 0},
                           AIRealPoint{0, 0}, "Artboard " + std::to_string(i + 1)});
    }
    // The old artboards were cleared, so the first new one is made active.
    document.setActiveArtboard(0);
    // A colour type outside 0..2 leaves the document's existing colour model unchanged; likewise
    // units outside 0..8 below.
    if (preset.docColorType >= 0 && preset.docColorType <= 2)
        document.colorModel = static_cast<int16_t>(preset.docColorType);
    if (preset.docUnits >= 0 && preset.docUnits <= 8)
        document.rulerUnits = static_cast<AIDocumentRulerUnitValue>(preset.docUnits);
    document.setup.width = preset.docWidth;
    document.setup.height = preset.docHeight;
}

AIErr New(const ai::UnicodeString& title, const AINewDocumentPreset* preset, ActionDialogStatus,
          AIDocumentHandle* document)
{
    SPErr err;
    Host* host = enter(kSuite, "New", err);
    if (host == nullptr)
        return err;
    // Written as !(x > 0), so a NaN width or height is refused too, not just zero or negative.
    if (document == nullptr ||
        (preset != nullptr && (!(preset->docWidth > 0) || !(preset->docHeight > 0))))
        return kBadParameterErr;
    // The title given, else the preset's own, else the next untitled name.
    std::string name = textOf(title);
    if (name.empty() && preset != nullptr)
        name = textOf(preset->docTitle);
    if (name.empty())
        name = host->documents().untitledName();
    // The document is made before the preset is applied, and both notifiers fire only after it is
    // fully set up.
    Document* made = host->documents().create(name);
    if (preset != nullptr)
        apply(*made, *preset);
    host->driver().notify(kAIDocumentNewNotifier);
    host->driver().notify(kAIDocumentChangedNotifier);
    *document = made->handle();
    return kNoErr;
}

AIErr Save(AIDocumentHandle document)
{
    SPErr err;
    Host* host = enter(kSuite, "Save", err);
    if (host == nullptr)
        return err;
    Document* found = host->documents().find(document);
    if (found == nullptr)
        return kBadParameterErr;
    std::string path = found->filePath();
    // A document with no path asks for a Save As answer; with none given, Save returns
    // kCanceledErr and writes nothing.
    if (path.empty())
    {
        host->application().dialogs.push_back(
            Application::DialogRequest{Application::DialogRequest::PutFile, "Save As",
                                       found->title()});
        std::optional<std::string> chosen = host->application().takeDialogAnswer();
        if (!chosen)
            return kCanceledErr;
        path = *chosen;
    }
    // The driver's failure is reported as kCantWriteDocumentErr.
    return host->driver().saveDocument(found, path) ? kNoErr : kCantWriteDocumentErr;
}

AIErr Print(AIDocumentHandle document, ActionDialogStatus dialogStatus)
{
    SPErr err;
    Host* host = enter(kSuite, "Print", err);
    if (host == nullptr)
        return err;
    Document* found = host->documents().find(document);
    if (found == nullptr)
        return kBadParameterErr;
    // Printing only records a command holding the dialog status number, such as "Print 1".
    found->commands.push_back("Print " + std::to_string(dialogStatus));
    return kNoErr;
}

} // namespace

// These entries are positional, so their order must follow the suite's field order.
const AIDocumentListSuite gDocumentListSuite = {Count, GetNthDocument, Open,  Activate,
                                                Close, New,            Save,  Print};

} // namespace host
} // namespace orv
