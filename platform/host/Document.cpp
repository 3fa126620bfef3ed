/*
 * Holds one document's model: artboards, views, a tree of layers each with its own group art, art
 * records, masks, resources, art styles and unique identifiers. The document owns every record
 * through vectors of unique pointers, and handles are record addresses looked up among the live
 * records, so deleting a layer, art, mask or resource marks it dead and drops it from those
 * lookups rather than freeing it. New art comes from makeArt, gets its place through place, and
 * leaves through __detach and __forget, which walks everything below it and gives its dictionaries
 * and identifiers back to the host's shared store. close runs that walk over all layers and
 * resource art after reporting held dictionaries through noteReach, and the destructor calls close
 * when it has not run.
 */
#include "platform/host/Document.h"

#include "platform/host/Dictionaries.h"
#include "platform/host/Host.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <string>
#include <unordered_set>
#include <utility>

namespace orv
{
namespace host
{

namespace
{
// The colours new layers take in turn: light blue, red, green, blue, yellow, magenta, cyan,
// grey.
const AIRGBColor kLayerColors[] = {{0x4F4F, 0x8080, 0xFFFF}, {0xFFFF, 0x4F4F, 0x4F4F},
                                   {0x4F4F, 0xFFFF, 0x4F4F}, {0x0000, 0x0000, 0xFFFF},
                                   {0xFFFF, 0xFFFF, 0x4F4F}, {0xFFFF, 0x4F4F, 0xFFFF},
                                   {0x4F4F, 0xFFFF, 0xFFFF}, {0x8080, 0x8080, 0x8080}};

// UUIDs of new art: random-looking (version 4) and unique in the process, from a counter.
ai::uuid nextUUID()
{
    // One counter serves every document; each call advances it twice, once for each half of the
    // identifier.
    static uint64_t counter = 0x6f72762d686f7374ULL;
    ai::uuid out;
    for (int half = 0; half < 2; ++half)
    {
        // The fixed step is added before mixing, so the two halves of one call and every later
        // call start from different counter values.
        uint64_t z = (counter += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        z ^= z >> 31;
        // The mixed 64-bit word is copied in host byte order, into bytes 0 to 7 for the first half
        // and 8 to 15 for the second.
        std::memcpy(out.bytes + 8 * half, &z, 8);
    }
    // The high nibble of byte 6 becomes the version number 4: a byte of 0xA7 turns into 0x47.
    out.bytes[6] = static_cast<uint8_t>((out.bytes[6] & 0x0F) | 0x40);
    // The top two bits of byte 8 become binary 10, the usual variant: 0xFF turns into 0xBF and
    // 0x12 into 0x92.
    out.bytes[8] = static_cast<uint8_t>((out.bytes[8] & 0x3F) | 0x80);
    return out;
}

// The types newArt accepts; any other type makes it fail with kBadParameterErr before any art is
// made.
bool validNewType(AIArtType type)
{
    switch (type)
    {
    case kAIArtTypeGroup:
    case kAIArtTypePath:
    case kAIArtTypeCompoundPath:
    case kAIArtTypePlaced:
    case kAIArtTypeRaster:
    case kAIArtTypePluginGroup:
    case kAIArtTypeMesh:
    case kAIArtTypeTextFrame:
    case kAIArtTypeForeign:
    case kAIArtTypeLegacyText:
        return true;
    default:
        return false;
    }
}

bool within(const ArtRecord* art, const ArtRecord* ancestor)
{
    // Climbs by parent, or by owner where there is no parent, so art inside a plugin group's edit
    // or result group counts as within that plugin group. The start counts too: within(x, x) is
    // true, which is how place refuses to put art into itself.
    for (; art != nullptr; art = art->parent != nullptr ? art->parent : art->owner)
        if (art == ancestor)
            return true;
    return false;
}

// Every live art from the roots down, each once: its children, its edit, result and styled
// copies and the art of its mask. visit(art) runs once what lies below the art was taken in,
// so that it may let go of it.
template <class Visit> void forEachArtBelow(std::vector<ArtRecord*> pending, Visit visit)
{
    // An art reached a second time is skipped, so a record linked from two places is visited once
    // and the walk ends even if links loop.
    std::unordered_set<const ArtRecord*> seen;
    while (!pending.empty())
    {
        ArtRecord* art = pending.back();
        pending.pop_back();
        // Null slots, such as the edit art of anything but a plugin group, are skipped, and so is
        // dead art together with everything below it.
        if (art == nullptr || !art->alive || !seen.insert(art).second)
            continue;
        pending.insert(pending.end(), art->children.begin(), art->children.end());
        pending.push_back(art->editArt);
        pending.push_back(art->resultArt);
        pending.push_back(art->styledArt);
        if (art->mask != nullptr)
            pending.push_back(art->mask->art);
        visit(art);
    }
}

// Every effect of the style, each of which may hold a parameter dictionary.
template <class Visit> void forEachEffect(ArtStyleRecord& style, Visit visit)
{
    // Both the pre and post lists are visited first, then for each paint field its live effect
    // followed by its own effect list.
    for (auto* list : {&style.preEffects, &style.postEffects})
        for (const auto& effect : *list)
            visit(*effect);
    for (const auto& field : style.paintFields)
    {
        // The live effect is held by value, so it is visited for every field whether or not it has
        // parameters.
        visit(field->liveEffect);
        for (const auto& effect : field->effects)
            visit(*effect);
    }
}

} // namespace

Document::Document(const std::string& title, bool contents) : __title(title)
{
    static std::atomic<uint64_t> serials{0};
    // Serials come from one process-wide atomic counter, so each document gets a distinct one;
    // noteReach reports under it.
    __serial = ++serials;
    // Without a host instance no dictionary store is taken and no document dictionary is made.
    if (Host* host = Host::instance())
    {
        __dictionaries = &host->dictionaries();
        __dictionary = __dictionaries->newDictionary();
    }
    // With contents false the document stays empty: no artboard, view, layer or art style.
    if (!contents)
        return;
    const AIRealRect page = {0, 792, 612, 0};
    __artboards.push_back(ArtboardRecord{page, AIRealPoint{0, 0}, "Artboard 1"});
    addView(page, 1.0);
    // The layer just made becomes current.
    __currentLayer = insertLayer(0);
    addArtStyle("Default Graphic Style", 1, 0);
}

Document::~Document()
{
    // A document not closed explicitly is closed here, so its dictionaries and identifiers are
    // given back either way.
    if (!__closed)
        close();
}

void Document::setFilePath(const std::string& path)
{
    __filePath = path;
    __url = path.empty() ? std::string() : "file://" + path;
}

void Document::close()
{
    // A second close does nothing, so the destructor after an explicit close releases nothing
    // twice.
    if (__closed)
        return;
    // Must run before __closed is set and the lists are cleared, because heldRecords returns
    // nothing for a closed document.
    noteReach();
    // Forgetting a layer's group walks its whole subtree, sublayer groups included, giving back
    // each art's dictionary and identifier.
    for (LayerRecord* layer : __layers)
        __forget(layer->group);
    for (auto* list : {&patterns, &brushPatterns, &symbols, &gradients})
        for (const auto& resource : *list)
            if (resource->art != nullptr)
                __forget(resource->art);
    // The text side hears of the closing after artGone was sent for each text frame forgotten
    // above.
    if (Host* host = Host::instance())
        host->text().documentClosed(this);
    __closed = true;
    // __layerRecords also holds layers deleted earlier; marking them dead again changes nothing.
    for (const auto& layer : __layerRecords)
        layer->alive = false;
    __liveLayers.clear();
    __layers.clear();
    __currentLayer = nullptr;
    __insertionPoint = nullptr;
    isolatedArt = nullptr;
    // Identifiers still held elsewhere outlive the document without it.
    for (UIDRecord* uid : __uids)
        uid->document = nullptr;
    __uids.clear();
    __uidNames.clear();
    // The styles give back the parameters of their effects.
    const auto giveBack = [this](StyleEffectRecord& effect)
    {
        // The parameters are cleared even with no store, so a later pass cannot release them
        // again.
        if (effect.parameters != nullptr && __dictionaries != nullptr)
            __dictionaries->release(effect.parameters);
        effect.parameters = nullptr;
    };
    for (const auto& style : artStyles)
        forEachEffect(*style, giveBack);
    // Counted as an over-release when a plug-in has given back the document's own reference.
    if (__dictionary != nullptr)
        __dictionaries->release(__dictionary);
    __dictionary = nullptr;
}

bool Document::setActiveArtboard(int32_t index)
{
    // Only the index of an existing artboard is accepted; nothing changes otherwise.
    if (index < 0 || index >= static_cast<int32_t>(__artboards.size()))
        return false;
    __activeArtboard = index;
    return true;
}

bool Document::insertArtboard(int32_t index, const ArtboardRecord& artboard)
{
    // index may equal the count, which appends.
    if (index < 0 || index > static_cast<int32_t>(__artboards.size()))
        return false;
    __artboards.insert(__artboards.begin() + index, artboard);
    // The active index moves with its artboard: active 2 and an insert at 1 make it 3. When the
    // list was empty, the first artboard leaves the active index as it was.
    if (index <= __activeArtboard && __artboards.size() > 1)
        ++__activeArtboard;
    return true;
}

bool Document::deleteArtboard(int32_t index)
{
    // The last remaining artboard cannot be deleted.
    if (index < 0 || index >= static_cast<int32_t>(__artboards.size()) || __artboards.size() == 1)
        return false;
    __artboards.erase(__artboards.begin() + index);
    // Deleting before the active one shifts it down; deleting the active last one moves to the new
    // last, e.g. three artboards, active 2, delete 2 gives active 1. Deleting the active one
    // elsewhere leaves the index naming the artboard that followed it.
    if (index < __activeArtboard || __activeArtboard >= static_cast<int32_t>(__artboards.size()))
        --__activeArtboard;
    return true;
}

ViewRecord* Document::addView(const AIRealRect& bounds, double zoom)
{
    __views.push_back(std::unique_ptr<ViewRecord>(new ViewRecord{this, bounds, zoom}));
    // Only the first view becomes current by itself; later ones wait for setCurrentView.
    if (__currentView == nullptr)
        __currentView = __views.back().get();
    return __views.back().get();
}

ViewRecord* Document::findView(const void* handle) const
{
    for (const auto& view : __views)
        if (view.get() == handle)
            return view.get();
    return nullptr;
}

bool Document::setCurrentView(ViewRecord* view)
{
    // Accepts only a view owned by this document.
    if (findView(view) == nullptr)
        return false;
    __currentView = view;
    return true;
}

// Layers.

LayerRecord* Document::findLayer(const void* handle) const
{
    // The handle is the record's address; membership in __liveLayers decides, so a deleted layer
    // answers null though its record still exists.
    return __liveLayers.count(handle) ? static_cast<LayerRecord*>(const_cast<void*>(handle))
                                      : nullptr;
}

std::vector<LayerRecord*>& Document::siblingsOf(LayerRecord* layer)
{
    // Top-level layers have no parent and sit in __layers.
    return layer->parent != nullptr ? layer->parent->sublayers : __layers;
}

long Document::layerIndex(const LayerRecord* layer) const
{
    if (findLayer(layer) == nullptr)
        return -1;
    const std::vector<LayerRecord*>& siblings =
        const_cast<Document*>(this)->siblingsOf(const_cast<LayerRecord*>(layer));
    auto it = std::find(siblings.begin(), siblings.end(), layer);
    // Index 0 is the first in its sibling list, which place treats as the top; a dead layer
    // answers -1.
    return it == siblings.end() ? -1 : static_cast<long>(it - siblings.begin());
}

LayerRecord* Document::insertLayer(size_t index)
{
    return insertLayer(nullptr, index);
}

LayerRecord* Document::insertLayer(LayerRecord* parent, size_t index)
{
    // Refused for a closed document or for a parent that is not a live layer of this document.
    if (__closed || (parent != nullptr && findLayer(parent) == nullptr))
        return nullptr;
    const std::vector<LayerRecord*>& siblings = parent != nullptr ? parent->sublayers : __layers;
    // index may equal the sibling count, putting the layer last.
    if (index > siblings.size())
        return nullptr;
    return __newLayer(parent, index);
}

LayerRecord* Document::__newLayer(LayerRecord* parent, size_t index)
{
    std::unique_ptr<LayerRecord> owned(new LayerRecord);
    LayerRecord* layer = owned.get();
    layer->document = this;
    const size_t colors = sizeof(kLayerColors) / sizeof(kLayerColors[0]);
    // The colour uses the count before the increment and the title the count after: with
    // __layersMade at 8 the layer gets the first colour again and the title "Layer 9". The count
    // is not lowered when layers go, so titles are not reused.
    layer->options.color = kLayerColors[static_cast<size_t>(__layersMade) % colors];
    layer->options.title = "Layer " + std::to_string(++__layersMade);
    layer->parent = parent;
    __layerRecords.push_back(std::move(owned));
    __liveLayers.insert(layer);

    // A top-level layer's group has no parent art; only a sublayer's group is put into its
    // parent's group.
    layer->group = makeArt(kAIArtTypeGroup);
    layer->group->layer = layer;
    std::vector<LayerRecord*>& siblings = parent != nullptr ? parent->sublayers : __layers;
    if (parent != nullptr)
    {
        // The group goes above the group of the sublayer that will follow it, or to the
        // bottom of the parent's group.
        std::vector<ArtRecord*>& children = parent->group->children;
        auto at = index < siblings.size()
                      ? std::find(children.begin(), children.end(), siblings[index]->group)
                      : children.end();
        children.insert(at, layer->group);
        layer->group->parent = parent->group;
    }
    // The sibling insert comes last because siblings[index] above must still be the layer that
    // will follow the new one.
    siblings.insert(siblings.begin() + static_cast<long>(index), layer);
    return layer;
}

std::vector<LayerRecord*> Document::allLayers() const
{
    std::vector<LayerRecord*> out;
    // Seeded in reverse so pop_back takes the first layer first, and sublayers are pushed the same
    // way: layers A (with A1 and A2) and B come out as A, A1, A2, B.
    std::vector<LayerRecord*> pending(__layers.rbegin(), __layers.rend());
    while (!pending.empty())
    {
        LayerRecord* next = pending.back();
        pending.pop_back();
        out.push_back(next);
        for (auto it = next->sublayers.rbegin(); it != next->sublayers.rend(); ++it)
            pending.push_back(*it);
    }
    return out;
}

// The same order as allLayers, one step at a time: the first sublayer if any, else the next
// sibling of the layer or of its nearest ancestor that has one; null after the last.
LayerRecord* Document::nextPreorder(LayerRecord* layer) const
{
    if (!layer->sublayers.empty())
        return layer->sublayers.front();
    for (LayerRecord* at = layer; at != nullptr; at = at->parent)
    {
        const std::vector<LayerRecord*>& siblings = const_cast<Document*>(this)->siblingsOf(at);
        auto it = std::find(siblings.begin(), siblings.end(), at);
        if (it != siblings.end() && it + 1 != siblings.end())
            return *(it + 1);
    }
    return nullptr;
}

bool Document::deleteLayer(LayerRecord* layer)
{
    // The only top-level layer cannot go; a sublayer can, even its parent's last one.
    if (findLayer(layer) == nullptr || (layer->parent == nullptr && __layers.size() == 1))
        return false;
    std::vector<LayerRecord*>& siblings = siblingsOf(layer);
    const size_t at =
        static_cast<size_t>(std::find(siblings.begin(), siblings.end(), layer) - siblings.begin());
    bool currentInside = false;
    // True when the current layer is the deleted one or any of its sublayers at any depth.
    for (LayerRecord* l = __currentLayer; l != nullptr; l = l->parent)
        currentInside = currentInside || l == layer;

    std::vector<LayerRecord*> gone{layer};
    // The index loop keeps running while the vector grows, collecting sublayers breadth-first; an
    // iterator loop would be invalidated by the inserts.
    for (size_t i = 0; i < gone.size(); ++i)
        gone.insert(gone.end(), gone[i]->sublayers.begin(), gone[i]->sublayers.end());
    // Detached first so the parent's group no longer lists it; forgetting then reaches every
    // sublayer group, since each lies below this group.
    __detach(layer->group);
    __forget(layer->group);
    for (LayerRecord* dead : gone)
    {
        dead->alive = false;
        __liveLayers.erase(dead);
    }
    siblings.erase(siblings.begin() + static_cast<long>(at));
    if (currentInside)
    {
        // The new current layer is the one that moved into the deleted slot, else the one before
        // it: deleting index 2 of 3 picks index 1. With no siblings left it falls back to the
        // parent.
        if (!siblings.empty())
            __currentLayer = siblings[at < siblings.size() ? at : at - 1];
        else
            __currentLayer = layer->parent;
    }
    return true;
}

ArtRecord* Document::layerToGroup(LayerRecord* layer)
{
    // Only a sublayer without sublayers of its own can become a group.
    if (findLayer(layer) == nullptr || layer->parent == nullptr || !layer->sublayers.empty())
        return nullptr;
    std::vector<LayerRecord*>& siblings = layer->parent->sublayers;
    const size_t at =
        static_cast<size_t>(std::find(siblings.begin(), siblings.end(), layer) - siblings.begin());
    siblings.erase(siblings.begin() + static_cast<long>(at));
    // The group stays where it is in the parent's group, now plain art with no layer, while the
    // layer record goes dead.
    ArtRecord* group = layer->group;
    group->layer = nullptr;
    layer->group = nullptr;
    layer->alive = false;
    __liveLayers.erase(layer);
    if (__currentLayer == layer)
        __currentLayer =
            !siblings.empty() ? siblings[at < siblings.size() ? at : at - 1] : layer->parent;
    return group;
}

bool Document::setCurrentLayer(LayerRecord* layer)
{
    if (findLayer(layer) == nullptr)
        return false;
    __currentLayer = layer;
    return true;
}

// Art.

ArtRecord* Document::findArt(const void* handle) const
{
    // Only art not yet forgotten is found.
    return __liveArt.count(handle) ? static_cast<ArtRecord*>(const_cast<void*>(handle)) : nullptr;
}

ArtRecord* Document::findArtEver(const void* handle) const
{
    // Also answers for art already forgotten, since __forget leaves __everArt alone.
    return __everArt.count(handle) ? static_cast<ArtRecord*>(const_cast<void*>(handle)) : nullptr;
}

ArtRecord* Document::findArtByUUID(const ai::uuid& uuid) const
{
    // A linear scan over live art; forgotten art with the same bytes is not matched.
    for (const void* handle : __liveArt)
    {
        const ArtRecord* art = static_cast<const ArtRecord*>(handle);
        if (std::memcmp(art->uuid.bytes, uuid.bytes, sizeof(uuid.bytes)) == 0)
            return const_cast<ArtRecord*>(art);
    }
    return nullptr;
}

AIPathStyle Document::defaultPathStyle()
{
    // Starts from all-zero fields, so everything not set below is zero.
    AIPathStyle style = {};
    style.fill.color.kind = kNoneColor;
    style.stroke.color.kind = kNoneColor;
    style.stroke.width = 1;
    style.stroke.miterLimit = 4;
    style.resolution = 800;
    return style;
}

ArtRecord* Document::makeArt(AIArtType type)
{
    std::unique_ptr<ArtRecord> owned(new ArtRecord);
    ArtRecord* art = owned.get();
    art->document = this;
    art->type = type;
    // Its fill and stroke switches are hasFill and hasStroke, off for new art.
    art->pathStyle = initialPathStyle;
    art->uuid = nextUUID();
    __artRecords.push_back(std::move(owned));
    // The new art is live but has no parent; callers place it or link it in themselves.
    __liveArt.insert(art);
    __everArt.insert(art);
    // A plugin group gets its own edit and result groups, linked through owner rather than parent,
    // so they are not among its children.
    if (type == kAIArtTypePluginGroup)
    {
        art->editArt = makeArt(kAIArtTypeGroup);
        art->editArt->owner = art;
        art->resultArt = makeArt(kAIArtTypeGroup);
        art->resultArt->owner = art;
    }
    return art;
}

ArtRecord* Document::insertionPoint() const
{
    // A stored insertion point counts only while its art is still live.
    return __insertionPoint != nullptr && findArt(__insertionPoint) != nullptr ? __insertionPoint
                                                                               : nullptr;
}

ArtRecord* Document::__defaultContainer() const
{
    ArtRecord* point = insertionPoint();
    // The insertion point is used when it can hold art, as a container or a layer's group;
    // otherwise the current layer's group, or null when there is no current layer.
    if (point != nullptr && (point->isContainer() || point->layer != nullptr))
        return point;
    return __currentLayer != nullptr ? __currentLayer->group : nullptr;
}

AIErr Document::place(ArtRecord* art, AIPaintOrder order, ArtRecord* prep)
{
    if (order < kPlaceAbove || order > kPlaceBelowAll)
        return kBadParameterErr;
    ArtRecord* container = nullptr;
    long index = 0;
    // These two orders ignore prep.
    if (order == kPlaceAboveAll || order == kPlaceBelowAll)
    {
        // The top of the topmost layer, or the bottom of the bottommost one.
        if (__layers.empty())
            return kBadParameterErr;
        // front() is the topmost layer, and index 0 of a group is its top.
        container = order == kPlaceAboveAll ? __layers.front()->group : __layers.back()->group;
        index = order == kPlaceAboveAll ? 0 : static_cast<long>(container->children.size());
    }
    else if (prep == nullptr)
    {
        container = __defaultContainer();
        if (container == nullptr)
            return kBadParameterErr;
        // Without prep, kPlaceAbove and kPlaceInsideOnTop go to the top of the default container
        // and every other order to its bottom.
        const bool top = order == kPlaceAbove || order == kPlaceInsideOnTop;
        index = top ? 0 : static_cast<long>(container->children.size());
    }
    else if (order == kPlaceInsideOnTop || order == kPlaceInsideOnBottom)
    {
        // Placing inside needs prep to be a container or a layer's group.
        if (!prep->isContainer() && prep->layer == nullptr)
            return kBadParameterErr;
        container = prep;
        index = order == kPlaceInsideOnTop ? 0 : static_cast<long>(container->children.size());
    }
    else
    {
        container = prep->parent;
        if (container == nullptr)
            return kBadParameterErr;
        // For prep at index 2, kPlaceAbove inserts at 2 and pushes prep to 3, while kPlaceBelow
        // inserts at 3.
        index = prep->index() + (order == kPlaceBelow ? 1 : 0);
    }
    // Refuses a container that is the art itself or lies below it. The art must already be without
    // a parent, since place does not detach it.
    if (within(container, art))
        return kBadParameterErr;
    container->children.insert(container->children.begin() + index, art);
    art->parent = container;
    return kNoErr;
}

void Document::__detach(ArtRecord* art)
{
    // Unparented art is left as is; otherwise every occurrence in the parent's children goes.
    if (art->parent == nullptr)
        return;
    std::vector<ArtRecord*>& siblings = art->parent->children;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), art), siblings.end());
    art->parent = nullptr;
}

