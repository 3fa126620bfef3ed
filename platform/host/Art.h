// A piece of art of a document, and what the host computes from art: bounds and transforms.
//
// Art forms a tree: a layer's group art holds the layer's contents (its sublayers' groups
// among them); groups, compound paths and layer groups hold children, listed from the topmost
// (the first) to the bottommost. Plug-in group art keeps an edit group and a result group of
// its own, outside the tree (their owner is the plug-in art). Leaf art has geometry of its own:
// a rectangle in artwork coordinates (vertical axis up) and a stroke width.
//
// A record that is gone (disposed, or its document closed) is kept, dead, until the host
// goes, so that its handle is never handed out again.
#pragma once

#include "platform/sdk/AIArtStyleParser.h"
#include "platform/sdk/AIArtTypes.h"
#include "platform/sdk/AIGradient.h"
#include "platform/sdk/AIMask.h"
#include "platform/sdk/AIMesh.h"
#include "platform/sdk/AIPathStyle.h"
#include "platform/sdk/AIRaster.h"
#include "platform/sdk/AIUnicodeString.h"

#include <cfloat>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace orv
{
namespace host
{

class Document;
struct ArtRecord;
struct LayerRecord;
struct MaskRecord;
struct DictionaryRecord;
struct UIDRecord;

// An effect a style applies: the live effect of that name (whichever plug-in registered it;
// none while no effect has the name), its parameters (one reference held, or none) and
// whether it shows.
struct StyleEffectRecord
{
    std::string effect;
    DictionaryRecord* parameters = nullptr;
    bool visible = true;
};

// The blend of a whole style or of one paint field: default or not, shown or not.
struct StyleBlendRecord
{
    bool isDefault = true;
    bool visible = true;
};

// A fill or a stroke of a style, with its paint, its paint data (the largest double where
// unset), its own live effect and parameters, its effects and its blend.
struct PaintFieldRecord
{
    bool fill = true;
    AIFillStyle fillStyle = {};
    AIStrokeStyle strokeStyle = {};
    AIArtStylePaintData paintData = {{DBL_MAX, DBL_MAX}, DBL_MAX, DBL_MAX,
                                     {DBL_MAX, DBL_MAX}, DBL_MAX, DBL_MAX};
    int32_t colorPosition = 0;
    bool evenOdd = false;
    bool visible = true;
    StyleEffectRecord liveEffect;
    std::vector<std::unique_ptr<StyleEffectRecord>> effects;
    StyleBlendRecord blend;
};

// An art style of a document ("AI Art Style Suite", parsed by "AI Art Style Parser Suite").
struct ArtStyleRecord
{
    Document* document;
    std::string name;
    bool anonymous = false;
    int16_t type = 1;
    int32_t attributes = 0;
    // What it is made of: paint fields in painting order, effects before and after them,
    // the blend of the whole, the focus fill and stroke (indexes of paint fields, -1 none).
    std::vector<std::unique_ptr<PaintFieldRecord>> paintFields;
    std::vector<std::unique_ptr<StyleEffectRecord>> preEffects;
    std::vector<std::unique_ptr<StyleEffectRecord>> postEffects;
    StyleBlendRecord blend;
    int32_t focusFill = -1;
    int32_t focusStroke = -1;
    bool visible = true;
    // False for a style the parser cannot hand out in parts (its check answers no).
    bool parseable = true;

    AIArtStyleHandle handle() const
    {
        return reinterpret_cast<AIArtStyleHandle>(const_cast<ArtStyleRecord*>(this));
    }
};

// A pattern, a brush pattern, a symbol definition or a gradient of a document. A deleted one
// stays, dead, with its document, so that its handle is never handed out again.
struct ResourceRecord
{
    Document* document;
    std::string name;
    bool alive = true;
    // Patterns, brush patterns and symbols: the art they are made of, a group outside the
    // layers (no parent, no layer) holding a copy of the art given; null for none. It goes with
    // the resource.
    ArtRecord* art = nullptr;
    // Symbols: the registration point, a pin point 1 to 9.
    int16_t registrationPoint = 5;
    // Gradients: 0 linear, 1 radial, and the stops in ramp order.
    int16_t gradientType = 0;
    std::vector<AIGradientStop> stops;
};

struct ArtRecord
{
    Document* document = nullptr;
    bool alive = true;
    AIArtType type = kAIArtTypeGroup;
    ArtRecord* parent = nullptr;
    std::vector<ArtRecord*> children; // topmost first
    // Set on the group art of a layer.
    LayerRecord* layer = nullptr;
    AIArtUserAttr attributes = 0;
    // Leaf art: its own rectangle (artwork coordinates) and stroke.
    AIRealRect bounds = {0, 0, 0, 0};
    AIReal strokeWidth = 0;
    bool hasFill = false;
    bool hasStroke = false;
    // Groups: whether the group clips to its masks.
    bool clipped = false;
    int32_t blendMode = 0;
    AIReal opacity = 1.0;
    int32_t knockout = 0;
    ArtStyleRecord* style = nullptr;
    // Made on first request; one reference held by the art.
    DictionaryRecord* dictionary = nullptr;
    ai::uuid uuid = {};
    // Made on request; one reference held by the art.
    UIDRecord* uid = nullptr;
    bool modified = false;
    bool centerPointVisible = true;
    // Placed art: how often its link was updated.
    int32_t linkUpdates = 0;
    // Art whose style runs live effects: the art they made of it, a copy outside the tree
    // (its owner is this art) that goes with it; null until an effect ran.
    ArtRecord* styledArt = nullptr;
    // Plug-in group art.
    ArtRecord* editArt = nullptr;
    ArtRecord* resultArt = nullptr;
    ArtRecord* owner = nullptr; // on an edit or result group: its plug-in art
    AIPluginGroupHandle pluginGroup = nullptr;
    bool canBeClipMask = false;
    // The group that holds a resource's art (see ResourceRecord): it cannot be disposed of,
    // moved or duplicated, and goes with its resource.
    bool definition = false;
    bool dirty = false;
    bool silent = false;
    // Symbol instances.
    AIPatternHandle symbol = nullptr;
    // Paths: where the stroke lies (0 centre, 1 inside, 2 outside); the segment points
    // (artwork coordinates, vertical axis up) with their selection codes; closed and guide.
    // A path with points takes its bounds from its curve rather than from the rectangle above.
    int32_t strokeAlignment = 0;
    std::vector<AIPathSegment> segments;
    std::vector<int16_t> segmentSelection;
    bool closed = false;
    bool guide = false;
    // Paths: their paint. Its fill and stroke switches and stroke width are hasFill,
    // hasStroke and strokeWidth above, which the path style suite reads and writes with it.
    AIPathStyle pathStyle = {};
    // Placed and raster art: the file (empty: none), the matrix that places the contents and
    // the bounds of the contents (artwork coordinates).
    std::string filePath;
    AIRealMatrix placement = {1, 0, 0, 1, 0, 0};
    AIRealRect placedBounds = {0, 0, 0, 0};
    // Placed art: 0 a linked file, 1 an embedded one; how the contents fit the bounds (method
    // 0 to 4, alignment 0 to 8, clipping).
    int16_t placedType = 0;
    int32_t placeMethod = 0;
    int32_t placeAlignment = 4;
    bool placeClip = false;
    // Raster art: the image, overprinting, and a colourised one-channel image.
    AIRasterRecord raster = {0, {0, 0, 0, 0}, 0, 0, 8, -1};
    bool overprint = false;
    bool colorized = false;
    bool additiveColorization = false;
    // Mesh art: a new mesh is polar until made cartesian with its patch counts.
    AIMeshKind meshKind = kAIPolarMesh;
    int32_t meshColumns = 0;
    int32_t meshRows = 0;
    // The opacity mask of any art; null for none.
    MaskRecord* mask = nullptr;

    AIArtHandle handle() const
    {
        return reinterpret_cast<AIArtHandle>(const_cast<ArtRecord*>(this));
    }
    AISafeArtHandle safeHandle() const
    {
        return reinterpret_cast<AISafeArtHandle>(const_cast<ArtRecord*>(this));
    }
    bool isContainer() const { return type == kAIArtTypeGroup || type == kAIArtTypeCompoundPath; }
    // The art's place among its parent's children, or -1.
    long index() const;
};

// An opacity mask: its art (a group outside the layers that the mask owns), its flags and the
// references handed out. A deleted mask stays, dead, with its document.
struct MaskRecord
{
    ArtRecord* owner = nullptr;
    ArtRecord* art = nullptr;
    bool alive = true;
    bool linked = true;
    bool disabled = false;
    bool inverted = false;
    bool clipping = false;
    int32_t references = 0;
    // Releases of a mask with no reference out.
    int32_t overReleases = 0;

    AIMaskRef handle() const { return reinterpret_cast<AIMaskRef>(const_cast<MaskRecord*>(this)); }
};

namespace art
{

// The bounds of the art, without its stroke or with it (half the stroke width on every side
// of leaf art that has a stroke), under an optional matrix applied to the corners (to the
// points of a path, whose bounds are those of its curve). Groups,
// compound paths and layer groups take in their children, plug-in art its result group.
// False (and a zero rectangle) for art that has no extent: a container with no leaf inside.
bool bounds(const ArtRecord* art, bool withStroke, const AIRealMatrix* matrix, AIRealRect& out);

// Applies the matrix to the art's geometry (with kTransformObjects) and multiplies stroke
// widths by the line scale (with kScaleLines), through the whole subtree.
void transform(ArtRecord* art, const AIRealMatrix& matrix, AIReal lineScale, int32_t flags);

// The art's layer: the nearest layer group at or above it (through a plug-in art's owner).
LayerRecord* layerOf(const ArtRecord* art);

// Visits the art and everything below it, parents first (edit and result groups of plug-in
// art not included); the visitor answers false to skip what lies below an art.
template <class Visitor> void preorder(ArtRecord* art, Visitor visit)
{
    std::vector<ArtRecord*> pending{art};
    while (!pending.empty())
    {
        ArtRecord* next = pending.back();
        pending.pop_back();
        if (!visit(next))
            continue;
        for (auto it = next->children.rbegin(); it != next->children.rend(); ++it)
            pending.push_back(*it);
    }
}

} // namespace art
} // namespace host
} // namespace orv
