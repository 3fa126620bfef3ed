/*
 * Serves the host's current document: file actions, editing modes, layers, views, artboards,
 * resource lists, path styles and art queries. Most are one host call guarded by a null test of
 * the suite pointer, answering 0, -1, false, null or empty on failure. The constructor acquires
 * the suites and fetches the document handle once. The current layer, view, artboard and grid are
 * members owned by this object and replaced by the next call that answers them, so such a pointer
 * must not be deleted and lasts only until then. Other answered objects are new and belong to the
 * caller.
 */
#include "aip/document/CurrentDocument.h"

#include "aip/paint/Gradient.h"
#include "aip/paint/Pattern.h"
#include "aip/paint/Symbol.h"

#include "aip/document/Art.h"
#include "aip/document/ArtStyle.h"
#include "aip/document/Artboard.h"
#include "aip/document/ArtboardListHold.h"
#include "aip/document/Document.h"
#include "aip/document/DocumentView.h"
#include "aip/document/Grid.h"
#include "aip/document/IllustratorDictionary.h"
#include "aip/document/Layer.h"
#include "aip/document/LayerIterator.h"
#include "aip/plugin/Illustrator.h"
#include "aip/plugin/Runtime.h"
#include "aip/plugin/Suite.h"
#include "aip/plugin/Suites.h"
#include "utils/Files.h"
#include "utils/Map.h"
#include "utils/Strings.h"

#include <memory>
#include <vector>