void Document::__forget(ArtRecord* root)
{
    // The root is not taken out of its parent here; callers that need that call __detach first.
    // Records stay allocated, so stale handles fail findArt instead of dangling.
    const auto letGo = [this](ArtRecord* art)
    {
        // Cleared after the walk queued it, so the styled copy is forgotten in the same walk.
        art->styledArt = nullptr;
        if (MaskRecord* mask = art->mask)
        {
            // The mask goes with its art.
            mask->art = nullptr;
            mask->alive = false;
            art->mask = nullptr;
        }
        if (art->type == kAIArtTypeTextFrame)
            if (Host* host = Host::instance())
                host->text().artGone(art);
        art->alive = false;
        __liveArt.erase(art);
        if (art == isolatedArt)
            isolatedArt = nullptr;
        if (art->dictionary != nullptr)
            __dictionaries->release(art->dictionary);
        art->dictionary = nullptr;
        if (UIDRecord* uid = art->uid)
        {
            // The identifier is unlinked from the art before its reference is given back.
            uid->art = nullptr;
            art->uid = nullptr;
            __dictionaries->release(uid);
        }
    };
    forEachArtBelow({root}, letGo);
}

ArtRecord* Document::newArt(AIArtType type, AIPaintOrder order, ArtRecord* prep, AIErr& err)
{
    err = __closed || !validNewType(type) ? kBadParameterErr : kNoErr;
    if (err != kNoErr)
        return nullptr;
    ArtRecord* art = makeArt(type);
    err = place(art, order, prep);
    if (err != kNoErr)
    {
        // Art that could not be placed is forgotten so it does not stay live without a parent.
        __forget(art);
        return nullptr;
    }
    return art;
}

