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

HostDocument* host()
{
    orv::aip::Illustrator* app = orv::aip::Illustrator::instance();
    return app != nullptr ? app->currentDocument() : nullptr;
}

template <class Public, class Host> std::unique_ptr<Public> wrap(Host* object)
{
    if (object == nullptr)
        return nullptr;
    return std::unique_ptr<Public>(new Public(__accessCtor(object)));
}

// Handles on copies of the arts of a host-side list, which is then deleted with its arts.
std::vector<std::shared_ptr<Art>> wrapAll(utils::Vector<orv::aip::Art*>* arts)
{
    std::vector<std::shared_ptr<Art>> out;
    if (arts == nullptr)
        return out;
    out.reserve(arts->size());
    for (orv::aip::Art* art : *arts)
    {
        if (art == nullptr)
            continue;
        orv::aip::Art* copy = art->clone();
        out.push_back(std::make_shared<Art>(__accessCtor(copy)));
        delete art;
    }
    delete arts;
    return out;
}

} // namespace

__IntCurrDocData::__IntCurrDocData() {}

__IntCurrDocData::~__IntCurrDocData() {}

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
    return host() != nullptr && host()->save();
}

bool CurrentDocument::close()
{
    return host() != nullptr && host()->close();
}

AIDocumentHandle CurrentDocument::aiDocumentHandle() const
{
    return host() != nullptr ? host()->docHandle() : nullptr;
}

std::string CurrentDocument::fileName() const
{
    return host() != nullptr ? host()->fileName() : std::string();
}

std::string CurrentDocument::filePath() const
{
    return host() != nullptr ? host()->filePath() : std::string();
}

std::unique_ptr<ai::Dictionary> CurrentDocument::dictionary() const
{
    orv::aip::IllustratorDictionary* dictionary =
        host() != nullptr ? host()->dictionary() : nullptr;
    if (dictionary == nullptr)
        return nullptr;
    std::unique_ptr<ai::Dictionary> out(new ai::Dictionary(ai::__accessCtor(*dictionary)));
    dictionary->release();
    return out;
}

ArtboardRect CurrentDocument::maxBounds() const
{
    return host() != nullptr ? __accessCtor(orv::aip::ArtboardRect(host()->maxBounds()))
                             : ArtboardRect();
}

double CurrentDocument::scale() const
{
    return host() != nullptr ? host()->scale() : 1.0;
}

RulerUnits CurrentDocument::rulerUnits() const
{
    return host() != nullptr ? __intRulerUnitsToPubRulerUnits(host()->rulerUnits())
                             : UnknownRulerUnits;
}

std::unique_ptr<CurrentDocument::Setup> CurrentDocument::setup() const
{
    if (host() == nullptr)
        return nullptr;
    AIDocumentSetup setup = {612, 792, 1, 800.0, 0, 0, 0, 0, 0};
    host()->setup(setup);
    return std::unique_ptr<Setup>(new Setup(__intCurrDocSetupToPubCurrDocSetup(setup)));
}

DocumentColorModel CurrentDocument::colorModel() const
{
    if (host() == nullptr)
        return static_cast<DocumentColorModel>(0);
    switch (host()->colorModel())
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
    return host() != nullptr && host()->modified();
}

void CurrentDocument::setModified(bool modified)
{
    if (host() != nullptr)
        host()->setModified(modified);
}

void CurrentDocument::undo()
{
    if (host() != nullptr)
        host()->undo();
}

void CurrentDocument::redo()
{
    if (host() != nullptr)
        host()->redo();
}

void CurrentDocument::cut()
{
    if (host() != nullptr)
        host()->cut();
}

void CurrentDocument::copy()
{
    if (host() != nullptr)
        host()->copy();
}

void CurrentDocument::paste()
{
    if (host() != nullptr)
        host()->paste();
}

void CurrentDocument::sync()
{
    if (host() != nullptr)
        host()->sync();
}

void CurrentDocument::redraw()
{
    if (host() != nullptr)
        host()->redraw();
}

void CurrentDocument::syncAndRedraw()
{
    if (host() != nullptr)
        host()->syncAndRedraw();
}

bool CurrentDocument::hasTextFocus() const
{
    return host() != nullptr && host()->hasTextFocus();
}

