// The host-side object of one piece of art: the only code that calls the host's art suites on
// behalf of a piece of art. It names its art by the host handle and keeps a valid flag: set
// once the suites are acquired, cleared when construction finds no art, by dispose() and by a
// valid() the host answers with false, and never set again (only assigning another object
// copies its flag). While the flag is clear every operation that would ask the host answers
// false, 0, empty or null without asking.
//
// Positions and rectangles are artwork coordinates with the vertical axis pointing down
// (ArtboardPoint, ArtboardRect); a TransformMatrix built from them by its setters is already in
// the host's orientation. Every object answered as a pointer is new and the caller's.
#pragma once

#include "aip/document/Recycled.h"
#include "aip/values/ArtboardPoint.h"
#include "aip/values/ArtboardRect.h"
#include "aip/values/BoundsPinPointType.h"
#include "aip/values/TransformMatrix.h"
#include "geo/Angle.h"
#include "platform/sdk/AIArt.h"
#include "platform/sdk/AIArtTypes.h"
#include "platform/sdk/AIExpand.h"

#include <cstdint>
#include <string>
#include <vector>

namespace orv
{
namespace aip
{

class ArtIterator;
class ArtStyle;
class TextArt;
class Symbol;
class IllustratorDictionary;
class Layer;
class PathArt;
class UID;

class Art : public Recycled<Art>
{
public:
    // No art (a null handle); the valid flag is set.
    Art();
    explicit Art(AIArtHandle art);
    // The art of a safe handle; none (valid flag clear) when the host knows none.
    explicit Art(AISafeArtHandle safe);
    // The art of the frontmost document that carries the UUID; none when there is no such art.
    explicit Art(const ai::uuid& uuid);
    // The same from UUID text; text that is not a UUID leaves the handle null and the flag set.
    explicit Art(const std::string& uuidText);
    // New art of the type, placed by the paint-order fix-up (fixPaintOrder); none when the
    // host makes none.
    Art(AIArtType type, AIPaintOrder order, const Art* relative);
    Art(const Art& other);
    Art& operator=(const Art& other);
    virtual ~Art();

    virtual AIArtHandle artHandle() const;
    virtual AISafeArtHandle safeArtHandle() const;
    // All zero when invalid or on a host error.
    virtual ai::uuid uuid() const;
    // 36 lower-case hexadecimal characters grouped 8-4-4-4-12; empty when invalid.
    virtual std::string uuidString() const;
    virtual Art* clone() const;
    // Clears the valid flag first, then asks the host; false when the flag was clear already.
    virtual bool dispose();
    virtual Art* duplicate(AIPaintOrder order, const Art* relative) const;
    virtual bool valid() const;
    virtual bool sameAs(const Art* other) const;
    // The host's type (16 bits); 0 when invalid or on a host error.
    virtual AIArtType artType() const;
    // The art's interned identifier with one count for the caller, made when the art has none;
    // null for a null handle.
    virtual UID* uid() const;
    // The path facet, made on the first call for any kind of art and kept with the object.
    virtual PathArt* path() const;

    virtual void select();
    virtual void deselect();
    virtual bool selected() const;
    virtual void setSelected(bool selected);
    virtual bool fullySelected() const;
    virtual bool editable() const;
    virtual void setEditable(bool editable);
    virtual bool locked() const;
    virtual void setLocked(bool locked);
    virtual bool hidden() const;
    virtual void setHidden(bool hidden);
    virtual bool anyAncestorSelected() const;
    virtual bool anyAncestorLocked() const;
    virtual bool anyAncestorHidden() const;
    // Whether any bit of the mask is set.
    virtual bool attribute(AIArtUserAttr mask) const;
    // Sets the bits of the mask to the value; a selection bit on a group or compound path
    // selects (or deselects) everything inside it.
    virtual void setAttribute(AIArtUserAttr mask, bool value);
    // The art's dictionary with one count for the caller (cached from the first call).
    virtual IllustratorDictionary* dictionary() const;