AIErr Document::disposeArt(ArtRecord* art)
{
    // Layer groups, a plugin group's edit and result groups and definition art cannot be disposed
    // on their own.
    if (findArt(art) == nullptr || art->layer != nullptr || art->owner != nullptr ||
        art->definition)
        return kBadParameterErr;
    __detach(art);
    __forget(art);
    return kNoErr;
}

AIErr Document::reorderArt(ArtRecord* art, AIPaintOrder order, ArtRecord* prep)
{
    // prep inside the art is refused before anything moves, since the art cannot be placed next to
    // its own descendant.
    if (findArt(art) == nullptr || art->layer != nullptr || art->owner != nullptr ||
        art->definition || (prep != nullptr && within(prep, art)))
        return kBadParameterErr;
    ArtRecord* oldParent = art->parent;
    // The old place is taken before detaching so a failed place can put the art back at the same
    // index.
    const long oldIndex = art->index();
    __detach(art);
    const AIErr err = place(art, order, prep);
    // Art that had no parent stays unparented when placing fails.
    if (err != kNoErr && oldParent != nullptr)
    {
        oldParent->children.insert(oldParent->children.begin() + oldIndex, art);
        art->parent = oldParent;
    }
    return err;
}

ArtRecord* Document::__copy(const ArtRecord* source)
{
    ArtRecord* copy = makeArt(source->type);
    // The fresh identity and the edit and result groups that makeArt made are kept aside, since
    // the whole-record assignment below overwrites them.
    const ai::uuid uuid = copy->uuid;
    ArtRecord* editArt = copy->editArt;
    ArtRecord* resultArt = copy->resultArt;
    // Everything but the place in the tree, the children, the identity and what is held.
    ArtRecord* keepParent = copy->parent;
    *copy = *source;
    copy->parent = keepParent;
    copy->children.clear();
    copy->uuid = uuid;
    // The copy gets no identifier; identifiers are not duplicated.
    copy->uid = nullptr;
    copy->dictionary = nullptr;
    copy->alive = true;
    copy->owner = nullptr;
    copy->layer = nullptr;
    copy->editArt = editArt;
    copy->resultArt = resultArt;
    copy->styledArt = nullptr;
    // Cleared before copyMask, whose deleteMask would otherwise mark the source's mask dead.
    copy->mask = nullptr;
    if (source->mask != nullptr)
        copyMask(source->mask, copy);
    // The copy gets its own duplicate of the dictionary from the store rather than sharing the
    // source's.
    if (source->dictionary != nullptr)
        copy->dictionary = __dictionaries->copy(source->dictionary);
    // Children are copied depth first by recursion, each a fresh art with its own UUID.
    for (const ArtRecord* child : source->children)
    {
        ArtRecord* inner = __copy(child);
        inner->parent = copy;
        copy->children.push_back(inner);
    }
    for (ArtRecord** pair : {&copy->editArt, &copy->resultArt})
    {
        const ArtRecord* from = pair == &copy->editArt ? source->editArt : source->resultArt;
        // The children of the source's edit and result groups go into the copy's own new groups;
        // this needs both the copy's group and the source's.
        if (*pair != nullptr && from != nullptr)
            for (const ArtRecord* child : from->children)
            {
                ArtRecord* inner = __copy(child);
                inner->parent = *pair;
                (*pair)->children.push_back(inner);
            }
    }
    // The text side learns the pairing of source and copy.
    if (source->type == kAIArtTypeTextFrame)
        if (Host* host = Host::instance())
            host->text().artCopied(source, copy);
    return copy;
}

