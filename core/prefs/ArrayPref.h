// A preference value holding a JSON array: an ordered list of elements, counted from 0
// (public kind code 10).
//
// Elements are shared, never copied: a value pushed or inserted becomes the element itself
// and stays a live view of it, and every typed getter binds its out value to the stored
// element, so writing through it changes the array. Elements made here have the key "".
//
// An array is bound while its record holds a host-side persistent array; an unbound one
// behaves as an empty array that refuses every change. Typed getters answer false for an
// element of another kind. A get-or-create whose element at the index is of another kind
// inserts the new element there, moving the others up; at an index above count() it answers
// false and changes nothing, so that no caller writes to a value that would not be kept.
#pragma once

#include "core/paint/ArtColor.h"
#include "core/paint/PathStyle.h"
#include "core/prefs/PrefData.h"
#include "core/values/ArtboardPoint.h"
#include "core/values/ArtboardRect.h"
#include "core/values/Color.h"
#include "core/values/Point.h"
#include "core/values/Rect.h"
#include "core/values/Size.h"
#include "core/values/TransformMatrix.h"

#include <cstdint>
#include <memory>
#include <string>

namespace orv
{
namespace aip
{
class PersistentArray;
}

namespace core
{

class ArrayPref;
class ArtboardPointPref;
class ArtboardRectPref;
class ArtColorPref;
class DashStylePref;
class DashStyleMapPref;
class FillStylePref;
class FillStyleMapPref;
class PathStylePref;
class PathStyleMapPref;
class StrokeStylePref;
class StrokeStyleMapPref;
class BoolPref;
class ColorPref;
class Font;
class FontPref;
class DictionaryPref;
class NumberPref;
class PointPref;
class RectPref;
class SizePref;
class StringPref;
class TransformMatrixPref;

class ArrayPref : public PrefData
{
public:
    // An empty (unbound) handle.
    ArrayPref();
    ArrayPref(const ArrayPref& other);
    // A new array named by the key holding the listed values as elements, in list order.
    // Unbound without the globals record.
    ArrayPref(const PrefDataList* elements, const std::string& key);
    ~ArrayPref() override;

    ArrayPref* clone() const override;
    using PrefData::operator=;
    virtual ArrayPref& operator=(const ArrayPref& other);

    virtual uint32_t count() const;
    // A new value of the element's kind into out; false for an index not below count() or a
    // JSON null element.
    virtual bool element(uint32_t index, std::unique_ptr<PrefData>& out) const;
    // Appends the value itself; false when unbound, for an empty value, or for this array or
    // a container holding it.
    virtual bool pushElement(const PrefData& value);
    // Removes the last element and hands it to out, free-standing; false on an empty array.
    // A JSON null last element is removed all the same, with the answer false.
    virtual bool popElement(std::unique_ptr<PrefData>& out);
    // Inserts the value itself so that it has the index (count() appends); false, with
    // nothing changed, for an index above count() and for what pushElement refuses.
    virtual bool insertElement(uint32_t index, const PrefData& value);
    // Removes the element and hands it to out, free-standing; false, with nothing changed,
    // for an index not below count(). A JSON null is removed, with the answer false.
    virtual bool removeElement(uint32_t index, std::unique_ptr<PrefData>& out);
    // Removes every element, the last first.
    virtual void clear();

