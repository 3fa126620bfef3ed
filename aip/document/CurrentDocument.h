// The host-side object of the frontmost document: the only code that calls the host's
// document-level suites for it. The host application facade (Illustrator::currentDocument)
// makes one per frontmost document handle and deletes it as soon as another document comes
// to the front or none is open; with it go everything it caches.
//
// It reads its document handle once, at construction. It caches the document's dictionary
// (fetched on first request, one count held), and the objects answered by currentLayer,
// currentView, currentArtboard and grid: each of those asks the host again on every call and
// replaces what the previous call cached, so every answer reflects the host's present state;
// a pointer they answer stays the document's and is valid until the next call of the same
// operation. Every other object answered as a pointer is new and the caller's.
#pragma once

#include "aip/document/HitData.h"
#include "aip/values/ArtboardPoint.h"
#include "aip/values/ArtboardRect.h"
#include "platform/sdk/AIArtTypes.h"
#include "platform/sdk/AIDocument.h"
#include "platform/sdk/AIFilePath.h"
#include "platform/sdk/AIPathStyle.h"
#include "utils/Vector.h"

#include <cstdint>
#include <string>

namespace orv
{
namespace aip
{

class Art;
class Artboard;
class ArtStyle;
class Gradient;
class Pattern;
class Symbol;
class DocumentView;
class Grid;
class IllustratorDictionary;
class Layer;

class CurrentDocument
{
public:
    CurrentDocument();
    ~CurrentDocument();

    AIDocumentHandle docHandle() const;

    // Document and file.
    bool save();
    bool close();
    // The host's file path of the document (empty without a file).
    ai::FilePath __fileSpec() const;
    std::string fileName() const;
    std::string filePath() const;
    bool fileOnNetwork() const;
    bool isCloudDocument() const;
    // The dictionary with one count for the caller; null when the host has none.
    IllustratorDictionary* dictionary();
    AIRealRect maxBounds() const;
    // The document's scale factor for coordinates: 1 on this host.
    double scale() const;
    // The host's ruler units; 0 when the host cannot tell.
    int16_t rulerUnits() const;
    // False when the host cannot tell (setup keeps what it held).
    bool setup(AIDocumentSetup& setup) const;
    // The host's colour model; -1 when the host cannot tell.
    int16_t colorModel() const;
    bool modified() const;
    void setModified(bool modified);
    void undo();
    void redo();
    void cut();
    void copy();
    void paste();
    void sync();
    void redraw();
    void syncAndRedraw();
    bool hasTextFocus() const;
    void loseTextFocus();
    // The document's text resources and the story with the text focus, as the host gives them
    // (the document's: no reference comes with them); null when none.
    ATE::DocumentTextResourcesRef textResources() const;
    ATE::StoryRef textFocus() const;
    // Copies the document's file beside it as path + suffix (or the first of path + suffix
    // followed by 1, 2 … 100 that does not exist yet); false when none is free, the folder is
    // not writable or the copy fails.
    bool backup(const std::string& suffix) const;

    // Editing modes.
    bool inIsolationMode() const;
    Art* isolatedArt() const;
    bool enterIsolationMode(const Art* art, bool invisible);
    void exitIsolationMode();
    bool inPatternEditingMode() const;
    // Opens the pattern editor on the pattern.
    bool enterPatternEditingMode(AIPatternHandle pattern);
    // Closes the pattern editor keeping its changes, when it is open on this pattern.
    bool applyPatternEditingModeChanges(AIPatternHandle pattern);
    void exitPatternEditingMode();
    bool inSymbolEditingMode() const;
    // Opens the symbol editor on the symbol, with the instance (may be null).
    bool enterSymbolEditingMode(AIPatternHandle symbol, AIArtHandle instance);
    // Closes the symbol editor keeping its changes, when it is open on this symbol.
    bool applySymbolEditingModeChanges(AIPatternHandle symbol);
    void exitSymbolEditingMode();

    // Layers (the top level).
    uint32_t layerCount() const;
    Layer* layerAtIndex(uint32_t index) const;
    Layer* firstLayer() const;
    Layer* lastLayer() const;
    // Exactly the title first (the host's lookup), then the top-level titles lower-cased.
    Layer* layerByTitle(const std::string& title) const;
    Layer* currentLayer();
    void setCurrentLayer(const Layer* layer);
    // A new layer at the host paint order relative to the layer (none: the document's list).
    Layer* insertLayer(AIPaintOrder order, const Layer* relative) const;

    // Views.
    uint32_t viewCount() const;
    DocumentView* viewAtIndex(uint32_t index) const;
    DocumentView* currentView();

    // Artboards, by index.
    uint32_t artboardCount() const;
    Artboard* artboardAtIndex(int32_t index) const;
    // The first artboard whose name equals the title, both lower-cased.
    Artboard* artboardByTitle(const std::string& title) const;
    // A new artboard with the host's defaults at the index (the count appends).
    Artboard* insertArtboard(int32_t index) const;
    Artboard* currentArtboard();
    void setCurrentArtboard(const Artboard* artboard);

    // Resources.
    uint32_t artStyleCount() const;
    ArtStyle* artStyleAtIndex(uint32_t index) const;
    uint32_t patternCount() const;
    // New objects the caller owns; null for an index not below the count.
    Pattern* patternAtIndex(uint32_t index) const;
    uint32_t symbolDefCount() const;
    Symbol* symbolDefAtIndex(uint32_t index) const;
    uint32_t gradientCount() const;
    Gradient* gradientAtIndex(uint32_t index) const;

    // Path styles through the path-style suite; a read answers false, its arguments untouched,
    // when the host refuses. The style of the selection comes with its map of known values when
    // a map is given, each colour's component flags made to agree with the colour's kind.
    bool selectedArtPathStyle(AIPathStyle& style, AIPathStyleMap* map) const;
    // Without a map every field of the style is applied.
    void setSelectedArtPathStyle(const AIPathStyle& style, const AIPathStyleMap* map);
    bool defaultPathStyle(AIPathStyle& style) const;
    void setDefaultPathStyle(const AIPathStyle& style);
    bool defaultTextStyle(AIPathStyle& style) const;
    void setDefaultTextStyle(const AIPathStyle& style);

    // The grid, replaced on every call.
    Grid* grid();

    // Art queries. Each answers a new vector (null where noted) whose arts are the caller's.
    // All art under the point, topmost first; the stacking order is as it was afterwards.
    utils::Vector<Art*>* artAtPoint(const ArtboardPoint& point, HitData::HitRequest request);
    utils::Vector<Art*>* selectedArt() const;
    // Null when the host fails.
    utils::Vector<Art*>* matchingArt(const AIMatchingArtSpec* specs, uint16_t count) const;
    utils::Vector<Art*>* artOfType(AIArtType type) const;
    void deselectAllArt();

private:
    CurrentDocument(const CurrentDocument&) = delete;
    CurrentDocument& operator=(const CurrentDocument&) = delete;

    static void __acquireSuites();
    // The art of a host list (a memory block), which is then given back.
    static utils::Vector<Art*>* __artOfBlock(AIArtHandle** block, int32_t count);

    AIDocumentHandle __document;
    IllustratorDictionary* __dictionary;
    Layer* __currentLayer;
    DocumentView* __currentView;
    Grid* __grid;
    Artboard* __currentArtboard;
};

} // namespace aip
} // namespace orv