namespace
{

// The suites the text operations call at any time.
const AIDocumentSuite* textDocuments()
{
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
    if (const AIDocumentSuite* documents = textDocuments())
        documents->LoseTextFocus();
}

std::unique_ptr<TextStory> CurrentDocument::focusedText() const
{
    ATE::StoryRef story = nullptr;
    const AIDocumentSuite* documents = textDocuments();
    if (documents == nullptr || documents->GetTextFocus(&story) != kNoErr || story == nullptr)
        return nullptr;
    return __textHandle<TextStory>(orv::aip::TextStory::acquire(story));
}

bool CurrentDocument::setFocusedText(const TextStory& story)
{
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
    return __textHandle<TextRangeSet>(orv::aip::__singleText<orv::aip::TextRangeSet>(handed));
}

std::unique_ptr<Font> CurrentDocument::currentFont() const
{
    AIFontKey key = nullptr;
    const AIATETextUtilSuite* utilities = textUtilities();
    if (utilities == nullptr || utilities->GetCurrentFont(&key) != kNoErr || key == nullptr)
        return nullptr;
    return std::unique_ptr<Font>(new Font(key));
}

void CurrentDocument::setCurrentFont(const Font& font)
{
    const AIFontKey key = font.aiFontKey();
    const AIATETextUtilSuite* utilities = textUtilities();
    if (key != nullptr && utilities != nullptr)
        utilities->SetCurrentFont(key);
}

Grid* CurrentDocument::grid()
{
    return &__data->grid;
}

// ---- editing modes

bool CurrentDocument::inIsolationMode() const
{
    return host() != nullptr && host()->inIsolationMode();
}

std::unique_ptr<Art> CurrentDocument::isolatedArt() const
{
    return host() != nullptr ? wrap<Art>(host()->isolatedArt()) : nullptr;
}

bool CurrentDocument::enterIsolationMode(const Art& art, bool invisible)
{
    return host() != nullptr && host()->enterIsolationMode(__accessImpl(art), invisible);
}

void CurrentDocument::exitIsolationMode()
{
    if (host() != nullptr)
        host()->exitIsolationMode();
}

bool CurrentDocument::inPatternEditingMode() const
{
    return host() != nullptr && host()->inPatternEditingMode();
}

bool CurrentDocument::enterPatternEditingMode(const Pattern& pattern)
{
    return host() != nullptr && pattern.patternType() == Pattern::PlainPatternType &&
           host()->enterPatternEditingMode(pattern.aiPatternHandle());
}

bool CurrentDocument::applyPatternEditingModeChanges(const Pattern& pattern)
{
    return host() != nullptr && host()->inPatternEditingMode() &&
           pattern.patternType() == Pattern::PlainPatternType && pattern.isBeingEdited() &&
           host()->applyPatternEditingModeChanges(pattern.aiPatternHandle());
}

void CurrentDocument::exitPatternEditingMode()
{
    if (host() != nullptr)
        host()->exitPatternEditingMode();
}

bool CurrentDocument::inSymbolEditingMode() const
{
    return host() != nullptr && host()->inSymbolEditingMode();
}

bool CurrentDocument::enterSymbolEditingMode(const Symbol& symbol, const Art* instance)
{
    return host() != nullptr &&
           host()->enterSymbolEditingMode(symbol.aiPatternHandle(),
                                          instance != nullptr ? instance->aiArtHandle() : nullptr);
}

bool CurrentDocument::applySymbolEditingModeChanges(const Symbol& symbol)
{
    return host() != nullptr && host()->inSymbolEditingMode() && symbol.isBeingEdited() &&
           host()->applySymbolEditingModeChanges(symbol.aiPatternHandle());
}

void CurrentDocument::exitSymbolEditingMode()
{
    if (host() != nullptr)
        host()->exitSymbolEditingMode();
}

// ---- layers

uint32_t CurrentDocument::layerCount() const
{
    return host() != nullptr ? host()->layerCount() : 0;
}

std::unique_ptr<Layer> CurrentDocument::layerAtIndex(uint32_t index) const
{
    return host() != nullptr ? wrap<Layer>(host()->layerAtIndex(index)) : nullptr;
}

std::unique_ptr<Layer> CurrentDocument::firstLayer() const
{
    return host() != nullptr ? wrap<Layer>(host()->firstLayer()) : nullptr;
}

std::unique_ptr<Layer> CurrentDocument::lastLayer() const
{
    return host() != nullptr ? wrap<Layer>(host()->lastLayer()) : nullptr;
}

std::unique_ptr<Layer> CurrentDocument::layerByTitle(const std::string& title) const
{
    return host() != nullptr ? wrap<Layer>(host()->layerByTitle(title)) : nullptr;
}

std::unique_ptr<Layer> CurrentDocument::currentLayer() const
{
    orv::aip::Layer* current = host() != nullptr ? host()->currentLayer() : nullptr;
    // The host-side object belongs to the document: the handle is made on a copy.
    return current != nullptr ? wrap<Layer>(current->clone()) : nullptr;
}

void CurrentDocument::setCurrentLayer(const Layer& layer)
{
    if (host() != nullptr && __accessImpl(layer) != nullptr)
        host()->setCurrentLayer(__accessImpl(layer));
}

// ---- views

uint32_t CurrentDocument::viewCount() const
{
    return host() != nullptr ? host()->viewCount() : 0;
}

std::unique_ptr<DocumentView> CurrentDocument::viewAtIndex(uint32_t index) const
{
    return host() != nullptr ? wrap<DocumentView>(host()->viewAtIndex(index)) : nullptr;
}

std::unique_ptr<DocumentView> CurrentDocument::currentView() const
{
    orv::aip::DocumentView* current = host() != nullptr ? host()->currentView() : nullptr;
    if (current == nullptr)
        return nullptr;
    return wrap<DocumentView>(new orv::aip::DocumentView(current->viewHandle()));
}

// ---- artboards

uint32_t CurrentDocument::artboardCount() const
{
    return host() != nullptr ? host()->artboardCount() : 0;
}

std::unique_ptr<Artboard> CurrentDocument::artboardAtIndex(uint32_t index) const
{
    if (host() == nullptr || index > static_cast<uint32_t>(INT32_MAX))
        return nullptr;
    return wrap<Artboard>(host()->artboardAtIndex(static_cast<int32_t>(index)));
}

std::unique_ptr<Artboard> CurrentDocument::artboardByTitle(const std::string& title) const
{
    return host() != nullptr ? wrap<Artboard>(host()->artboardByTitle(title)) : nullptr;
}

bool CurrentDocument::insertArtboard(uint32_t index, Artboard& artboard)
{
    if (host() == nullptr || index > static_cast<uint32_t>(INT32_MAX))
        return false;
    orv::aip::Artboard* made = host()->insertArtboard(static_cast<int32_t>(index));
    if (made == nullptr)
        return false;
    artboard = __accessCtor(made);
    return true;
}

std::unique_ptr<Artboard> CurrentDocument::currentArtboard() const
{
    orv::aip::Artboard* current = host() != nullptr ? host()->currentArtboard() : nullptr;
    return current != nullptr ? wrap<Artboard>(current->clone()) : nullptr;
}

void CurrentDocument::setCurrentArtboard(const Artboard& artboard)
{
    if (host() != nullptr && __accessImpl(artboard) != nullptr)
        host()->setCurrentArtboard(__accessImpl(artboard));
}

// ---- resources

uint32_t CurrentDocument::artStyleCount() const
{
    return host() != nullptr ? host()->artStyleCount() : 0;
}

std::unique_ptr<ArtStyle> CurrentDocument::artStyleAtIndex(uint32_t index) const
{
    orv::aip::ArtStyle* style = host() != nullptr ? host()->artStyleAtIndex(index) : nullptr;
    if (style == nullptr)
        return nullptr;
    std::unique_ptr<ArtStyle> made(new ArtStyle(__accessCtor(style)));
    if (style != nullptr && __accessImpl(*made) != style)
        delete style; // no plug-in object: the handle could not take it
    return made;
}

uint32_t CurrentDocument::patternCount() const
{
    return host() != nullptr ? host()->patternCount() : 0;
}

uint32_t CurrentDocument::symbolDefCount() const
{
    return host() != nullptr ? host()->symbolDefCount() : 0;
}

PathStyle CurrentDocument::selectedArtPathStyle() const
{
    AIPathStyle style = __pubPathStyleToIntPathStyle(PathStyle());
    if (host() == nullptr)
        return PathStyle();
    host()->selectedArtPathStyle(style, nullptr);
    return __intPathStyleToPubPathStyle(style);
}

bool CurrentDocument::selectedArtPathStyle(PathStyle& style, PathStyle::Map& map) const
{
    AIPathStyle hostStyle = __pubPathStyleToIntPathStyle(PathStyle());
    AIPathStyleMap hostMap = {};
    if (host() == nullptr || !host()->selectedArtPathStyle(hostStyle, &hostMap))
        return false;
    style = __intPathStyleToPubPathStyle(hostStyle);
    map = __intPathStyleMapToPubPathStyleMap(hostMap);
    return true;
}

void CurrentDocument::setSelectedArtPathStyle(const PathStyle& style)
{
    if (host() != nullptr)
        host()->setSelectedArtPathStyle(__pubPathStyleToIntPathStyle(style), nullptr);
}

void CurrentDocument::setSelectedArtPathStyle(const PathStyle& style, const PathStyle::Map& map)
{
    if (host() == nullptr)
        return;
    const AIPathStyleMap hostMap = __pubPathStyleMapToIntPathStyleMap(map);
    host()->setSelectedArtPathStyle(__pubPathStyleToIntPathStyle(style), &hostMap);
}

PathStyle CurrentDocument::defaultPathStyle() const
{
    AIPathStyle style = {};
    if (host() == nullptr || !host()->defaultPathStyle(style))
        return PathStyle();
    return __intPathStyleToPubPathStyle(style);
}

void CurrentDocument::setDefaultPathStyle(const PathStyle& style)
{
    if (host() != nullptr)
        host()->setDefaultPathStyle(__pubPathStyleToIntPathStyle(style));
}

PathStyle CurrentDocument::defaultTextStyle() const
{
    AIPathStyle style = {};
    if (host() == nullptr || !host()->defaultTextStyle(style))
        return PathStyle();
    return __intPathStyleToPubPathStyle(style);
}

void CurrentDocument::setDefaultTextStyle(const PathStyle& style)
{
    if (host() != nullptr)
        host()->setDefaultTextStyle(__pubPathStyleToIntPathStyle(style));
}

std::unique_ptr<Pattern> CurrentDocument::patternAtIndex(uint32_t index) const
{
    orv::aip::Pattern* pattern = host() != nullptr ? host()->patternAtIndex(index) : nullptr;
    if (pattern == nullptr)
        return nullptr;
    return std::unique_ptr<Pattern>(new Pattern(__accessCtor(pattern)));
}

std::unique_ptr<Symbol> CurrentDocument::symbolDefAtIndex(uint32_t index) const
{
    orv::aip::Symbol* symbol = host() != nullptr ? host()->symbolDefAtIndex(index) : nullptr;
    if (symbol == nullptr)
        return nullptr;
    return std::unique_ptr<Symbol>(new Symbol(__accessCtor(symbol)));
}

// ---- art queries

std::vector<std::shared_ptr<Art>> CurrentDocument::artAtPoint(const ArtboardPoint& point,
                                                              HitRequest request) const
{
    if (host() == nullptr)
        return std::vector<std::shared_ptr<Art>>();
    return wrapAll(host()->artAtPoint(
        *__accessImpl(point),
        static_cast<orv::aip::HitData::HitRequest>(__pubHitRequestToIntHitRequest(request))));
}

std::vector<std::shared_ptr<Art>> CurrentDocument::selectedArt() const
{
    return host() != nullptr ? wrapAll(host()->selectedArt()) : std::vector<std::shared_ptr<Art>>();
}

std::vector<std::shared_ptr<Art>>
CurrentDocument::matchingArt(const std::vector<MatchArtSpec>& specs) const
{
    if (specs.empty() || host() == nullptr)
        return std::vector<std::shared_ptr<Art>>();
    std::vector<AIMatchingArtSpec> records;
    for (const MatchArtSpec& spec : specs)
        for (AIArtType type : __pubMatchArtTypeToIntArtType(spec.type))
        {
            const AIArtUserAttr mask = __pubMatchArtAttrToIntArtAttr(spec.attribute);
            records.push_back(AIMatchingArtSpec{static_cast<int16_t>(type), mask,
                                                spec.search == MatchAttributesSet ? mask : 0});
        }
    if (records.empty())
        return std::vector<std::shared_ptr<Art>>();
    return wrapAll(host()->matchingArt(records.data(), static_cast<uint16_t>(records.size())));
}

std::vector<std::shared_ptr<Art>> CurrentDocument::artOfType(MatchArtType types) const
{
    std::vector<std::shared_ptr<Art>> out;
    if (types == MatchNoArt || host() == nullptr)
        return out;
    if (types == MatchAnyArt)
        return wrapAll(host()->artOfType(kAIArtTypeAny));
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
    for (const auto& kind : order)
        if (types & kind.bit)
        {
            std::vector<std::shared_ptr<Art>> some = wrapAll(host()->artOfType(kind.type));
            out.insert(out.end(), some.begin(), some.end());
        }
    return out;
}

bool CurrentDocument::anyArtSelected() const
{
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
    if (host() != nullptr)
        host()->deselectAllArt();
}

} // namespace core
} // namespace orv