ResourceRecord* Document::addResource(std::vector<std::unique_ptr<ResourceRecord>>& list,
                                      const std::string& base)
{
    // Numbers are counted per list, keyed by the list's address, and never go down, so a list that
    // has made three resources names the next one 4 even after deletions.
    const int number = ++__resourcesMade[&list];
    list.push_back(std::make_unique<ResourceRecord>());
    ResourceRecord* made = list.back().get();
    made->document = this;
    made->name = base + " " + std::to_string(number);
    return made;
}

ResourceRecord* Document::findResource(const std::vector<std::unique_ptr<ResourceRecord>>& list,
                                       const void* handle) const
{
    // Deleted resources are no longer in the list, so their handles answer null.
    for (const auto& resource : list)
        if (resource.get() == handle)
            return resource.get();
    return nullptr;
}

void Document::deleteResource(std::vector<std::unique_ptr<ResourceRecord>>& list,
                              ResourceRecord* resource)
{
    for (auto it = list.begin(); it != list.end(); ++it)
        if (it->get() == resource)
        {
            if (resource->art != nullptr)
                __forget(resource->art);
            resource->art = nullptr;
            resource->alive = false;
            // Edit handles naming this resource are cleared so they cannot point at a deleted
            // record.
            if (patternInEdit == reinterpret_cast<AIPatternHandle>(resource))
                patternInEdit = nullptr;
            if (symbolInEdit == reinterpret_cast<AIPatternHandle>(resource))
                symbolInEdit = nullptr;
            // The record is kept in __deletedResources rather than freed, so pointers to it still
            // reach valid memory.
            __deletedResources.push_back(std::move(*it));
            list.erase(it);
            return;
        }
}

