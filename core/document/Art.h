// The public handle of a piece of art in a host document (a path, a group, a text frame, a
// placed image, plug-in group art …). All handles on one host art share one counted record
// (__IntArtData) found again through the art registry of the globals record; the record owns
// the host-side art and the art's facets.
//
// An empty handle (isEmpty) stands for no art; an art that is disposed of, or that the host
// has deleted, stays bound but answers as invalid art: false, 0, empty values and null. New
// objects are answered as unique pointers the caller owns, lists as vectors of shared
// pointers. Positions and rectangles are artwork coordinates with the vertical axis down.
//
// Every operation is virtual so that other layers can derive their own art classes. Main
// thread only.
#pragma once

#include "core/Core.h"
#include "core/document/DocumentTypes.h"
#include "core/document/MatchArtSpec.h"
#include "core/values/Angle.h"
#include "core/values/ArtboardPoint.h"
#include "core/values/ArtboardRect.h"
#include "core/values/BoundsPinPointType.h"
#include "core/values/TransformMatrix.h"
#include "platform/sdk/AIArtTypes.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace orv
{
namespace aip
{
class Art;
}

namespace core
{

namespace ai
{
class Dictionary;
}

class Artboard;
class ArtStyle;
class CustomArt;
class TextArt;
class Symbol;
class Layer;
class PathArt;
class PlacedArt;
class RasterArt;
class MeshArt;
class MaskArt;
class UID;
class __IntArtData;
class __IntArtIterData;

class Art
{
public:
    // Host transform flags by their public bits; above 128 nothing.
    enum TransformOptions : int32_t
    {
        NoTransformOptions = 0,
        TransformObjects = 1,
        TransformFillGradients = 2,
        TransformFillPatterns = 4,
        TransformStrokeGradients = 8,
        TransformStrokePatterns = 16,
        TransformLinkedMasks = 32,
        TransformChildren = 64,
        TransformSelectionOnly = 128
    };

    // Host expand flags: 1 to 64 are the host's own, 128 to 512 its 0x4000 to 0x10000.
    enum ExpandOptions : int32_t
    {
        NoExpandOptions = 0,
        ExpandPluginArt = 1,
        ExpandText = 2,
        ExpandStroke = 4,
        ExpandPattern = 8,
        ExpandGradientToMesh = 16,
        ExpandGradientToPaths = 32,
        ExpandSymbolInstances = 64,
        ExpandOneAtATime = 128,
        ExpandShowProgress = 256,
        ExpandLockLayers = 512
    };

    // Bounds options; 1 (the art's own bounds) has no host bit.
    enum BoundsOptions : int32_t
    {
        NoBoundsOptions = 0,
        DefaultBounds = 1,
        VisibleBounds = 2,
        NoStrokeBounds = 4,
        NoExtendedBounds = 8,
        StrokeDependsOnPreference = 16,
        NoHiddenArtBounds = 32,
        NoGuideBounds = 64,
        ExcludeGuideBounds = 128
    };

    // Walks sibling art from a start art (the children of a group from its first child). The
    // walk fetches each neighbour before it moves, so the art it stands on may be disposed of.
    // An iterator made from a handle needs that handle's record alive; copies do not.
    class Iterator
    {
    public:
        explicit Iterator(const Art& art);
        Iterator(const Iterator& other);
        ~Iterator();

        Iterator& operator=(const Iterator& other);
        bool operator==(const Iterator& other) const;
        bool operator!=(const Iterator& other) const;
        bool atEnd() const;
        // A new handle on the art the iterator stands on; null at either end.
        std::unique_ptr<Art> art() const;
        Iterator& operator++();
        Iterator operator++(int);
        Iterator& operator--();
        Iterator operator--(int);

    private:
        __IntArtIterData* __data;
    };

    // An empty handle.
    Art();
    Art(const Art& other);
    // The handle on the host art; empty for null.
    explicit Art(AIArtHandle art);
    explicit Art(AISafeArtHandle safe);
    // The art of the current document with the UUID; empty when none.
    explicit Art(const std::string& uuid);
    // New art of the type in the current document, placed by the paint order relative to the
    // art (none: the first or last unlocked, visible layer, or a new one).
    Art(ArtType type, PaintOrder order, const Art* relative);
    // New point text at the anchor.
    Art(const ArtboardPoint& anchor, TextOrientation orientation, PaintOrder order,
        const Art* relative);
    virtual ~Art();

    virtual Art& operator=(const Art& other);
    virtual bool dispose();
    // Disposes of every child of a group or compound path; false for other art.
    virtual bool disposeChildren();
    virtual std::unique_ptr<Art> duplicate(PaintOrder order, const Art* relative) const;

    virtual AIArtHandle aiArtHandle() const;
    virtual AISafeArtHandle aiSafeArtHandle() const;
    // 36 lower-case hexadecimal characters grouped 8-4-4-4-12; empty for no art.
    virtual std::string uuid() const;
    virtual bool isEmpty() const;
    virtual bool valid() const;
    virtual bool operator==(const Art& other) const;
    virtual bool operator!=(const Art& other) const;
    virtual ArtType artType() const;
    // The art's persistent identifier, made when the art has none.
    virtual std::unique_ptr<UID> uid() const;

    // The record's plug-in group facet; null for a handle left empty by a failed constructor.
    virtual CustomArt* customArt() const;
    // The record's path facet; null for a handle left empty by a failed constructor.
    virtual PathArt* path() const;
    // The record's text-frame facet; null for a handle left empty by a failed constructor.
    virtual TextArt* text() const;
    // The record's placed, raster, mesh and opacity-mask facets; null for a handle left empty
    // by a failed constructor.
    virtual PlacedArt* placed() const;
    virtual RasterArt* raster() const;
    virtual MeshArt* mesh() const;
    virtual MaskArt* mask() const;

    virtual void markDirty();
    virtual void markClean();
    // Selecting a group or compound path selects everything inside it.
    virtual void select();
    virtual void deselect();
    virtual bool selected() const;
    virtual bool fullySelected() const;
    virtual void setSelected(bool selected);
    virtual bool editable() const;
    virtual void setEditable(bool editable);
    virtual bool locked() const;
    virtual void setLocked(bool locked);
    virtual bool hidden() const;
    virtual void setHidden(bool hidden);
    virtual bool anyAncestorSelected() const;
    virtual bool anyAncestorLocked() const;
    virtual bool anyAncestorHidden() const;
    virtual ArtAttribute allAttributes() const;
    // Writes every attribute but 0x100, 0x200 and 0x800, which keep their values.
    virtual void setAllAttributes(ArtAttribute attributes);
    virtual bool attribute(ArtAttribute attribute) const;
    virtual void setAttribute(ArtAttribute attribute, bool value);
    virtual std::unique_ptr<ai::Dictionary> dictionary() const;

    virtual ArtboardRect strokeBounds() const;
    virtual ArtboardRect noStrokeBounds() const;
    virtual ArtboardRect bounds(BoundsOptions options) const;
    virtual void updateBounds();
    virtual ArtboardRect transformBounds(const TransformMatrix& matrix,
                                         BoundsOptions options) const;
    // Whether the host updated anything.
    virtual bool updateLinks(bool force);
    virtual double x() const;
    virtual double y() const;
    virtual double width() const;
    virtual double height() const;
    virtual double perimeter() const;
    virtual double area() const;
    virtual bool centerPointVisible() const;
    virtual void setCenterPointVisible(bool visible);

    // The artboard with the largest overlap (the later one on equal overlaps); null for art on
    // none.
    virtual std::unique_ptr<Artboard> artboard() const;
    virtual std::vector<std::shared_ptr<Artboard>> allArtboards() const;
    virtual std::unique_ptr<Layer> layer() const;
    virtual uint32_t childCount() const;
    virtual std::unique_ptr<Art> parent() const;
    virtual std::unique_ptr<Art> firstChild() const;
    virtual std::unique_ptr<Art> lastChild() const;
    virtual std::unique_ptr<Art> sibling() const;
    virtual std::unique_ptr<Art> priorSibling() const;
    // The symbol a symbol instance shows; null for other art.
    virtual std::unique_ptr<Symbol> symbol() const;
    // Makes a symbol instance show the symbol; false for other art or an empty symbol.
    virtual bool setSymbol(const Symbol& symbol);
    virtual std::vector<std::shared_ptr<Art>>
    matchingChildren(const std::vector<MatchArtSpec>& specs) const;

    virtual bool hasFill() const;
    virtual bool hasStroke() const;
    virtual bool isLayerGroup() const;
    virtual bool isClipGroup() const;
    virtual void setIsClipGroup(bool clip);
    virtual bool isStyled() const;
    // The art's style (the caller's), or null.
    virtual std::unique_ptr<ArtStyle> style() const;
    // The art takes the style.
    virtual void setStyle(const ArtStyle& style);
    // What the art looks like with its style applied; null when that is the art itself.
    virtual std::unique_ptr<Art> styledArt() const;
    // This handle then names the plain art that replaced the styled art.
    virtual void flattenStyledArt();
    virtual BlendMode blendMode() const;
    virtual void setBlendMode(BlendMode mode);
    // 1 for an empty handle.
    virtual double opacity() const;
    // Clamped to 0 to 1.
    virtual void setOpacity(double opacity);
    virtual BlendKnockout knockout() const;
    virtual BlendKnockout inheritedKnockout() const;
    virtual void setKnockout(BlendKnockout knockout);

    virtual void reorder(PaintOrder order, const Art* relative);
    virtual bool expand(ExpandOptions options, uint32_t steps);
    // The boolean transforms the children too (the host's kTransformChildren).
    virtual void rotate(const Angle& angle, bool children);
    virtual void rotate(const Angle& angle, BoundsPinPointType pin, bool children);
    virtual void rotate(const Angle& angle, const ArtboardPoint& about, bool children);
    virtual void scale(double factor, bool children);
    virtual void scale(double factor, BoundsPinPointType pin, bool children);
    virtual void scale(double factor, const ArtboardPoint& about, bool children);
    virtual void scale(double sx, double sy, bool children);
    virtual void scale(double sx, double sy, BoundsPinPointType pin, bool children);
    virtual void scale(double sx, double sy, const ArtboardPoint& about, bool children);
    virtual void offset(double dx, double dy, bool children);
    virtual void move(const ArtboardPoint& to, BoundsPinPointType pin, bool children);
    virtual void move(const ArtboardPoint& to, const ArtboardPoint& from, bool children);
    virtual void transform(const TransformMatrix& matrix, bool children);
    virtual void transformWithOptions(const TransformMatrix& matrix, TransformOptions options);
    virtual void transformStrokes(double lineScale, bool children);

    virtual bool canIsolate() const;
    virtual bool isIsolated() const;
    virtual bool isolate(bool invisibleFlag);

    Iterator begin() const;

    // Host codes of the option sets.
    static int32_t __pubTransformOptionsToInt(TransformOptions options);
    static int32_t __pubExpandOptionsToInt(ExpandOptions options);
    static ExpandOptions __intExpandOptionsToPub(int32_t flags);
    static int32_t __pubBoundsOptionsToInt(BoundsOptions options);
    static BoundsOptions __intBoundsOptionsToPub(int32_t bits);

private:
    friend orv::aip::Art* __accessImpl(const Art& art);
    friend Art __accessCtor(orv::aip::Art*& art);
    friend void __accessBind(Art& handle, orv::aip::Art*& art);

    // Takes over the caller's host-side art, or joins the record of its art (see
    // SharedRecord::bindOrJoin).
    explicit Art(orv::aip::Art*& art);
    orv::aip::Art* __impl() const;
    // Binds the fresh record to new art just made: no registry lookup.
    void __bindNew(orv::aip::Art* art);
    // What assigning Art(art) does; an empty handle that shares its record with nobody binds
    // that record in place instead of making a second one.
    void __bind(orv::aip::Art*& art);

    __IntArtData* __data;
};

Art::TransformOptions operator|(Art::TransformOptions a, Art::TransformOptions b);
Art::TransformOptions& operator|=(Art::TransformOptions& a, Art::TransformOptions b);
Art::ExpandOptions operator|(Art::ExpandOptions a, Art::ExpandOptions b);
Art::ExpandOptions& operator|=(Art::ExpandOptions& a, Art::ExpandOptions b);
Art::BoundsOptions operator|(Art::BoundsOptions a, Art::BoundsOptions b);
Art::BoundsOptions& operator|=(Art::BoundsOptions& a, Art::BoundsOptions b);

// The host-side art behind a handle (null for an empty one), and a handle made from a
// host-side art that the handle takes over (see Art(orv::aip::Art*&)).
orv::aip::Art* __accessImpl(const Art& art);
Art __accessCtor(orv::aip::Art*& art);
// handle = __accessCtor(art), without the temporary handle and its record where it can.
void __accessBind(Art& handle, orv::aip::Art*& art);

} // namespace core
} // namespace orv