namespace orv
{
namespace aip
{

namespace
{

const AIDocumentSuite* documents()
{
    return __orvplugin_sAIDocument;
}

const AILayerSuite* layers()
{
    return __orvplugin_sAILayer;
}

// The component flags of a known colour made to agree with its kind: a kind with fewer than
// four components is known only as far as all of its components are; a colour without
// components is wholly known; pattern and gradient paints are not known as a colour at all.
void normaliseColorMap(AIColorMap& map, AIColorTag kind)
{
    // A map whose kind flag is clear is left untouched, so an unknown colour stays unknown
    // whatever its component flags say.
    if (!map.kind)
        return;
    switch (kind)
    {
    case kGrayColor:
        map.c2 = map.c3 = map.c4 = map.c1;
        break;
    case kFourColor:
        break;
    case kCustomColor:
        // A custom colour counts two components: c1 = 1 with c2 = 0 gives all four flags 0, and
        // both 1 gives all four 1.
        map.c1 = map.c2 = map.c3 = map.c4 = (map.c1 && map.c2) ? 1 : 0;
        break;
    case kThreeColor:
        map.c1 = map.c2 = map.c3 = map.c4 = (map.c1 && map.c2 && map.c3) ? 1 : 0;
        break;
    case kNoneColor:
        map.c1 = map.c2 = map.c3 = map.c4 = 1;
        break;
    default:
        // Any other kind clears the kind flag and leaves the component flags as they were.
        map.kind = 0;
        break;
    }
}

// A count a host call fills; 0 when it fails.
template <class Call> uint32_t counted(Call call)
{
    int32_t count = 0;
    // A negative count is treated like a failure, so callers that compare an index against the
    // result reject every index when the host fails.
    return call(&count) == kNoErr && count > 0 ? static_cast<uint32_t>(count) : 0;
}

} // namespace

void CurrentDocument::__acquireSuites()
{
    // The members below still test each suite pointer for null before use, so a suite the host
    // does not give only turns its operations into their empty answers.
    Suite::AcquireIfMissing(kAIArtStyleSuite, kAIArtStyleSuiteVersion, __orvplugin_sAIArtStyle);
    Suite::AcquireIfMissing(kAIDocumentViewSuite, kAIDocumentViewSuiteVersion,
                            __orvplugin_sAIDocumentView);
    Suite::AcquireIfMissing(kAIGradientSuite, kAIGradientSuiteVersion, __orvplugin_sAIGradient);
    Suite::AcquireIfMissing(kAIIsolationModeSuite, kAIIsolationModeSuiteVersion,
                            __orvplugin_sAIIsolationMode);
    Suite::AcquireIfMissing(kAILayerSuite, kAILayerSuiteVersion, __orvplugin_sAILayer);
    Suite::AcquireIfMissing(kAIMatchingArtSuite, kAIMatchingArtSuiteVersion,
                            __orvplugin_sAIMatchingArt);
    Suite::AcquireIfMissing(kAIMdMemorySuite, kAIMdMemorySuiteVersion, __orvplugin_sAIMdMemory);
    Suite::AcquireIfMissing(kAIPathStyleSuite, kAIPathStyleSuiteVersion, __orvplugin_sAIPathStyle);
    Suite::AcquireIfMissing(kAIPatternSuite, kAIPatternSuiteVersion, __orvplugin_sAIPattern);
    Suite::AcquireIfMissing(kAISymbolSuite, kAISymbolSuiteVersion, __orvplugin_sAISymbol);
    Suite::AcquireIfMissing(kAIRuntimeSuite, kAIRuntimeSuiteVersion, __orvplugin_sAIRuntime);
    Illustrator::acquireDocumentSuite();
    Suite::AcquireIfMissing(kAIUnicodeStringSuite, kAIUnicodeStringSuiteVersion,
                            __orvplugin_sAIUnicodeString);
    Suite::AcquireIfMissing(kAIFilePathSuite, kAIFilePathSuiteVersion, __orvplugin_sAIFilePath);
    Suite::AcquireIfMissing(kAIArtboardSuite, kAIArtboardSuiteVersion, __orvplugin_sAIArtboard);
}

CurrentDocument::CurrentDocument()
    : __document(nullptr), __dictionary(nullptr), __currentLayer(nullptr), __currentView(nullptr),
      __grid(nullptr), __currentArtboard(nullptr)
{
    __acquireSuites();
    // Without the document suite the handle stays null. It is fetched only here, so this object
    // keeps naming the document that was current when it was made.
    if (documents() != nullptr)
        documents()->GetDocument(&__document);
}

CurrentDocument::~CurrentDocument()
{
    // The kept dictionary count is given back here, and the cached layer, view, grid and artboard
    // are deleted here, so callers must not delete them.
    if (__dictionary != nullptr)
        __dictionary->release();
    delete __currentLayer;
    delete __currentView;
    delete __grid;
    delete __currentArtboard;
}

AIDocumentHandle CurrentDocument::docHandle() const
{
    return __document;
}

// ---- document and file

bool CurrentDocument::save()
{
    return __orvplugin_sAIDocumentList != nullptr &&
           __orvplugin_sAIDocumentList->Save(__document) == kNoErr;
}

bool CurrentDocument::close()
{
    return __orvplugin_sAIDocumentList != nullptr &&
           __orvplugin_sAIDocumentList->Close(__document) == kNoErr;
}

ai::FilePath CurrentDocument::__fileSpec() const
{
    ai::FilePath file;
    // The call's error is not checked: the path is whatever the call left in the
    // default-constructed FilePath.
    if (documents() != nullptr)
        documents()->GetDocumentFilePath(file);
    return file;
}

std::string CurrentDocument::fileName() const
{
    return uStringToStdString(__fileSpec().GetFileName());
}

std::string CurrentDocument::filePath() const
{
    return uStringToStdString(__fileSpec().GetFullPath());
}

bool CurrentDocument::fileOnNetwork() const
{
    return __fileSpec().IsOnNetwork();
}

bool CurrentDocument::isCloudDocument() const
{
    return false;
}

IllustratorDictionary* CurrentDocument::dictionary()
{
    // The dictionary is fetched once and kept. Every call hands the caller one more count through
    // acquire, while the kept count is released by the destructor.
    if (__dictionary == nullptr)
        __dictionary = IllustratorDictionary::CurrentDocumentDictionary();
    return IllustratorDictionary::acquire(__dictionary);
}

AIRealRect CurrentDocument::maxBounds() const
{
    AIRealRect bounds = {0, 0, 0, 0};
    if (documents() != nullptr)
        documents()->GetDocumentMaxArtboardBounds(&bounds);
    return bounds;
}

double CurrentDocument::scale() const
{
    return 1.0;
}

int16_t CurrentDocument::rulerUnits() const
{
    AIDocumentRulerUnitValue units = 0;
    if (documents() == nullptr || documents()->GetDocumentRulerUnits(&units) != kNoErr)
        return 0;
    return units;
}

bool CurrentDocument::setup(AIDocumentSetup& setup) const
{
    return documents() != nullptr && documents()->GetDocumentSetup(&setup) == kNoErr;
}

int16_t CurrentDocument::colorModel() const
{
    int16_t model = -1;
    if (documents() == nullptr || documents()->GetDocumentColorModel(&model) != kNoErr)
        return -1;
    return model;
}

bool CurrentDocument::modified() const
{
    AIBoolean modified = 0;
    return documents() != nullptr && documents()->GetDocumentModified(&modified) == kNoErr &&
           modified != 0;
}

void CurrentDocument::setModified(bool modified)
{
    if (documents() != nullptr)
        documents()->SetDocumentModified(modified ? 1 : 0);
}

void CurrentDocument::undo()
{
    if (documents() != nullptr)
        documents()->Undo();
}

void CurrentDocument::redo()
{
    if (documents() != nullptr)
        documents()->Redo();
}

void CurrentDocument::cut()
{
    if (documents() != nullptr)
        documents()->Cut();
}

void CurrentDocument::copy()
{
    if (documents() != nullptr)
        documents()->Copy();
}

void CurrentDocument::paste()
{
    if (documents() != nullptr)
        documents()->Paste();
}

void CurrentDocument::sync()
{
    if (documents() != nullptr)
        documents()->SyncDocument();
}

void CurrentDocument::redraw()
{
    if (documents() != nullptr)
        documents()->RedrawDocument();
}

void CurrentDocument::syncAndRedraw()
{
    if (__orvplugin_sAIContext != nullptr)
        __orvplugin_sAIContext->SyncAndDrawDocument();
}

bool CurrentDocument::hasTextFocus() const
{
    AIBoolean focus = 0;
    return documents() != nullptr && documents()->HasTextFocus(&focus) == kNoErr && focus != 0;
}

void CurrentDocument::loseTextFocus()
{
    if (documents() != nullptr)
        documents()->LoseTextFocus();
}

ATE::DocumentTextResourcesRef CurrentDocument::textResources() const
{
    ATE::DocumentTextResourcesRef resources = nullptr;
    if (documents() == nullptr || documents()->GetTextResources(&resources) != kNoErr)
        return nullptr;
    return resources;
}

ATE::StoryRef CurrentDocument::textFocus() const
{
    ATE::StoryRef story = nullptr;
    if (documents() == nullptr || documents()->GetTextFocus(&story) != kNoErr)
        return nullptr;
    return story;
}

bool CurrentDocument::backup(const std::string& suffix) const
{
    const std::string path = filePath();
    const std::string name = fileName();
    // A path equal to the name has no folder part. Otherwise, for path "/work/doc.ai" and name
    // "doc.ai", the folder becomes "/work/".
    if (path == name || path.size() < name.size())
        return false;
    const std::string folder = path.substr(0, path.size() - name.size());
    unsigned short mode = 0;
    // The folder's permission bits must include one of the bits of 0x90, or no copy is tried.
    if (!utils::getFilePermissions(folder, mode) || (mode & 0x90) == 0)
        return false;
    // The first free name of path + suffix, then path + suffix + 1 … 100; when every one of
    // them exists there is no free name, and nothing is overwritten.
    std::string candidate = path + suffix;
    for (int counter = 1; utils::fileExists(candidate); ++counter)
    {
        if (counter > 100)
            return false;
        candidate = path + suffix + utils::itoa(counter);
    }
    // With suffix ".bak", the candidate is "doc.ai.bak" if that is free, else "doc.ai.bak1",
    // "doc.ai.bak2" and so on. The answer is whether the copy succeeded.
    return utils::copyFileToPath(path, candidate);
}

// ---- editing modes

bool CurrentDocument::inIsolationMode() const
{
    return __orvplugin_sAIIsolationMode != nullptr &&
           __orvplugin_sAIIsolationMode->IsInIsolationMode() != 0;
}

Art* CurrentDocument::isolatedArt() const
{
    AIArtHandle isolated = nullptr;
    // The parents output is not requested, and a null isolated art counts as no isolation.
    if (!inIsolationMode() ||
        __orvplugin_sAIIsolationMode->GetIsolatedArtAndParents(&isolated, nullptr) != kNoErr ||
        isolated == nullptr)
        return nullptr;
    return new Art(isolated);
}

bool CurrentDocument::enterIsolationMode(const Art* art, bool invisible)
{
    if (art == nullptr || __orvplugin_sAIIsolationMode == nullptr)
        return false;
    // EnterIsolationMode's result is not checked: once the host says the art can be isolated, the
    // answer is true.
    if (__orvplugin_sAIIsolationMode->CanIsolateArt(art->artHandle()))
    {
        __orvplugin_sAIIsolationMode->EnterIsolationMode(art->artHandle(), invisible ? 1 : 0);
        return true;
    }
    // Art that cannot be isolated itself falls back to its parent through Art::isolate, but never
    // to a layer group. The parent object is deleted on return.
    std::unique_ptr<Art> parent(art->parent());
    if (parent == nullptr || parent->isLayerGroup())
        return false;
    return parent->isolate(invisible);
}

void CurrentDocument::exitIsolationMode()
{
    if (__orvplugin_sAIIsolationMode != nullptr)
        __orvplugin_sAIIsolationMode->ExitIsolationMode();
}

bool CurrentDocument::inPatternEditingMode() const
{
    AIBoolean editing = 0;
    AIPatternHandle pattern = nullptr;
    // The editing mode counts only when the host also names the pattern being edited.
    return __orvplugin_sAIPattern != nullptr &&
           __orvplugin_sAIPattern->GetPatternEditMode(&editing, &pattern) == kNoErr &&
           editing != 0 && pattern != nullptr;
}

bool CurrentDocument::enterPatternEditingMode(AIPatternHandle pattern)
{
    return __orvplugin_sAIPattern != nullptr &&
           __orvplugin_sAIPattern->EnterPatternEditMode(pattern) == kNoErr;
}

bool CurrentDocument::applyPatternEditingModeChanges(AIPatternHandle pattern)
{
    // inPatternEditingMode() is tested first, which also makes sure the pattern suite pointer is
    // filled before EndPatternEditMode; outside the mode the answer is false with no host call.
    return inPatternEditingMode() &&
           __orvplugin_sAIPattern->EndPatternEditMode(pattern, 1) == kNoErr;
}

void CurrentDocument::exitPatternEditingMode()
{
    if (inPatternEditingMode())
        __orvplugin_sAIPattern->EndPatternEditMode(nullptr, 0);
}

bool CurrentDocument::inSymbolEditingMode() const
{
    return __orvplugin_sAISymbol != nullptr && __orvplugin_sAISymbol->InSymbolEditingMode() != 0;
}

bool CurrentDocument::enterSymbolEditingMode(AIPatternHandle symbol, AIArtHandle instance)
{
    return __orvplugin_sAISymbol != nullptr &&
           __orvplugin_sAISymbol->EnterSymbolEditMode(symbol, instance) == kNoErr;
}

bool CurrentDocument::applySymbolEditingModeChanges(AIPatternHandle symbol)
{
    // The same guard as the pattern case: the symbol mode test also checks the suite pointer.
    return inSymbolEditingMode() && __orvplugin_sAISymbol->EndSymbolEditMode(symbol, 1) == kNoErr;
}

void CurrentDocument::exitSymbolEditingMode()
{
    if (inSymbolEditingMode())
        __orvplugin_sAISymbol->ExitSymbolEditMode();
}

// ---- layers

uint32_t CurrentDocument::layerCount() const
{
    return layers() == nullptr ? 0 : counted([](int32_t* n) { return layers()->CountLayers(n); });
}

Layer* CurrentDocument::layerAtIndex(uint32_t index) const
{
    AILayerHandle layer = nullptr;
    // layerCount() is 0 when the layer suite is missing, so the index test rejects every index
    // before the suite is called. Valid indexes run from 0 to count - 1.
    if (index >= layerCount() ||
        layers()->GetNthLayer(static_cast<int32_t>(index), &layer) != kNoErr || layer == nullptr)
        return nullptr;
    return new Layer(layer);
}

Layer* CurrentDocument::firstLayer() const
{
    AILayerHandle layer = nullptr;
    if (layers() == nullptr || layers()->GetFirstLayer(&layer) != kNoErr || layer == nullptr)
        return nullptr;
    return new Layer(layer);
}

Layer* CurrentDocument::lastLayer() const
{
    const uint32_t count = layerCount();
    // With 3 layers this asks for index 2; with none it answers null.
    return count == 0 ? nullptr : layerAtIndex(count - 1);
}

Layer* CurrentDocument::layerByTitle(const std::string& title) const
{
    if (layers() == nullptr)
        return nullptr;
    AILayerHandle found = nullptr;
    // The host's own lookup by title is tried first. Only when it finds nothing are the titles
    // compared case-insensitively, so "Background" then finds a layer titled "BACKGROUND", with
    // the first in index order winning. Layers whose handle or title the host cannot give are
    // skipped.
    if (layers()->GetLayerByTitle(&found, stdStringToUString(title)) == kNoErr && found != nullptr)
        return new Layer(found);
    const std::string lower = utils::stringLower(title);
    const uint32_t count = layerCount();
    for (uint32_t i = 0; i < count; ++i)
    {
        AILayerHandle layer = nullptr;
        ai::UnicodeString name;
        if (layers()->GetNthLayer(static_cast<int32_t>(i), &layer) != kNoErr || layer == nullptr ||
            layers()->GetLayerTitle(layer, name) != kNoErr)
            continue;
        if (utils::stringLower(uStringToStdString(name)) == lower)
            return new Layer(layer);
    }
    return nullptr;
}

Layer* CurrentDocument::currentLayer()
{
    // The previous cached layer is deleted on every call, even when the host names no current
    // layer, so an earlier answer becomes invalid.
    delete __currentLayer;
    __currentLayer = nullptr;
    AILayerHandle layer = nullptr;
    if (layers() != nullptr && layers()->GetCurrentLayer(&layer) == kNoErr && layer != nullptr)
        __currentLayer = new Layer(layer);
    return __currentLayer;
}

void CurrentDocument::setCurrentLayer(const Layer* layer)
{
    if (layer == nullptr || layers() == nullptr)
        return;
    // When the caller passes the cached layer itself, deleting it and then cloning it would read
    // freed memory, so the pointer is compared before sameAs. An equal layer keeps the existing
    // cache.
    if (__currentLayer != layer && (__currentLayer == nullptr || !__currentLayer->sameAs(layer)))
    {
        delete __currentLayer;
        __currentLayer = layer->clone();
    }
    // The host is nudged with a layer made and deleted again before the current layer is set.
    AILayerHandle nudge = nullptr;
    if (layers()->InsertLayer(nullptr, kPlaceAboveAll, &nudge) == kNoErr && nudge != nullptr)
        layers()->DeleteLayer(nudge);
    // The host call is made even when the cache was kept, and its result is not checked.
    layers()->SetCurrentLayer(layer->layerHandle());
}

Layer* CurrentDocument::insertLayer(AIPaintOrder order, const Layer* relative) const
{
    AILayerHandle made = nullptr;
    // A null relative layer passes a null handle to the host together with the order.
    if (layers() == nullptr ||
        layers()->InsertLayer(relative != nullptr ? relative->layerHandle() : nullptr, order,
                              &made) != kNoErr ||
        made == nullptr)
        return nullptr;
    return new Layer(made);
}

// ---- views

uint32_t CurrentDocument::viewCount() const
{
    return __orvplugin_sAIDocumentView == nullptr
               ? 0
               : counted([](int32_t* n)
                         { return __orvplugin_sAIDocumentView->CountDocumentViews(n); });
}

DocumentView* CurrentDocument::viewAtIndex(uint32_t index) const
{
    AIDocumentViewHandle view = nullptr;
    // As with layers, viewCount() is 0 without the view suite, so every index fails before the
    // pointer is used.
    if (index >= viewCount() ||
        __orvplugin_sAIDocumentView->GetNthDocumentView(static_cast<int32_t>(index), &view) !=
            kNoErr ||
        view == nullptr)
        return nullptr;
    return new DocumentView(view);
}

DocumentView* CurrentDocument::currentView()
{
    delete __currentView;
    // The view at index 0 stands for the current one; the old cached view is deleted first.
    __currentView = viewCount() >= 1 ? viewAtIndex(0) : nullptr;
    return __currentView;
}

// ---- artboards

uint32_t CurrentDocument::artboardCount() const
{
    ArtboardListHold hold;
    // The hold answers -1 when no list could be fetched; that and an empty list both give 0.
    const int32_t count = hold.count();
    return count > 0 ? static_cast<uint32_t>(count) : 0;
}

Artboard* CurrentDocument::artboardAtIndex(int32_t index) const
{
    // Negative indexes are rejected before the unsigned comparison. The Artboard made here holds
    // only the index and asks the host when it is used.
    if (index < 0 || static_cast<uint32_t>(index) >= artboardCount())
        return nullptr;
    return new Artboard(index);
}

Artboard* CurrentDocument::artboardByTitle(const std::string& title) const
{
    ArtboardListHold hold;
    const int32_t count = hold.count();
    // Only the case-insensitive comparison is made, and the first match in list order wins. An
    // artboard whose record or name the host cannot give is skipped. The hold's suite is filled
    // whenever count() is not -1.
    if (count < 0)
        return nullptr;
    const std::string lower = utils::stringLower(title);
    for (int32_t i = 0; i < count; ++i)
    {
        ai::ArtboardProperties properties;
        ai::UnicodeString name;
        if (hold.suite()->GetArtboardProperties(hold.list(), i, properties) != kNoErr ||
            hold.suite()->GetName(properties, name) != kNoErr)
            continue;
        if (utils::stringLower(uStringToStdString(name)) == lower)
            return new Artboard(i);
    }
    return nullptr;
}

Artboard* CurrentDocument::insertArtboard(int32_t index) const
{
    ArtboardListHold hold;
    const int32_t count = hold.count();
    // The index may equal the count, which appends: with 3 artboards, index 3 adds a fourth and
    // index 4 answers null. The new artboard starts from the host's default properties.
    if (index < 0 || count < 0 || index > count)
        return nullptr;
    ai::ArtboardProperties properties;
    hold.suite()->InitProperties(properties);
    if (hold.suite()->AddNew(hold.list(), properties, index) != kNoErr)
        return nullptr;
    return new Artboard(index);
}

Artboard* CurrentDocument::currentArtboard()
{
    delete __currentArtboard;
    __currentArtboard = nullptr;
    ArtboardListHold hold;
    ai::ArtboardID active = -1;
    // A negative active ID leaves no current artboard, and the previous cached artboard is deleted
    // either way.
    if (hold.ok() && hold.suite()->GetActive(hold.list(), active) == kNoErr && active >= 0)
        __currentArtboard = new Artboard(active);
    return __currentArtboard;
}

void CurrentDocument::setCurrentArtboard(const Artboard* artboard)
{
    if (artboard == nullptr)
        return;
    // The same pointer check as in setCurrentLayer, so passing the cached artboard itself keeps
    // it.
    if (__currentArtboard != artboard &&
        (__currentArtboard == nullptr || !__currentArtboard->sameAs(artboard)))
    {
        delete __currentArtboard;
        __currentArtboard = artboard->clone();
    }
    ArtboardListHold hold;
    if (hold.ok())
        hold.suite()->SetActive(hold.list(), artboard->artboardID());
}

// ---- resources

uint32_t CurrentDocument::artStyleCount() const
{
    // Delegates to a temporary Document built on this object's handle; artStyleAtIndex does the
    // same.
    return Document(__document).artStyleCount();
}

ArtStyle* CurrentDocument::artStyleAtIndex(uint32_t index) const
{
    return Document(__document).artStyleAtIndex(index);
}

uint32_t CurrentDocument::patternCount() const
{
    return __orvplugin_sAIPattern == nullptr
               ? 0
               : counted([](int32_t* n) { return __orvplugin_sAIPattern->CountPatterns(n); });
}

uint32_t CurrentDocument::symbolDefCount() const
{
    // symbolDefAtIndex passes the same extra argument as this count, so its indexes and this count
    // refer to the same set of symbols.
    return __orvplugin_sAISymbol == nullptr
               ? 0
               : counted([](int32_t* n)
                         { return __orvplugin_sAISymbol->CountSymbolPatterns(n, 1); });
}

uint32_t CurrentDocument::gradientCount() const
{
    return __orvplugin_sAIGradient == nullptr
               ? 0
               : counted([](int32_t* n) { return __orvplugin_sAIGradient->CountGradients(n); });
}

Pattern* CurrentDocument::patternAtIndex(uint32_t index) const
{
    AIPatternHandle pattern = nullptr;
    if (index >= patternCount() ||
        __orvplugin_sAIPattern->GetNthPattern(static_cast<int32_t>(index), &pattern) != kNoErr ||
        pattern == nullptr)
        return nullptr;
    return new Pattern(pattern);
}

Symbol* CurrentDocument::symbolDefAtIndex(uint32_t index) const
{
    AIPatternHandle symbol = nullptr;
    if (index >= symbolDefCount() ||
        __orvplugin_sAISymbol->GetNthSymbolPattern(static_cast<int32_t>(index), &symbol, 1) !=
            kNoErr ||
        symbol == nullptr)
        return nullptr;
    return new Symbol(symbol);
}

Gradient* CurrentDocument::gradientAtIndex(uint32_t index) const
{
    AIGradientHandle gradient = nullptr;
    if (index >= gradientCount() ||
        __orvplugin_sAIGradient->GetNthGradient(static_cast<int32_t>(index), &gradient) != kNoErr ||
        gradient == nullptr)
        return nullptr;
    return new Gradient(gradient);
}

bool CurrentDocument::selectedArtPathStyle(AIPathStyle& style, AIPathStyleMap* map) const
{
    if (__orvplugin_sAIPathStyle == nullptr)
        return false;
    // Reading into a copy that starts from the caller's style keeps the caller's values on
    // failure. The map is requested only when the caller gave one, and the advanced-fill flag is
    // discarded.
    AIPathStyle read = style;
    AIPathStyleMap known = {};
    AIBoolean advancedFill = 0;
    if (__orvplugin_sAIPathStyle->GetCurrentPathStyle(&read, map != nullptr ? &known : nullptr,
                                                      nullptr, &advancedFill) != kNoErr)
        return false;
    style = read;
    if (map != nullptr)
    {
        // Each half of the map is normalised by the kind of its own colour just read.
        normaliseColorMap(known.fill.color, read.fill.color.kind);
        normaliseColorMap(known.stroke.color, read.stroke.color.kind);
        *map = known;
    }
    return true;
}

void CurrentDocument::setSelectedArtPathStyle(const AIPathStyle& style, const AIPathStyleMap* map)
{
    if (__orvplugin_sAIPathStyle != nullptr)
        __orvplugin_sAIPathStyle->SetCurrentPathStyle(&style, map, nullptr);
}

bool CurrentDocument::defaultPathStyle(AIPathStyle& style) const
{
    // The same copy-then-assign pattern: on failure the caller's style is left as it was.
    AIPathStyle read = style;
    if (__orvplugin_sAIPathStyle == nullptr ||
        __orvplugin_sAIPathStyle->GetInitialPathStyle(&read) != kNoErr)
        return false;
    style = read;
    return true;
}

void CurrentDocument::setDefaultPathStyle(const AIPathStyle& style)
{
    if (__orvplugin_sAIPathStyle != nullptr)
        __orvplugin_sAIPathStyle->SetInitialPathStyle(&style);
}

bool CurrentDocument::defaultTextStyle(AIPathStyle& style) const
{
    AIPathStyle read = style;
    if (__orvplugin_sAIPathStyle == nullptr ||
        __orvplugin_sAIPathStyle->GetInitialTextStyle(&read) != kNoErr)
        return false;
    style = read;
    return true;
}

void CurrentDocument::setDefaultTextStyle(const AIPathStyle& style)
{
    if (__orvplugin_sAIPathStyle != nullptr)
        __orvplugin_sAIPathStyle->SetInitialTextStyle(&style);
}

Grid* CurrentDocument::grid()
{
    // A new Grid is made on every call and the previous one is deleted.
    delete __grid;
    __grid = new Grid();
    return __grid;
}

// ---- art queries

utils::Vector<Art*>* CurrentDocument::__artOfBlock(AIArtHandle** block, int32_t count)
{
    utils::Vector<Art*>* out = new utils::Vector<Art*>();
    // Null entries of the host block are skipped, so the vector may be shorter than count. The
    // block is freed after wrapping, but only when the memory suite is present.
    for (int32_t i = 0; block != nullptr && i < count; ++i)
        if ((*block)[i] != nullptr)
            out->push_back(new Art((*block)[i]));
    if (block != nullptr && __orvplugin_sAIMdMemory != nullptr)
        __orvplugin_sAIMdMemory->MdMemoryDisposeHandle(reinterpret_cast<AIMdMemoryHandle>(block));
    return out;
}

utils::Vector<Art*>* CurrentDocument::artAtPoint(const ArtboardPoint& point,
                                                 HitData::HitRequest request)
{
    utils::Vector<Art*>* found = new utils::Vector<Art*>();
    std::unique_ptr<HitData> hit(new HitData(nullptr, point, request, 2.0, true));
    if (!hit->hit())
        return found;
    // Each art found is hidden below everything, with a placeholder group where it stood, and
    // the test is run again; afterwards every art goes back above its placeholder.
    utils::Map<Art*, HitData*> placeholders;
    for (;;)
    {
        Art* art = hit->art();
        found->push_back(art->clone());
        Art* placeholder = new Art(kAIArtTypeGroup, kPlaceBelow, art);
        // The HitData that found the art is kept with its placeholder, so its art() still names
        // that art when the order is restored.
        placeholders.insert(placeholder, hit.release());
        // Trace with A above B at the point: A is found, given a placeholder and sent below all. B
        // is found next and sent below all, now under A. The third test finds A again, so the loop
        // stops, answering A then B.
        art->reorder(kPlaceBelowAll, nullptr);
        hit.reset(new HitData(nullptr, point, request, 2.0, true));
        if (!hit->hit())
            break;
        // Art found again could not be moved (or every art above the first has been found):
        // stopping here keeps the loop finite.
        bool again = false;
        for (Art* seen : *found)
            again = again || seen->sameAs(hit->art());
        if (again)
            break;
    }
    // The last HitData found no new art, so it is dropped before the order is restored.
    hit.reset();
    for (auto& entry : placeholders)
    {
        // Each art goes back above its placeholder; then the placeholder group is disposed of and
        // deleted, together with its HitData.
        entry.second->art()->reorder(kPlaceAbove, entry.first);
        delete entry.second;
        entry.first->dispose();
        delete entry.first;
    }
    placeholders.clear();
    return found;
}

utils::Vector<Art*>* CurrentDocument::selectedArt() const
{
    AIArtHandle** block = nullptr;
    int32_t count = 0;
    if (__orvplugin_sAIMatchingArt == nullptr ||
        __orvplugin_sAIMatchingArt->GetSelectedArt(&block, &count) != kNoErr)
        return new utils::Vector<Art*>();
    return __artOfBlock(block, count);
}

utils::Vector<Art*>* CurrentDocument::matchingArt(const AIMatchingArtSpec* specs,
                                                  uint16_t count) const
{
    if (__orvplugin_sAIMatchingArt == nullptr)
        return nullptr;
    const std::vector<AIMatchingArtSpec> copies(specs, specs + count);
    AIArtHandle** block = nullptr;
    int32_t found = 0;
    if (__orvplugin_sAIMatchingArt->GetMatchingArt(copies.data(), static_cast<int16_t>(count),
                                                   &block, &found) != kNoErr)
        return nullptr;
    return __artOfBlock(block, found);
}

utils::Vector<Art*>* CurrentDocument::artOfType(AIArtType type) const
{
    const AIMatchingArtSpec spec = {static_cast<int16_t>(type), 0, 0};
    return matchingArt(&spec, 1);
}

void CurrentDocument::deselectAllArt()
{
    // The document is synced before the layers are walked. Starting from the first layer, the
    // iterator visits each layer and each layer deselects its own art.
    sync();
    AILayerHandle first = nullptr;
    if (layers() == nullptr || layers()->GetFirstLayer(&first) != kNoErr || first == nullptr)
        return;
    const Layer layer(first);
    for (LayerIterator it(&layer); !it.atEnd(); ++it)
        it.layer()->deselectArt();
}

} // namespace aip
} // namespace orv
