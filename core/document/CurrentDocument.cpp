/*
 * Implements CurrentDocument as a forwarder to whichever host document is at the front: most
 * operations fetch it once through host() and answer false, zero, null, an empty list or a default
 * value when there is none. Host-side objects that come back are turned into public handles by
 * __accessCtor through wrap and wrapAll. Objects the document keeps for itself, such as the
 * current layer or artboard, are cloned first. Text focus, text selection and the current font go
 * to the document and text-utility suites, acquired on demand. Only the grid lives in the private
 * record.
 */
#include "core/document/CurrentDocument.h"

#include "aip/paint/Pattern.h"
#include "aip/paint/Symbol.h"
#include "core/paint/Pattern.h"
#include "core/paint/Symbol.h"
#include "aip/document/ArtStyle.h"
#include "core/paint/ArtStyle.h"

#include "aip/document/Art.h"
#include "aip/document/Artboard.h"
#include "aip/document/CurrentDocument.h"
#include "aip/document/DocumentView.h"
#include "aip/document/IllustratorDictionary.h"
#include "aip/document/Layer.h"
#include "aip/plugin/Illustrator.h"
#include "aip/plugin/Suite.h"
#include "aip/plugin/Suites.h"
#include "aip/text/TextRangeSet.h"
#include "aip/text/TextResults.h"
#include "aip/text/TextStory.h"
#include "core/bridge/Converters.h"
#include "core/bridge/PathStyleConverters.h"
#include "core/document/AiDictionary.h"
#include "core/document/Art.h"
#include "core/document/Artboard.h"
#include "core/document/DocumentView.h"
#include "core/document/Layer.h"
#include "core/text/Font.h"
#include "core/text/TextHandles.h"
#include "core/text/TextRangeSet.h"
#include "core/text/TextStory.h"