    virtual ArtboardRect strokeBounds() const;
    virtual ArtboardRect noStrokeBounds() const;
    virtual ArtboardRect bounds(AIArtBoundsOptions hostBoundsBits) const;
    virtual void updateBounds();
    virtual ArtboardRect transformBounds(const TransformMatrix* matrix,
                                         AIArtBoundsOptions hostBoundsBits) const;
    virtual double x() const;
    virtual double y() const;
    virtual double width() const;
    virtual double height() const;
    virtual double perimeter() const;
    virtual double area() const;
    virtual bool centerPointVisible() const;
    virtual void setCenterPointVisible(bool visible);

    virtual Layer* layer() const;
    virtual uint32_t childCount() const;
    virtual Art* parent() const;
    virtual Art* firstChild() const;
    virtual Art* lastChild() const;
    virtual Art* sibling() const;
    virtual Art* priorSibling() const;
    // The symbol a symbol instance shows (a new object); null for other art or on a host
    // error.
    virtual Symbol* symbol() const;

    virtual bool hasFill() const;
    virtual bool hasStroke() const;
    virtual bool isLayerGroup() const;
    virtual bool isClipGroup() const;
    virtual ArtStyle* style() const;
    virtual void setStyle(const ArtStyle* style);
    virtual bool isStyled() const;

    virtual void reorder(AIPaintOrder order, const Art* relative);
    // The art may be replaced by the host: afterwards this object names the art that carries
    // its identifier.
    virtual bool expand(AIExpandFlagValue hostFlags, uint32_t steps);
    virtual void setAsInsertionPoint();

    // Transforms; the boolean asks for kTransformChildren, kTransformObjects is always set. A
    // rotation by 0, a scale by 1 and a move by nothing make no host call.
    virtual void rotate(const geo::Angle& angle, bool children);
    virtual void rotate(const geo::Angle& angle, BoundsPinPointType pin, bool children);
    virtual void rotate(const geo::Angle& angle, const ArtboardPoint& about, bool children);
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

    virtual bool canIsolate() const;
    virtual bool isIsolated() const;
    virtual bool isolate(bool invisibleFlag);

    // An iterator starting at this art; it does not own it.
    virtual ArtIterator* begin() const;
    // The cached dictionary without a count for the caller (null until dictionary()).
    virtual IllustratorDictionary* _dictionary() const;
    // The art's text-frame facet (not owning this object), made on the first call and deleted
    // with this object.
    virtual TextArt* text();

    // The descendants matching any of the criteria, as new objects in a new vector (the
    // caller owns both); null when invalid or on a host error.
    std::vector<Art*>* matchingChildren(const AIMatchingArtSpec* specs, uint16_t count) const;
    // Makes a symbol instance show the symbol; false for other art, a null symbol or a host
    // error.
    bool setSymbol(const Symbol* symbol);
    // The signed area: groups, compound paths and meshes sum their children's, placed art has
    // the area of its bounds, plug-in art that of its edit art, a symbol instance its symbol's
    // source art's scaled by the ratio of their bounds' areas.
    double signedArea() const;

    // The paint-order fix-up: where art goes when the caller names no relative art, or names
    // art that cannot hold children (see Art.cpp). order and prep are what to hand the host.
    static void fixPaintOrder(AIPaintOrder& order, const Art* relative, AIArtHandle& prep);
    // The host matrix of a matrix, its translation divided by the document's scale factor.
    static AIRealMatrix hostMatrix(const TransformMatrix& matrix);
    // The current document's scale factor; 1 without one.
    static double documentScale();
    // Acquires the suites of art, each only while its pointer is empty.
    static void acquireSuites();

private:
    Art* __wrap(AIArtHandle art) const;
    // The source art of the symbol a symbol instance shows (new, the caller's), with the areas
    // of the instance's and the source's bounds; null (areas 0) without either.
    Art* symbolSource(double& instanceArea, double& sourceArea) const;
    bool __anyAncestor(bool (Art::*test)() const) const;

    mutable bool __valid;
    AIArtHandle __art;
    mutable IllustratorDictionary* __dictionary;
    TextArt* __text;
    mutable PathArt* __path;
};

} // namespace aip
} // namespace orv