    // Typed access: the getter binds out to the element when it is of out's kind; the
    // get-or-create does the same, or inserts a new element holding the default at the
    // index. The default list of Array and Dict holds the new container's values themselves
    // (null allowed).
    virtual bool getArrayElement(uint32_t index, ArrayPref& out) const;
    virtual bool getOrCreateArrayElement(uint32_t index, const PrefDataList* elements,
                                         ArrayPref& out);
    virtual bool getArtboardPointElement(uint32_t index, ArtboardPointPref& out) const;
    virtual bool getOrCreateArtboardPointElement(uint32_t index, const ArtboardPoint& value,
                                                 ArtboardPointPref& out);
    virtual bool getArtboardRectElement(uint32_t index, ArtboardRectPref& out) const;
    virtual bool getOrCreateArtboardRectElement(uint32_t index, const ArtboardRect& value,
                                                ArtboardRectPref& out);
    virtual bool getArtColorElement(uint32_t index, ArtColorPref& out) const;
    virtual bool getOrCreateArtColorElement(uint32_t index, const ArtColor& value,
                                            ArtColorPref& out);
    virtual bool getBoolElement(uint32_t index, BoolPref& out) const;
    virtual bool getOrCreateBoolElement(uint32_t index, bool value, BoolPref& out);
    virtual bool getColorElement(uint32_t index, ColorPref& out) const;
    virtual bool getOrCreateColorElement(uint32_t index, const Color& value, ColorPref& out);
    virtual bool getDictElement(uint32_t index, DictionaryPref& out) const;
    virtual bool getOrCreateDictElement(uint32_t index, const PrefDataList* members,
                                        DictionaryPref& out);
    // A new font element holds the font (the host's default font for one without a host font
    // key) at the size in points.
    virtual bool getFontElement(uint32_t index, FontPref& out) const;
    virtual bool getOrCreateFontElement(uint32_t index, const Font& font, double size,
                                        FontPref& out);
    virtual bool getTransformMatrixElement(uint32_t index, TransformMatrixPref& out) const;
    virtual bool getOrCreateTransformMatrixElement(uint32_t index, const TransformMatrix& value,
                                                   TransformMatrixPref& out);
    virtual bool getNumberElement(uint32_t index, NumberPref& out) const;
    virtual bool getOrCreateIntElement(uint32_t index, long long value, NumberPref& out);
    virtual bool getOrCreateFloatElement(uint32_t index, double value, NumberPref& out);
    virtual bool getPointElement(uint32_t index, PointPref& out) const;
    virtual bool getOrCreatePointElement(uint32_t index, const Point& value, PointPref& out);
    virtual bool getRectElement(uint32_t index, RectPref& out) const;
    virtual bool getOrCreateRectElement(uint32_t index, const Rect& value, RectPref& out);
    virtual bool getSizeElement(uint32_t index, SizePref& out) const;
    virtual bool getOrCreateSizeElement(uint32_t index, const Size& value, SizePref& out);
    virtual bool getStringElement(uint32_t index, StringPref& out) const;
    virtual bool getOrCreateStringElement(uint32_t index, const std::string& value,
                                          StringPref& out);

    // The style kinds: the getter binds out to an element that is a record of the kind; the
    // get-or-create inserts a new record at the index when nothing is there, and answers
    // false, changing nothing, when the index holds anything else.
    virtual bool getDashStyleElement(uint32_t index, DashStylePref& out);
    virtual bool getOrCreateDashStyleElement(uint32_t index, const DashStyle& value,
                                             DashStylePref& out);
    virtual bool getDashStyleMapElement(uint32_t index, DashStyleMapPref& out);
    virtual bool getOrCreateDashStyleMapElement(uint32_t index, const DashStyle::Map& value,
                                                DashStyleMapPref& out);
    virtual bool getFillStyleElement(uint32_t index, FillStylePref& out);
    virtual bool getOrCreateFillStyleElement(uint32_t index, const FillStyle& value,
                                             FillStylePref& out);
    virtual bool getFillStyleMapElement(uint32_t index, FillStyleMapPref& out);
    virtual bool getOrCreateFillStyleMapElement(uint32_t index, const FillStyle::Map& value,
                                                FillStyleMapPref& out);
    virtual bool getPathStyleElement(uint32_t index, PathStylePref& out);
    virtual bool getOrCreatePathStyleElement(uint32_t index, const PathStyle& value,
                                             PathStylePref& out);
    virtual bool getPathStyleMapElement(uint32_t index, PathStyleMapPref& out);
    virtual bool getOrCreatePathStyleMapElement(uint32_t index, const PathStyle::Map& value,
                                                PathStyleMapPref& out);
    virtual bool getStrokeStyleElement(uint32_t index, StrokeStylePref& out);
    virtual bool getOrCreateStrokeStyleElement(uint32_t index, const StrokeStyle& value,
                                               StrokeStylePref& out);
    virtual bool getStrokeStyleMapElement(uint32_t index, StrokeStyleMapPref& out);
    virtual bool getOrCreateStrokeStyleMapElement(uint32_t index, const StrokeStyle::Map& value,
                                                  StrokeStyleMapPref& out);

private:
    orv::aip::PersistentArray* __array() const;
};

} // namespace core
} // namespace orv
