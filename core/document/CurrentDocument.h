// The public facade of whichever document is frontmost in the host. It holds no document of
// its own: every operation asks the host application facade for the current document's
// host-side object first, and without one answers its neutral value (false, 0, "", an empty
// rectangle, null, an empty vector) without asking the host. One facade serves the plug-in's
// whole life; the public host application facade owns it and hands it out while a document is
// open (Illustrator::currentDocument).
//
// New objects are answered as unique pointers the caller owns, sets of art as vectors of shared
// pointers. Main thread only.
#pragma once

#include "core/Core.h"
#include "core/document/DocumentTypes.h"
#include "core/document/Grid.h"
#include "core/document/MatchArtSpec.h"
#include "core/paint/PathStyle.h"
#include "core/plugin/Illustrator.h"
#include "core/values/ArtboardPoint.h"
#include "core/values/ArtboardRect.h"
#include "core/values/Size.h"
#include "platform/sdk/AIDocument.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace orv
{
namespace core
{

namespace ai
{
class Dictionary;
}

class Art;
class Artboard;
class DocumentView;
class Font;
class Layer;
class TextRangeSet;
class TextStory;
class Pattern;
class ArtStyle;
class Symbol;

class __IntCurrDocData
{
public:
    __IntCurrDocData();
    virtual ~__IntCurrDocData();

    Grid grid;

private:
    __IntCurrDocData(const __IntCurrDocData&) = delete;
    __IntCurrDocData& operator=(const __IntCurrDocData&) = delete;
};

class CurrentDocument
{
public:
    // The page set-up.
    class Setup
    {
    public:
        Setup();
        Setup(const Setup&) = default;
        Setup& operator=(const Setup&) = default;
        virtual ~Setup();

        Size size;
        bool showPlacedImages;
        double outputResolution;
        bool splitLongPaths;
        bool printTiles;
        bool tileFullPages;
    };

    CurrentDocument();
    ~CurrentDocument();

    // Document and file.
    bool save();
    bool close();
    AIDocumentHandle aiDocumentHandle() const;
    std::string fileName() const;
    std::string filePath() const;
    // The document's own dictionary, whose entries are saved with the document.
    std::unique_ptr<ai::Dictionary> dictionary() const;
    ArtboardRect maxBounds() const;
    double scale() const;
    RulerUnits rulerUnits() const;
    std::unique_ptr<Setup> setup() const;
    DocumentColorModel colorModel() const;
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
    // The text focus, the selected text and the current font work on the frontmost document
    // at any time (they ask the host without looking for a document first).
    void loseTextFocus();
    // The story that has the text focus; null when none has.
    std::unique_ptr<TextStory> focusedText() const;
    // False for an empty story or when the host refuses it.
    bool setFocusedText(const TextStory& story);
    // The selected text as a new set of ranges; null when the host gives none.
    std::unique_ptr<TextRangeSet> selectedText() const;
    // The font new text takes; null when the host has none.
    std::unique_ptr<Font> currentFont() const;
    // Nothing for a font without a host font key.
    void setCurrentFont(const Font& font);

    // The grid facade (any time).
    Grid* grid();

    // Editing modes.
    bool inIsolationMode() const;
    std::unique_ptr<Art> isolatedArt() const;
    // Isolates the art, or the nearest ancestor below its layer that can be isolated.
    bool enterIsolationMode(const Art& art, bool invisible);
    void exitIsolationMode();
    bool inPatternEditingMode() const;
    // Opens the pattern editor on a pattern of kind PlainPatternType; false for other kinds.
    bool enterPatternEditingMode(const Pattern& pattern);
    // Closes the pattern editor keeping its changes, when it is open on this pattern (of kind
    // PlainPatternType).
    bool applyPatternEditingModeChanges(const Pattern& pattern);
    void exitPatternEditingMode();
    bool inSymbolEditingMode() const;
    // Opens the symbol editor on the symbol, with the instance (may be null).
    bool enterSymbolEditingMode(const Symbol& symbol, const Art* instance);
    // Closes the symbol editor keeping its changes, when it is open on this symbol.
    bool applySymbolEditingModeChanges(const Symbol& symbol);
    void exitSymbolEditingMode();

    // Layers (the top level).
    uint32_t layerCount() const;
    std::unique_ptr<Layer> layerAtIndex(uint32_t index) const;
    std::unique_ptr<Layer> firstLayer() const;
    std::unique_ptr<Layer> lastLayer() const;
    // The layer with exactly this title, else the first top-level layer whose title differs
    // only in letter case.
    std::unique_ptr<Layer> layerByTitle(const std::string& title) const;
    std::unique_ptr<Layer> currentLayer() const;
    void setCurrentLayer(const Layer& layer);

    // Views.
    uint32_t viewCount() const;
    std::unique_ptr<DocumentView> viewAtIndex(uint32_t index) const;
    std::unique_ptr<DocumentView> currentView() const;

    // Artboards.
    uint32_t artboardCount() const;
    std::unique_ptr<Artboard> artboardAtIndex(uint32_t index) const;
    // The first artboard whose name equals the title, letter case aside.
    std::unique_ptr<Artboard> artboardByTitle(const std::string& title) const;
    // A new artboard at the index (the count appends), assigned to the out-parameter; false
    // (the out-parameter unchanged) for an index past the count or when the host refuses.
    bool insertArtboard(uint32_t index, Artboard& artboard);
    std::unique_ptr<Artboard> currentArtboard() const;
    void setCurrentArtboard(const Artboard& artboard);

    // Resources.
    uint32_t artStyleCount() const;
    // Null for an index not below the count.
    std::unique_ptr<ArtStyle> artStyleAtIndex(uint32_t index) const;
    uint32_t patternCount() const;
    // Null for an index not below the count.
    std::unique_ptr<Pattern> patternAtIndex(uint32_t index) const;
    uint32_t symbolDefCount() const;
    std::unique_ptr<Symbol> symbolDefAtIndex(uint32_t index) const;

    // Path styles. Without a document the reads answer a default style and the writes do
    // nothing.
    // The style of the selection (the first selected path's, else the document's default).
    PathStyle selectedArtPathStyle() const;
    // The style of the selection and which of its values all selected paths share; false,
    // both arguments untouched, without a document or when the host refuses.
    bool selectedArtPathStyle(PathStyle& style, PathStyle::Map& map) const;
    // Applies every value of the style to the selection.
    void setSelectedArtPathStyle(const PathStyle& style);
    // Applies the values the map marks as known.
    void setSelectedArtPathStyle(const PathStyle& style, const PathStyle::Map& map);
    // The styles new paths and new text get.
    PathStyle defaultPathStyle() const;
    void setDefaultPathStyle(const PathStyle& style);
    PathStyle defaultTextStyle() const;
    void setDefaultTextStyle(const PathStyle& style);

    // Art queries.
    // All art under the point, topmost first, within 2 screen units.
    std::vector<std::shared_ptr<Art>> artAtPoint(const ArtboardPoint& point,
                                                 HitRequest request) const;
    std::vector<std::shared_ptr<Art>> selectedArt() const;
    // Art matching any of the criteria.
    std::vector<std::shared_ptr<Art>> matchingArt(const std::vector<MatchArtSpec>& specs) const;
    // Art of the kinds, kind by kind (groups, compound paths, symbols, plug-in art, foreign
    // art, paths, text frames, placed, raster, mesh, legacy text); MatchAnyArt: all art.
    std::vector<std::shared_ptr<Art>> artOfType(MatchArtType types) const;
    bool anyArtSelected() const;
    void deselectAllArt();

private:
    CurrentDocument(const CurrentDocument&) = delete;
    CurrentDocument& operator=(const CurrentDocument&) = delete;

    __IntCurrDocData* __data;
};

// The public set-up of the host's set-up record.
CurrentDocument::Setup __intCurrDocSetupToPubCurrDocSetup(const AIDocumentSetup& setup);

} // namespace core
} // namespace orv