namespace orv
{
namespace core
{

using HostDocument = orv::aip::CurrentDocument;

namespace
{

// Each operation asks once: a second ask may fail, or find another document at the front,
// while the first answer is still in use.
HostDocument* host()
{
    // No application instance or no front document gives null, which every caller below checks.
    orv::aip::Illustrator* app = orv::aip::Illustrator::instance();
    return app != nullptr ? app->currentDocument() : nullptr;
}

template <class Public, class Host> std::unique_ptr<Public> wrap(Host* object)
{
    // A null host object gives a null handle, so callers can pass host query results through
    // unchecked.
    if (object == nullptr)
        return nullptr;
    // The handle takes the host object over through the reference, so wrap's callers never free it
    // themselves.
    return std::unique_ptr<Public>(new Public(__accessCtor(object)));
}

// Handles on copies of the arts of a host-side list, which is then deleted with its arts.
std::vector<std::shared_ptr<Art>> wrapAll(utils::Vector<orv::aip::Art*>* arts)
{
    // A null list gives an empty vector.
    std::vector<std::shared_ptr<Art>> out;
    if (arts == nullptr)
        return out;
    out.reserve(arts->size());
    for (orv::aip::Art* art : *arts)
    {
        // Null entries are skipped, so the result can be shorter than the host list.
        if (art == nullptr)
            continue;
        // The handle takes over a clone, because the list's own entry is deleted on the next line.
        orv::aip::Art* copy = art->clone();
        out.push_back(std::make_shared<Art>(__accessCtor(copy)));
        delete art;
    }
    // The list itself belongs to the caller of the host query and is freed here after its entries.
    delete arts;
    return out;
}

} // namespace

__IntCurrDocData::__IntCurrDocData() {}

__IntCurrDocData::~__IntCurrDocData() {}

// These defaults are the same values setup() seeds the host record with before asking the host.
CurrentDocument::Setup::Setup()
    : size(612, 792), showPlacedImages(true), outputResolution(800.0), splitLongPaths(false),
      printTiles(false), tileFullPages(false)
{
}

CurrentDocument::Setup::~Setup() {}

CurrentDocument::Setup __intCurrDocSetupToPubCurrDocSetup(const AIDocumentSetup& setup)
{
    CurrentDocument::Setup out;
    out.size = Size(setup.width, setup.height);
    // Each non-zero host flag becomes true; width and height become the size.
    out.showPlacedImages = setup.showPlacedImages != 0;
    out.outputResolution = setup.outputResolution;
    out.splitLongPaths = setup.splitLongPaths != 0;
    out.printTiles = setup.printTiles != 0;
    out.tileFullPages = setup.tileFullPages != 0;
    return out;
}

CurrentDocument::CurrentDocument() : __data(new __IntCurrDocData())
{
    using orv::aip::Suite;
    // The constructor acquires the context, isolation-mode, pattern, symbol and text-utility
    // suites if they are missing.
    Suite::AcquireIfMissing(kAIContextSuite, kAIContextSuiteVersion, __orvplugin_sAIContext);
    Suite::AcquireIfMissing(kAIIsolationModeSuite, kAIIsolationModeSuiteVersion,
                            __orvplugin_sAIIsolationMode);
    Suite::AcquireIfMissing(kAIPatternSuite, kAIPatternSuiteVersion, __orvplugin_sAIPattern);
    Suite::AcquireIfMissing(kAISymbolSuite, kAISymbolSuiteVersion, __orvplugin_sAISymbol);
    Suite::AcquireIfMissing(kAIATETextUtilSuite, kAIATETextUtilSuiteVersion,
                            __orvplugin_sAIATETextUtil);
}

CurrentDocument::~CurrentDocument()
{
    delete __data;
}

// ---- document and file

bool CurrentDocument::save()
{
    // With no front document, save and close answer false.
    HostDocument* front = host();
    return front != nullptr && front->save();
}

bool CurrentDocument::close()
{
    HostDocument* front = host();
    return front != nullptr && front->close();
}

AIDocumentHandle CurrentDocument::aiDocumentHandle() const
{
    HostDocument* front = host();
    return front != nullptr ? front->docHandle() : nullptr;
}

std::string CurrentDocument::fileName() const
{
    HostDocument* front = host();
    return front != nullptr ? front->fileName() : std::string();
}

std::string CurrentDocument::filePath() const
{
    HostDocument* front = host();
    return front != nullptr ? front->filePath() : std::string();
}

std::unique_ptr<ai::Dictionary> CurrentDocument::dictionary() const
{
    HostDocument* front = host();
    orv::aip::IllustratorDictionary* dictionary = front != nullptr ? front->dictionary() : nullptr;
    if (dictionary == nullptr)
        return nullptr;
    // The public dictionary is built while the host dictionary is still alive; release then gives
    // back the reference the document query handed out.
    std::unique_ptr<ai::Dictionary> out(new ai::Dictionary(ai::__accessCtor(*dictionary)));
    dictionary->release();
    return out;
}

ArtboardRect CurrentDocument::maxBounds() const
{
    HostDocument* front = host();
    // The host's maximum bounds go through the host-side rectangle type before conversion; no
    // document gives a default rectangle.
    return front != nullptr ? __accessCtor(orv::aip::ArtboardRect(front->maxBounds()))
                            : ArtboardRect();
}

double CurrentDocument::scale() const
{
    HostDocument* front = host();
    // No document gives a scale of 1.0.
    return front != nullptr ? front->scale() : 1.0;
}

RulerUnits CurrentDocument::rulerUnits() const
{
    HostDocument* front = host();
    // No document gives UnknownRulerUnits.
    return front != nullptr ? __intRulerUnitsToPubRulerUnits(front->rulerUnits())
                            : UnknownRulerUnits;
}

std::unique_ptr<CurrentDocument::Setup> CurrentDocument::setup() const
{
    HostDocument* front = host();
    if (front == nullptr)
        return nullptr;
    // The fields are seeded in order as width 612, height 792, show placed images 1, resolution
    // 800.0 and the rest 0, which matches Setup's defaults, so any field the host leaves unwritten
    // converts to the default.
    AIDocumentSetup setup = {612, 792, 1, 800.0, 0, 0, 0, 0, 0};
    front->setup(setup);
    return std::unique_ptr<Setup>(new Setup(__intCurrDocSetupToPubCurrDocSetup(setup)));
}

DocumentColorModel CurrentDocument::colorModel() const
{
    HostDocument* front = host();
    if (front == nullptr)
        return static_cast<DocumentColorModel>(0);
    // Host codes 0, 1 and 2 map to gray, RGB and CMYK; any other code, like a missing document,
    // gives the enum's zero value.
    switch (front->colorModel())
    {
    case 0:
        return DocumentColorModel_Gray;
    case 1:
        return DocumentColorModel_RGB;
    case 2:
        return DocumentColorModel_CMYK;
    default:
        return static_cast<DocumentColorModel>(0);
    }
}

bool CurrentDocument::modified() const
{
    HostDocument* front = host();
    return front != nullptr && front->modified();
}

void CurrentDocument::setModified(bool modified)
{
    HostDocument* front = host();
    if (front != nullptr)
        front->setModified(modified);
}

void CurrentDocument::undo()
{
    HostDocument* front = host();
    // The editing commands and redraw calls below do nothing when no document is at the front.
    if (front != nullptr)
        front->undo();
}

void CurrentDocument::redo()
{
    HostDocument* front = host();
    if (front != nullptr)
        front->redo();
}

void CurrentDocument::cut()
{
    HostDocument* front = host();
    if (front != nullptr)
        front->cut();
}

void CurrentDocument::copy()
{
    HostDocument* front = host();
    if (front != nullptr)
        front->copy();
}

void CurrentDocument::paste()
{
    HostDocument* front = host();
    if (front != nullptr)
        front->paste();
}

void CurrentDocument::sync()
{
    HostDocument* front = host();
    if (front != nullptr)
        front->sync();
}

void CurrentDocument::redraw()
{
    HostDocument* front = host();
    if (front != nullptr)
        front->redraw();
}

void CurrentDocument::syncAndRedraw()
{
    HostDocument* front = host();
    if (front != nullptr)
        front->syncAndRedraw();
}

bool CurrentDocument::hasTextFocus() const
{
    HostDocument* front = host();
    return front != nullptr && front->hasTextFocus();
}

namespace
{

// The suites the text operations call at any time.
const AIDocumentSuite* textDocuments()
{
    // The runtime and document suites are acquired on every call; the result can still be null
    // when acquisition failed.
    orv::aip::Suite::AcquireIfMissing(kAIRuntimeSuite, kAIRuntimeSuiteVersion,
                                      __orvplugin_sAIRuntime);
    orv::aip::Illustrator::acquireDocumentSuite();
    return __orvplugin_sAIDocument;
}

const AIATETextUtilSuite* textUtilities()
{
    orv::aip::Suite::AcquireIfMissing(kAIATETextUtilSuite, kAIATETextUtilSuiteVersion,
                                      __orvplugin_sAIATETextUtil);
    return __orvplugin_sAIATETextUtil;
}

} // namespace

void CurrentDocument::loseTextFocus()
{
    // Without the document suite, nothing happens.
    if (const AIDocumentSuite* documents = textDocuments())
        documents->LoseTextFocus();
}

std::unique_ptr<TextStory> CurrentDocument::focusedText() const
{
    ATE::StoryRef story = nullptr;
    const AIDocumentSuite* documents = textDocuments();
    // A failing call, a missing suite or a null story all give null.
    if (documents == nullptr || documents->GetTextFocus(&story) != kNoErr || story == nullptr)
        return nullptr;
    // The host story reference is wrapped into a host-side story, and then into a public handle by
    // __textHandle.
    return __textHandle<TextStory>(orv::aip::TextStory::acquire(story));
}

bool CurrentDocument::setFocusedText(const TextStory& story)
{
    // An empty story answers false without any host call.
    if (story.isEmpty())
        return false;
    const ATE::StoryRef ref = __accessImpl(story)->iStory().GetRef();
    const AIDocumentSuite* documents = textDocuments();
    return ref != nullptr && documents != nullptr && documents->SetTextFocus(ref) == kNoErr;
}

std::unique_ptr<TextRangeSet> CurrentDocument::selectedText() const
{
    ATE::TextRangesRef selection = nullptr;
    const AIDocumentSuite* documents = textDocuments();
    if (documents == nullptr || documents->GetTextSelection(&selection) != kNoErr ||
        selection == nullptr)
        return nullptr;
    // The set the host handed over goes with its wrapper once the handle holds its own.
    const ATE::ITextRanges handed(selection);
    // __singleText builds the host-side range set from the wrapper before the wrapper goes out of
    // scope.
    return __textHandle<TextRangeSet>(orv::aip::__singleText<orv::aip::TextRangeSet>(handed));
}

std::unique_ptr<Font> CurrentDocument::currentFont() const
{
    AIFontKey key = nullptr;
    const AIATETextUtilSuite* utilities = textUtilities();
    // A missing suite, a failing call or a null key gives null.
    if (utilities == nullptr || utilities->GetCurrentFont(&key) != kNoErr || key == nullptr)
        return nullptr;
    return std::unique_ptr<Font>(new Font(key));
}

void CurrentDocument::setCurrentFont(const Font& font)
{
    const AIFontKey key = font.aiFontKey();
    const AIATETextUtilSuite* utilities = textUtilities();
    // An empty font key or a missing suite leaves the current font unchanged.
    if (key != nullptr && utilities != nullptr)
        utilities->SetCurrentFont(key);
}

Grid* CurrentDocument::grid()
{
    // The grid lives in the private record, so the pointer stays usable only while this document
    // object lives.
    return &__data->grid;
}

// ---- editing modes

bool CurrentDocument::inIsolationMode() const
{
    HostDocument* front = host();
    return front != nullptr && front->inIsolationMode();
}

std::unique_ptr<Art> CurrentDocument::isolatedArt() const
{
    HostDocument* front = host();
    return front != nullptr ? wrap<Art>(front->isolatedArt()) : nullptr;
}

bool CurrentDocument::enterIsolationMode(const Art& art, bool invisible)
{
    HostDocument* front = host();
    // An empty art handle is passed on as a null host art.
    return front != nullptr && front->enterIsolationMode(__accessImpl(art), invisible);
}

void CurrentDocument::exitIsolationMode()
{
    HostDocument* front = host();
    if (front != nullptr)
        front->exitIsolationMode();
}

bool CurrentDocument::inPatternEditingMode() const
{
    HostDocument* front = host();
    return front != nullptr && front->inPatternEditingMode();
}

bool CurrentDocument::enterPatternEditingMode(const Pattern& pattern)
{
    HostDocument* front = host();
    // Only plain patterns enter pattern-editing mode; any other pattern type answers false without
    // asking the host.
    return front != nullptr && pattern.patternType() == Pattern::PlainPatternType &&
           front->enterPatternEditingMode(pattern.aiPatternHandle());
}

bool CurrentDocument::applyPatternEditingModeChanges(const Pattern& pattern)
{
    HostDocument* front = host();
    // The checks run in order and stop at the first failure: the document must already be editing
    // a pattern, and the pattern must be plain and report that it is being edited, before the host
    // applies anything.
    return front != nullptr && front->inPatternEditingMode() &&
           pattern.patternType() == Pattern::PlainPatternType && pattern.isBeingEdited() &&
           front->applyPatternEditingModeChanges(pattern.aiPatternHandle());
}

void CurrentDocument::exitPatternEditingMode()
{
    HostDocument* front = host();
    if (front != nullptr)
        front->exitPatternEditingMode();
}

bool CurrentDocument::inSymbolEditingMode() const
{
    HostDocument* front = host();
    return front != nullptr && front->inSymbolEditingMode();
}

bool CurrentDocument::enterSymbolEditingMode(const Symbol& symbol, const Art* instance)
{
    HostDocument* front = host();
    // The instance is optional; without one, a null art handle goes to the host.
    return front != nullptr &&
           front->enterSymbolEditingMode(symbol.aiPatternHandle(),
                                         instance != nullptr ? instance->aiArtHandle() : nullptr);
}

bool CurrentDocument::applySymbolEditingModeChanges(const Symbol& symbol)
{
    HostDocument* front = host();
    // As with patterns, the host is asked only while the document is editing a symbol and this
    // symbol reports that it is being edited.
    return front != nullptr && front->inSymbolEditingMode() && symbol.isBeingEdited() &&
           front->applySymbolEditingModeChanges(symbol.aiPatternHandle());
}

void CurrentDocument::exitSymbolEditingMode()
{
    HostDocument* front = host();
    if (front != nullptr)
        front->exitSymbolEditingMode();
}

// ---- layers

uint32_t CurrentDocument::layerCount() const
{
    HostDocument* front = host();
    return front != nullptr ? front->layerCount() : 0;
}

std::unique_ptr<Layer> CurrentDocument::layerAtIndex(uint32_t index) const
{
    HostDocument* front = host();
    return front != nullptr ? wrap<Layer>(front->layerAtIndex(index)) : nullptr;
}

std::unique_ptr<Layer> CurrentDocument::firstLayer() const
{
    HostDocument* front = host();
    return front != nullptr ? wrap<Layer>(front->firstLayer()) : nullptr;
}

std::unique_ptr<Layer> CurrentDocument::lastLayer() const
{
    HostDocument* front = host();
    return front != nullptr ? wrap<Layer>(front->lastLayer()) : nullptr;
}

std::unique_ptr<Layer> CurrentDocument::layerByTitle(const std::string& title) const
{
    HostDocument* front = host();
    return front != nullptr ? wrap<Layer>(front->layerByTitle(title)) : nullptr;
}

std::unique_ptr<Layer> CurrentDocument::currentLayer() const
{
    HostDocument* front = host();
    orv::aip::Layer* current = front != nullptr ? front->currentLayer() : nullptr;
    // The host-side object belongs to the document: the handle is made on a copy.
    return current != nullptr ? wrap<Layer>(current->clone()) : nullptr;
}

void CurrentDocument::setCurrentLayer(const Layer& layer)
{
    HostDocument* front = host();
    // An empty layer handle is ignored.
    if (front != nullptr && __accessImpl(layer) != nullptr)
        front->setCurrentLayer(__accessImpl(layer));
}

// ---- views

uint32_t CurrentDocument::viewCount() const
{
    HostDocument* front = host();
    return front != nullptr ? front->viewCount() : 0;
}

std::unique_ptr<DocumentView> CurrentDocument::viewAtIndex(uint32_t index) const
{
    HostDocument* front = host();
    return front != nullptr ? wrap<DocumentView>(front->viewAtIndex(index)) : nullptr;
}

std::unique_ptr<DocumentView> CurrentDocument::currentView() const
{
    HostDocument* front = host();
    orv::aip::DocumentView* current = front != nullptr ? front->currentView() : nullptr;
    if (current == nullptr)
        return nullptr;
    // The handle owns a new host view made from the view handle, not the object the document
    // returned.
    return wrap<DocumentView>(new orv::aip::DocumentView(current->viewHandle()));
}

// ---- artboards

uint32_t CurrentDocument::artboardCount() const
{
    HostDocument* front = host();
    return front != nullptr ? front->artboardCount() : 0;
}

std::unique_ptr<Artboard> CurrentDocument::artboardAtIndex(uint32_t index) const
{
    HostDocument* front = host();
    // Indices above INT32_MAX would turn negative in the cast, so they give null; for example
    // 0x80000000 never reaches the host.
    if (front == nullptr || index > static_cast<uint32_t>(INT32_MAX))
        return nullptr;
    return wrap<Artboard>(front->artboardAtIndex(static_cast<int32_t>(index)));
}

std::unique_ptr<Artboard> CurrentDocument::artboardByTitle(const std::string& title) const
{
    HostDocument* front = host();
    return front != nullptr ? wrap<Artboard>(front->artboardByTitle(title)) : nullptr;
}

bool CurrentDocument::insertArtboard(uint32_t index, Artboard& artboard)
{
    HostDocument* front = host();
    if (front == nullptr || index > static_cast<uint32_t>(INT32_MAX))
        return false;
    // On failure the caller's handle is left unchanged; on success it is reassigned to the new
    // artboard.
    orv::aip::Artboard* made = front->insertArtboard(static_cast<int32_t>(index));
    if (made == nullptr)
        return false;
    artboard = __accessCtor(made);
    return true;
}

std::unique_ptr<Artboard> CurrentDocument::currentArtboard() const
{
    HostDocument* front = host();
    orv::aip::Artboard* current = front != nullptr ? front->currentArtboard() : nullptr;
    // The document's current artboard is cloned so the handle can take over its own copy.
    return current != nullptr ? wrap<Artboard>(current->clone()) : nullptr;
}

void CurrentDocument::setCurrentArtboard(const Artboard& artboard)
{
    HostDocument* front = host();
    // An empty artboard handle is ignored.
    if (front != nullptr && __accessImpl(artboard) != nullptr)
        front->setCurrentArtboard(__accessImpl(artboard));
}

// ---- resources

uint32_t CurrentDocument::artStyleCount() const
{
    HostDocument* front = host();
    return front != nullptr ? front->artStyleCount() : 0;
}

std::unique_ptr<ArtStyle> CurrentDocument::artStyleAtIndex(uint32_t index) const
{
    orv::aip::ArtStyle* style = host() != nullptr ? host()->artStyleAtIndex(index) : nullptr;
    if (style == nullptr)
        return nullptr;
    // __accessCtor either takes style over or, when it cannot, leaves the handle on another
    // object; comparing __accessImpl with style tells the two cases apart.
    std::unique_ptr<ArtStyle> made(new ArtStyle(__accessCtor(style)));
    if (style != nullptr && __accessImpl(*made) != style)
        delete style; // no plug-in object: the handle could not take it
    return made;
}

uint32_t CurrentDocument::patternCount() const
{
    HostDocument* front = host();
    return front != nullptr ? front->patternCount() : 0;
}

uint32_t CurrentDocument::symbolDefCount() const
{
    HostDocument* front = host();
    return front != nullptr ? front->symbolDefCount() : 0;
}

PathStyle CurrentDocument::selectedArtPathStyle() const
{
    HostDocument* front = host();
    // The host record starts as the converted default style, so fields the host does not write
    // keep the default values.
    AIPathStyle style = __pubPathStyleToIntPathStyle(PathStyle());
    if (front == nullptr)
        return PathStyle();
    // Whatever the host call answers, the record is converted and returned.
    front->selectedArtPathStyle(style, nullptr);
    return __intPathStyleToPubPathStyle(style);
}

bool CurrentDocument::selectedArtPathStyle(PathStyle& style, PathStyle::Map& map) const
{
    HostDocument* front = host();
    AIPathStyle hostStyle = __pubPathStyleToIntPathStyle(PathStyle());
    // The map starts zeroed; on failure the caller's style and map are left untouched.
    AIPathStyleMap hostMap = {};
    if (front == nullptr || !front->selectedArtPathStyle(hostStyle, &hostMap))
        return false;
    style = __intPathStyleToPubPathStyle(hostStyle);
    map = __intPathStyleMapToPubPathStyleMap(hostMap);
    return true;
}

void CurrentDocument::setSelectedArtPathStyle(const PathStyle& style)
{
    HostDocument* front = host();
    // This overload passes no map to the host.
    if (front != nullptr)
        front->setSelectedArtPathStyle(__pubPathStyleToIntPathStyle(style), nullptr);
}

void CurrentDocument::setSelectedArtPathStyle(const PathStyle& style, const PathStyle::Map& map)
{
    HostDocument* front = host();
    if (front == nullptr)
        return;
    // The map is converted to host form and passed by address, so it must outlive the call, which
    // it does as a local.
    const AIPathStyleMap hostMap = __pubPathStyleMapToIntPathStyleMap(map);
    front->setSelectedArtPathStyle(__pubPathStyleToIntPathStyle(style), &hostMap);
}

PathStyle CurrentDocument::defaultPathStyle() const
{
    HostDocument* front = host();
    // A zeroed record; a failing host call or a missing document gives a default PathStyle.
    AIPathStyle style = {};
    if (front == nullptr || !front->defaultPathStyle(style))
        return PathStyle();
    return __intPathStyleToPubPathStyle(style);
}

void CurrentDocument::setDefaultPathStyle(const PathStyle& style)
{
    HostDocument* front = host();
    if (front != nullptr)
        front->setDefaultPathStyle(__pubPathStyleToIntPathStyle(style));
}

PathStyle CurrentDocument::defaultTextStyle() const
{
    HostDocument* front = host();
    AIPathStyle style = {};
    if (front == nullptr || !front->defaultTextStyle(style))
        return PathStyle();
    return __intPathStyleToPubPathStyle(style);
}

void CurrentDocument::setDefaultTextStyle(const PathStyle& style)
{
    HostDocument* front = host();
    if (front != nullptr)
        front->setDefaultTextStyle(__pubPathStyleToIntPathStyle(style));
}

std::unique_ptr<Pattern> CurrentDocument::patternAtIndex(uint32_t index) const
{
    HostDocument* front = host();
    orv::aip::Pattern* pattern = front != nullptr ? front->patternAtIndex(index) : nullptr;
    if (pattern == nullptr)
        return nullptr;
    return std::unique_ptr<Pattern>(new Pattern(__accessCtor(pattern)));
}

std::unique_ptr<Symbol> CurrentDocument::symbolDefAtIndex(uint32_t index) const
{
    HostDocument* front = host();
    orv::aip::Symbol* symbol = front != nullptr ? front->symbolDefAtIndex(index) : nullptr;
    if (symbol == nullptr)
        return nullptr;
    return std::unique_ptr<Symbol>(new Symbol(__accessCtor(symbol)));
}

// ---- art queries

std::vector<std::shared_ptr<Art>> CurrentDocument::artAtPoint(const ArtboardPoint& point,
                                                              HitRequest request) const
{
    HostDocument* front = host();
    if (front == nullptr)
        return std::vector<std::shared_ptr<Art>>();
    // The point is converted to its host form and the hit request is cast to the host enum.
    return wrapAll(front->artAtPoint(
        *__accessImpl(point),
        static_cast<orv::aip::HitData::HitRequest>(__pubHitRequestToIntHitRequest(request))));
}

std::vector<std::shared_ptr<Art>> CurrentDocument::selectedArt() const
{
    HostDocument* front = host();
    return front != nullptr ? wrapAll(front->selectedArt()) : std::vector<std::shared_ptr<Art>>();
}

std::vector<std::shared_ptr<Art>>
CurrentDocument::matchingArt(const std::vector<MatchArtSpec>& specs) const
{
    HostDocument* front = host();
    if (specs.empty() || front == nullptr)
        return std::vector<std::shared_ptr<Art>>();
    std::vector<AIMatchingArtSpec> records;
    // Each spec becomes one host record per host art type its type maps to; the attribute mask is
    // always the attributes to test, and the wanted values equal the mask only for
    // MatchAttributesSet, otherwise 0. A spec mapping to two host types therefore yields two
    // records with the same mask.
    for (const MatchArtSpec& spec : specs)
        for (AIArtType type : __pubMatchArtTypeToIntArtType(spec.type))
        {
            const AIArtUserAttr mask = __pubMatchArtAttrToIntArtAttr(spec.attribute);
            records.push_back(AIMatchingArtSpec{static_cast<int16_t>(type), mask,
                                                spec.search == MatchAttributesSet ? mask : 0});
        }
    // When no spec maps to any host type, the host is not asked.
    if (records.empty())
        return std::vector<std::shared_ptr<Art>>();
    // The record count is narrowed to the 16-bit count the host call takes.
    return wrapAll(front->matchingArt(records.data(), static_cast<uint16_t>(records.size())));
}

std::vector<std::shared_ptr<Art>> CurrentDocument::artOfType(MatchArtType types) const
{
    HostDocument* front = host();
    std::vector<std::shared_ptr<Art>> out;
    if (types == MatchNoArt || front == nullptr)
        return out;
    // Any art is one host query; otherwise one query runs per set bit.
    if (types == MatchAnyArt)
        return wrapAll(front->artOfType(kAIArtTypeAny));
    // Kind by kind, in this order.
    const struct
    {
        int32_t bit;
        AIArtType type;
    } order[] = {
        {0x1, kAIArtTypeGroup},        {0x4, kAIArtTypeCompoundPath}, {0x100, kAIArtTypeSymbol},
        {0x20, kAIArtTypePluginGroup}, {0x200, kAIArtTypeForeign},    {0x2, kAIArtTypePath},
        {0x80, kAIArtTypeTextFrame},   {0x8, kAIArtTypePlaced},       {0x10, kAIArtTypeRaster},
        {0x40, kAIArtTypeMesh},        {0x400, kAIArtTypeLegacyText}};
    // Results are appended in the table's order, not bit order: asking for paths (0x2) and groups
    // (0x1) lists the groups first.
    for (const auto& kind : order)
        if (types & kind.bit)
        {
            std::vector<std::shared_ptr<Art>> some = wrapAll(front->artOfType(kind.type));
            out.insert(out.end(), some.begin(), some.end());
        }
    return out;
}

bool CurrentDocument::anyArtSelected() const
{
    // Goes layer by layer through the public methods, each of which fetches the front document
    // again, and stops at the first layer that reports selected art.
    const uint32_t count = layerCount();
    for (uint32_t i = 0; i < count; ++i)
    {
        std::unique_ptr<Layer> layer = layerAtIndex(i);
        if (layer != nullptr && layer->hasSelectedArt())
            return true;
    }
    return false;
}

void CurrentDocument::deselectAllArt()
{
    HostDocument* front = host();
    // With no front document, nothing is deselected.
    if (front != nullptr)
        front->deselectAllArt();
}

} // namespace core
} // namespace orv