std::vector<AIGradientStop> Document::defaultGradientStops()
{
    // Two opaque gray stops at ramp points 0 and 100, both with midpoint 50; only the gray value
    // differs, 0 then 1.
    AIGradientStop white = {};
    white.midPoint = 50;
    white.rampPoint = 0;
    white.color.kind = kGrayColor;
    white.color.c.g.gray = 0;
    white.opacity = 1;
    AIGradientStop black = white;
    black.rampPoint = 100;
    black.color.c.g.gray = 1;
    return {white, black};
}

void Document::setResourceArt(ResourceRecord* resource, const ArtRecord* art)
{
    ArtRecord* group = makeArt(kAIArtTypeGroup);
    // Marked as a definition, so disposeArt, reorderArt and duplicateArt refuse the group.
    group->definition = true;
    // The copy is made before the old definition is forgotten, so art lying inside that definition
    // is still live while it is copied.
    ArtRecord* copy = __copy(art);
    copy->parent = group;
    group->children.push_back(copy);
    if (resource->art != nullptr)
        __forget(resource->art);
    resource->art = group;
}

MaskRecord* Document::addMask(ArtRecord* owner)
{
    std::unique_ptr<MaskRecord> mask(new MaskRecord);
    mask->owner = owner;
    // The mask art is a definition group outside the layer tree, reached only through the mask.
    mask->art = makeArt(kAIArtTypeGroup);
    mask->art->definition = true;
    // Any mask the owner already had is replaced without being deleted; copyMask deletes it first.
    owner->mask = mask.get();
    masks.push_back(std::move(mask));
    return owner->mask;
}

