// One document: its title and file, its artboards (an index-ordered list with one active
// artboard), its views (windows onto it, one of them current), its layer tree (the top-level
// layers, the topmost first, one current layer), its art, its art styles and other resources,
// the unique identifiers of its art, its dictionary and its editing state.
//
// A new document has one artboard, "Artboard 1", of 612 × 792 at the origin, one view
// showing it at zoom 1, one layer, "Layer 1", and one art style, "Default Graphic Style".
//
// The document keeps a dictionary (made in the host's Dictionaries, one reference held by the
// document), and each art a dictionary of its own once asked for. When the document closes it
// gives back everything it holds: its art and layers die (their records stay, dead, until the
// host goes, so that no handle is ever handed out twice), its identifiers lose their art.
#pragma once

#include "platform/host/AddressSet.h"
#include "platform/host/Art.h"
#include "platform/sdk/AIColorTypes.h"
#include "platform/sdk/AIDocument.h"
#include "platform/sdk/AIGrid.h"
#include "platform/sdk/AIPathStyle.h"
#include "platform/sdk/AITypes.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace orv
{
namespace host
{

class Document;
class Dictionaries;
struct DictionaryRecord;
struct UIDRecord;

struct ArtboardRecord
{
    AIRealRect bounds;
    AIRealPoint rulerOrigin;
    std::string name;
};

struct ViewRecord
{
    Document* document;
    AIRealRect bounds; // the visible area, artwork coordinates
    double zoom = 1.0;
    int32_t screenMode = 0;
    bool gridShown = false;
    bool gridSnaps = false;
    AIDocumentViewHandle handle() const
    {
        return reinterpret_cast<AIDocumentViewHandle>(const_cast<ViewRecord*>(this));
    }
};

// What the layer options dialog shows.
struct LayerOptions
{
    std::string title;
    bool visible = true;
    bool editable = true; // false: locked
    bool preview = true;  // false: outline display
    bool printed = true;
    bool dimsPlacedImages = false;
    AIRGBColor color = {0, 0, 0}; // 16-bit channels
};

// A layer. Its options are its own: hiding or locking a layer does not mark its group art
// hidden or locked (the art's attributes are separate).
struct LayerRecord
{
    Document* document = nullptr;
    LayerOptions options;
    bool alive = true;
    LayerRecord* parent = nullptr;
    std::vector<LayerRecord*> sublayers; // topmost first
    ArtRecord* group = nullptr;
    AILayerHandle handle() const
    {
        return reinterpret_cast<AILayerHandle>(const_cast<LayerRecord*>(this));
    }
};

class Document
{
public:
    // With contents false the document starts without artboard, view, layer or art style
    // (a document being opened from a file fills them in).
    explicit Document(const std::string& title, bool contents = true);
    ~Document();
    Document(const Document&) = delete;
    Document& operator=(const Document&) = delete;

    AIDocumentHandle handle() const
    {
        return reinterpret_cast<AIDocumentHandle>(const_cast<Document*>(this));
    }

    // A number no other document of the process has, made or to come (a closed document's
    // address may serve a new one).
    uint64_t serial() const { return __serial; }

    const std::string& title() const { return __title; }
    void setTitle(const std::string& title) { __title = title; }
    // The file it was opened from or last saved to; empty when none.
    const std::string& filePath() const { return __filePath; }
    void setFilePath(const std::string& path);
    // "file://" and the path, "" without one.
    const std::string& url() const { return __url; }
    bool isOpen() const { return !__closed; }

    // Settings of the whole document.
    AIDocumentRulerUnitValue rulerUnits = 2;
    int16_t colorModel = 1;
    AIDocumentSetup setup = {612, 792, 1, 800.0, 0, 0, 0, 0, 0};
    bool modified = false;
    // The paint new paths and new text start with ("AI Path Style Suite").
    AIPathStyle initialPathStyle = defaultPathStyle();
    AIPathStyle initialTextStyle = defaultPathStyle();
    // Neither filled nor stroked, no paint in either colour, stroke width 1, miter limit 4,
    // resolution 800.
    static AIPathStyle defaultPathStyle();
    // The edit commands, synchronisations, redraws and prints asked of the document, in order
    // ("Undo", "Redo", "Cut", "Copy", "Paste", "Sync", "Redraw", "Print <dialog status>").
    std::vector<std::string> commands;

    std::vector<ArtboardRecord>& artboards() { return __artboards; }
    const std::vector<ArtboardRecord>& artboards() const { return __artboards; }
    // The active artboard's index; it follows its artboard when others are inserted or
    // deleted before it.
    int32_t activeArtboard() const { return __activeArtboard; }
    bool setActiveArtboard(int32_t index);
    bool insertArtboard(int32_t index, const ArtboardRecord& artboard);
    // The last artboard cannot be deleted.
    bool deleteArtboard(int32_t index);

    ViewRecord* addView(const AIRealRect& bounds, double zoom = 1.0);
    size_t viewCount() const { return __views.size(); }
    ViewRecord* viewAt(size_t index) const
    {
        return index < __views.size() ? __views[index].get() : nullptr;
    }
    ViewRecord* findView(const void* handle) const;
    ViewRecord* currentView() const { return __currentView; }
    bool setCurrentView(ViewRecord* view);

    // Layers. The top level, topmost first.
    size_t layerCount() const { return __layers.size(); }
    LayerRecord* layerAt(size_t index) const
    {
        return index < __layers.size() ? __layers[index] : nullptr;
    }
    const std::vector<LayerRecord*>& layers() const { return __layers; }
    // The live layer a handle names (at any depth), or null.
    LayerRecord* findLayer(const void* handle) const;
    // Position among its siblings, or -1 for a layer of another document.
    long layerIndex(const LayerRecord* layer) const;
    // A new top-level layer at the position (0 the top, layerCount() the bottom), titled
    // "Layer <n>" with the next number of this document and the next colour of the layer
    // colours; null for a position beyond the bottom. The current layer stays as it was.
    LayerRecord* insertLayer(size_t index);
    // A new layer among the sublayers of parent (null: the top level) at the position.
    LayerRecord* insertLayer(LayerRecord* parent, size_t index);
    // Deletes the layer with its sublayers and art. The last top-level layer cannot be
    // deleted. When the current layer goes, the layer that takes its place among its
    // siblings (or the one above, for the bottom one, or its parent) becomes current.
    bool deleteLayer(LayerRecord* layer);
    LayerRecord* currentLayer() const { return __currentLayer; }
    bool setCurrentLayer(LayerRecord* layer);
    // The siblings list a layer stands in.
    std::vector<LayerRecord*>& siblingsOf(LayerRecord* layer);
    // The next layer of the whole tree in preorder, or null.
    LayerRecord* nextPreorder(LayerRecord* layer) const;
    // The layer becomes a plain group in its parent layer's group (a sublayer without
    // sublayers only); null otherwise.
    ArtRecord* layerToGroup(LayerRecord* layer);
    // A layer group seen as art: the art of its layer; every layer, topmost first, preorder.
    std::vector<LayerRecord*> allLayers() const;

    // Art. Every function refuses (kBadParameterErr) art of another document or art that is
    // gone.
    ArtRecord* findArt(const void* handle) const;
    // Any art this document ever made, alive or not.
    ArtRecord* findArtEver(const void* handle) const;
    ArtRecord* findArtByUUID(const ai::uuid& uuid) const;
    // New art placed by the paint order (see AIArt.h); null with err set on failure.
    ArtRecord* newArt(AIArtType type, AIPaintOrder order, ArtRecord* prep, AIErr& err);
    AIErr disposeArt(ArtRecord* art);
    AIErr reorderArt(ArtRecord* art, AIPaintOrder order, ArtRecord* prep);
    ArtRecord* duplicateArt(ArtRecord* art, AIPaintOrder order, ArtRecord* prep, AIErr& err);
    // Replaces the art in its place by a new group holding a copy of it; the group takes the
    // art's identifier. Null for art that cannot be replaced (a layer group).
    ArtRecord* replaceByGroup(ArtRecord* art);
    // Replaces the art in its place by a new group of paths with the bounds given (the first
    // at the bottom, the last on top); the group takes the art's identifier. Null for art that
    // cannot be replaced.
    ArtRecord* replaceByPaths(ArtRecord* art, const std::vector<AIRealRect>& paths);
    ArtRecord* insertionPoint() const;
    void setInsertionPoint(ArtRecord* art) { __insertionPoint = art; }
    // The art's dictionary (made on first request); one reference held by the art.
    DictionaryRecord* dictionaryOf(ArtRecord* art);
    // A new record for art made outside the tree (edit and result groups, art read from a
    // file); the caller places it.
    ArtRecord* makeArt(AIArtType type);
    // Places a detached art (no parent) by the paint order.
    AIErr place(ArtRecord* art, AIPaintOrder order, ArtRecord* prep);

    // Selection, matching and isolation.
    // Every art of the document that is not a layer group, in document order (layers from
    // the top, art from the topmost, children after their parent).
    std::vector<ArtRecord*> allArt() const;
    ArtRecord* isolatedArt = nullptr;

    // Unique identifiers. The art's identifier, made (with one reference held by the art) when
    // it has none and create is true.
    UIDRecord* uidOf(ArtRecord* art, bool create);
    // A new identifier of the document, without art or name, with one reference for the
    // caller; and an identifier without art given to art that has none (the art takes a
    // reference of its own).
    UIDRecord* newUID();
    void giveUID(ArtRecord* art, UIDRecord* uid);
    UIDRecord* uidNamed(const std::string& name) const;
    // False when another identifier of the document has the name; an empty name removes it.
    bool nameUID(UIDRecord* uid, const std::string& name);
    // Called by the store when an identifier dies.
    void forgetUID(UIDRecord* uid);
    // What the document holds a reference of: its dictionary, every art's dictionary and
    // identifier (sublayers, masks, edit, result and styled copies and resources' art
    // included) and its styles' effect parameters; what these hold in turn is not listed.
    // Nothing once it is closed.
    void heldRecords(std::vector<DictionaryRecord*>& dictionaries,
                     std::vector<UIDRecord*>& uids) const;
    // Marks every dictionary, array and entry the document reaches now (what it holds and what
    // that holds, at any depth) as reached by it (Dictionaries::reachedBy). The document does it
    // itself as it closes, before it gives anything back.
    void noteReach() const;

    // Resources.
    std::vector<std::unique_ptr<ArtStyleRecord>> artStyles;
    ArtStyleRecord* findArtStyle(const void* handle) const;
    ArtStyleRecord* addArtStyle(const std::string& name, int16_t type, int32_t attributes);
    // A new anonymous style made as a copy of the given one (null: an empty style); its
    // effects hold copies of the parameters.
    ArtStyleRecord* copyArtStyle(const ArtStyleRecord* source);
    // A new copy of the art outside the tree, which becomes the art's styled art (the one it
    // had goes).
    ArtRecord* newStyledArt(ArtRecord* art);
    // The art's styled art goes.
    void dropStyledArt(ArtRecord* art);
    std::vector<std::unique_ptr<ResourceRecord>> patterns;
    std::vector<std::unique_ptr<ResourceRecord>> brushPatterns;
    std::vector<std::unique_ptr<ResourceRecord>> symbols;
    std::vector<std::unique_ptr<ResourceRecord>> gradients;
    // A new resource at the end of the list, named "<base> <n>" with the list's next number.
    ResourceRecord* addResource(std::vector<std::unique_ptr<ResourceRecord>>& list,
                                const std::string& base);
    // The resource of the list a handle names, or null.
    ResourceRecord* findResource(const std::vector<std::unique_ptr<ResourceRecord>>& list,
                                 const void* handle) const;
    // Takes the resource out of its list (it stays, dead) and forgets its art.
    void deleteResource(std::vector<std::unique_ptr<ResourceRecord>>& list,
                        ResourceRecord* resource);
    // The stops of a new gradient: white at 0 %, black at 100 %, mid-points 50 %, opaque.
    static std::vector<AIGradientStop> defaultGradientStops();
    // The resource's art becomes a new group holding a copy of the art (the old one goes).
    void setResourceArt(ResourceRecord* resource, const ArtRecord* art);
    // Art made with makeArt that is not wanted after all, with everything inside it.
    void forgetArt(ArtRecord* art) { __forget(art); }
    // The modes of the place requests the document took, oldest first.
    std::vector<int32_t> placeRequestModes;
    // Opacity masks. A new mask with an empty group as its art; a deleted one stays, dead,
    // and its art goes; a copy replaces the target's own mask.
    std::vector<std::unique_ptr<MaskRecord>> masks;
    MaskRecord* addMask(ArtRecord* owner);
    MaskRecord* findMask(const void* handle) const;
    void deleteMask(ArtRecord* owner);
    void copyMask(const MaskRecord* mask, ArtRecord* target);
    AIPatternHandle patternInEdit = nullptr;
    AIPatternHandle symbolInEdit = nullptr;

    // The document's dictionary; null for a document made without a host.
    DictionaryRecord* dictionary() const { return __dictionary; }

    // Gives back everything the document holds (see above); it takes no calls afterwards.
    void close();

private:
    LayerRecord* __newLayer(LayerRecord* parent, size_t index);
    void __forget(ArtRecord* art);
    ArtRecord* __copy(const ArtRecord* source);
    // Puts a new group, filled by fill, in the art's place; the group takes over the art's
    // attributes and identifier, and the art goes. Null for art that cannot be replaced.
    ArtRecord* __replaceByNewGroup(ArtRecord* art, const std::function<void(ArtRecord*)>& fill);
    void __detach(ArtRecord* art);
    // Where new art without a reference goes, and with which order inside it.
    ArtRecord* __defaultContainer() const;

    std::string __title;
    std::string __filePath;
    std::string __url;
    bool __closed = false;
    uint64_t __serial = 0;
    std::vector<ArtboardRecord> __artboards;
    int32_t __activeArtboard = 0;
    std::vector<std::unique_ptr<ViewRecord>> __views;
    ViewRecord* __currentView = nullptr;
    // Every layer and art ever made (dead ones too); the live ones by handle.
    std::vector<std::unique_ptr<LayerRecord>> __layerRecords;
    std::vector<std::unique_ptr<ArtRecord>> __artRecords;
    AddressSet __liveLayers;
    AddressSet __liveArt;
    AddressSet __everArt;
    std::vector<LayerRecord*> __layers;
    LayerRecord* __currentLayer = nullptr;
    ArtRecord* __insertionPoint = nullptr;
    int __layersMade = 0;
    std::map<std::string, UIDRecord*> __uidNames;
    std::unordered_set<UIDRecord*> __uids;
    Dictionaries* __dictionaries = nullptr;
    DictionaryRecord* __dictionary = nullptr;
    std::vector<std::unique_ptr<ResourceRecord>> __deletedResources;
    std::map<const void*, int> __resourcesMade;
};

} // namespace host
} // namespace orv