MaskRecord* Document::findMask(const void* handle) const
{
    // Dead masks are skipped, so a deleted mask's handle answers null.
    for (const std::unique_ptr<MaskRecord>& mask : masks)
        if (mask->alive && mask->handle() == handle)
            return mask.get();
    return nullptr;
}

void Document::deleteMask(ArtRecord* owner)
{
    MaskRecord* mask = owner->mask;
    if (mask == nullptr)
        return;
    owner->mask = nullptr;
    // The record stays in masks, marked dead, while its art is forgotten.
    mask->alive = false;
    if (mask->art != nullptr)
        __forget(mask->art);
    mask->art = nullptr;
}

void Document::copyMask(const MaskRecord* mask, ArtRecord* target)
{
    deleteMask(target);
    MaskRecord* copy = addMask(target);
    copy->linked = mask->linked;
    copy->disabled = mask->disabled;
    copy->inverted = mask->inverted;
    copy->clipping = mask->clipping;
    for (const ArtRecord* child : mask->art->children)
    {
        ArtRecord* inner = __copy(child);
        inner->parent = copy->art;
        copy->art->children.push_back(inner);
    }
}

ArtRecord* Document::duplicateArt(ArtRecord* art, AIPaintOrder order, ArtRecord* prep, AIErr& err)
{
    // The same art is refused as in disposeArt.
    err =
        findArt(art) == nullptr || art->layer != nullptr || art->owner != nullptr || art->definition
            ? kBadParameterErr
            : kNoErr;
    if (err != kNoErr)
        return nullptr;
    ArtRecord* copy = __copy(art);
    err = place(copy, order, prep);
    if (err != kNoErr)
    {
        // A copy that cannot be placed is forgotten.
        __forget(copy);
        return nullptr;
    }
    return copy;
}

ArtRecord* Document::replaceByGroup(ArtRecord* art)
{
    return __replaceByNewGroup(art,
                               [this, art](ArtRecord* group)
                               {
                                   ArtRecord* copy = __copy(art);
                                   // The copy inside the group loses its style.
                                   copy->style = nullptr;
                                   copy->parent = group;
                                   group->children.push_back(copy);
                               });
}

ArtRecord* Document::replaceByPaths(ArtRecord* art, const std::vector<AIRealRect>& paths)
{
    return __replaceByNewGroup(art,
                               [this, &paths](ArtRecord* group)
                               {
                                   for (const AIRealRect& bounds : paths)
                                   {
                                       ArtRecord* path = makeArt(kAIArtTypePath);
                                       path->bounds = bounds;
                                       path->hasFill = true;
                                       path->parent = group;
                                       // Each path goes to the front, so the last rectangle ends
                                       // on top: rectangles r1, r2 give children r2, r1.
                                       group->children.insert(group->children.begin(), path);
                                   }
                               });
}

ArtRecord* Document::__replaceByNewGroup(ArtRecord* art,
                                         const std::function<void(ArtRecord*)>& fill)
{
    // Needs live art with a parent that is neither a layer group nor an edit or result group.
    if (findArt(art) == nullptr || art->layer != nullptr || art->owner != nullptr ||
        art->parent == nullptr)
        return nullptr;
    ArtRecord* group = makeArt(kAIArtTypeGroup);
    // The group goes just above the art in the same parent before fill runs.
    place(group, kPlaceAbove, art);
    fill(group);
    group->attributes = art->attributes;
    // The identifier moves to the group, so it now names the group.
    group->uid = art->uid;
    if (group->uid != nullptr)
        group->uid->art = group;
    // Cleared first so disposing the art does not give back the identifier the group now holds.
    art->uid = nullptr;
    disposeArt(art);
    return group;
}

DictionaryRecord* Document::dictionaryOf(ArtRecord* art)
{
    // Made on first use; with no store it stays null.
    if (art->dictionary == nullptr && __dictionaries != nullptr)
        art->dictionary = __dictionaries->newDictionary();
    return art->dictionary;
}

std::vector<ArtRecord*> Document::allArt() const
{
    std::vector<ArtRecord*> out;
    for (LayerRecord* layer : __layers)
        art::preorder(layer->group,
                      [&out](ArtRecord* art)
                      {
                          // Layer groups, sublayer ones included, are left out; everything else
                          // the walk reaches is listed.
                          if (art->layer == nullptr)
                              out.push_back(art);
                          return true;
                      });
    return out;
}

void Document::heldRecords(std::vector<DictionaryRecord*>& dictionaries,
                           std::vector<UIDRecord*>& uids) const
{
    // A closed document holds nothing.
    if (__closed)
        return;
    if (__dictionary != nullptr)
        dictionaries.push_back(__dictionary);
    // The same art and effects as close() lets go of.
    std::vector<ArtRecord*> roots;
    for (LayerRecord* layer : __layers)
        roots.push_back(layer->group);
    for (auto* list : {&patterns, &brushPatterns, &symbols, &gradients})
        for (const auto& resource : *list)
            roots.push_back(resource->art);
    const auto held = [&dictionaries, &uids](ArtRecord* art)
    {
        if (art->dictionary != nullptr)
            dictionaries.push_back(art->dictionary);
        if (art->uid != nullptr)
            uids.push_back(art->uid);
    };
    forEachArtBelow(std::move(roots), held);
    const auto parameters = [&dictionaries](const StyleEffectRecord& effect)
    {
        if (effect.parameters != nullptr)
            dictionaries.push_back(effect.parameters);
    };
    for (const auto& style : artStyles)
        forEachEffect(*style, parameters);
}

void Document::noteReach() const
{
    if (__closed || __dictionaries == nullptr)
        return;
    std::vector<DictionaryRecord*> dictionaries;
    std::vector<UIDRecord*> uids;
    heldRecords(dictionaries, uids);
    // Only the dictionaries are reported, under this document's serial.
    __dictionaries->noteReached(__serial, dictionaries);
}

// Unique identifiers.

UIDRecord* Document::uidOf(ArtRecord* art, bool create)
{
    // An existing identifier is answered as is; a new one is made only when create is set and a
    // store exists.
    if (art->uid != nullptr || !create || __dictionaries == nullptr)
        return art->uid;
    art->uid = newUID();
    art->uid->art = art;
    return art->uid;
}

UIDRecord* Document::newUID()
{
    UIDRecord* uid = __dictionaries->newUID(this);
    // Listed in __uids so close can unlink it from the document.
    __uids.insert(uid);
    return uid;
}

void Document::giveUID(ArtRecord* art, UIDRecord* uid)
{
    // The art holds its own reference, which __forget gives back.
    __dictionaries->retain(uid);
    art->uid = uid;
    uid->art = art;
}

UIDRecord* Document::uidNamed(const std::string& name) const
{
    auto it = __uidNames.find(name);
    return it == __uidNames.end() ? nullptr : it->second;
}

bool Document::nameUID(UIDRecord* uid, const std::string& name)
{
    UIDRecord* holder = uidNamed(name);
    // A name another identifier holds is refused; an empty name is always allowed and only clears
    // the old one.
    if (!name.empty() && holder != nullptr && holder != uid)
        return false;
    auto it = __uidNames.find(uid->name);
    // The old name is dropped only while it still maps to this identifier; renaming from "a" to
    // "b" frees "a" for others.
    if (it != __uidNames.end() && it->second == uid)
        __uidNames.erase(it);
    uid->name = name;
    if (!name.empty())
        __uidNames[name] = uid;
    return true;
}

void Document::forgetUID(UIDRecord* uid)
{
    __uids.erase(uid);
    // As in nameUID, the name entry goes only if it maps to this identifier.
    auto it = __uidNames.find(uid->name);
    if (it != __uidNames.end() && it->second == uid)
        __uidNames.erase(it);
}

// Resources.

ArtStyleRecord* Document::findArtStyle(const void* handle) const
{
    for (const auto& style : artStyles)
        if (style.get() == handle)
            return style.get();
    return nullptr;
}

ArtStyleRecord* Document::addArtStyle(const std::string& name, int16_t type, int32_t attributes)
{
    artStyles.push_back(std::unique_ptr<ArtStyleRecord>(new ArtStyleRecord()));
    artStyles.back()->document = this;
    artStyles.back()->name = name;
    artStyles.back()->type = type;
    artStyles.back()->attributes = attributes;
    return artStyles.back().get();
}

ArtStyleRecord* Document::copyArtStyle(const ArtStyleRecord* source)
{
    // The copy is an unnamed, anonymous style; a null source gives a fresh one with type 1 and
    // attributes 0.
    ArtStyleRecord* made = addArtStyle(std::string(), 1, 0);
    made->anonymous = true;
    if (source == nullptr)
        return made;
    made->type = source->type;
    made->attributes = source->attributes;
    made->blend = source->blend;
    made->focusFill = source->focusFill;
    made->focusStroke = source->focusStroke;
    made->visible = source->visible;
    made->parseable = source->parseable;
    const auto copied = [this](const StyleEffectRecord& effect)
    {
        StyleEffectRecord copy = effect;
        // Each parameter dictionary is duplicated, so both styles give back their own in close.
        if (effect.parameters != nullptr && __dictionaries != nullptr)
            copy.parameters = __dictionaries->copy(effect.parameters);
        return copy;
    };
    const auto copyList = [&](const std::vector<std::unique_ptr<StyleEffectRecord>>& from,
                              std::vector<std::unique_ptr<StyleEffectRecord>>& to)
    {
        for (const auto& effect : from)
            to.push_back(std::make_unique<StyleEffectRecord>(copied(*effect)));
    };
    copyList(source->preEffects, made->preEffects);
    copyList(source->postEffects, made->postEffects);
    for (const auto& field : source->paintFields)
    {
        auto copy = std::make_unique<PaintFieldRecord>();
        copy->fill = field->fill;
        copy->fillStyle = field->fillStyle;
        copy->strokeStyle = field->strokeStyle;
        copy->paintData = field->paintData;
        copy->colorPosition = field->colorPosition;
        copy->evenOdd = field->evenOdd;
        copy->visible = field->visible;
        copy->liveEffect = copied(field->liveEffect);
        copyList(field->effects, copy->effects);
        copy->blend = field->blend;
        made->paintFields.push_back(std::move(copy));
    }
    return made;
}

ArtRecord* Document::newStyledArt(ArtRecord* art)
{
    // Any earlier styled copy is forgotten first.
    dropStyledArt(art);
    ArtRecord* copy = __copy(art);
    // The styled copy sits outside the tree, without a style, held by the art through styledArt
    // and linked back through owner.
    copy->parent = nullptr;
    copy->owner = art;
    copy->style = nullptr;
    art->styledArt = copy;
    return copy;
}

void Document::dropStyledArt(ArtRecord* art)
{
    if (art->styledArt != nullptr)
        __forget(art->styledArt);
    art->styledArt = nullptr;
}

} // namespace host
} // namespace orv
