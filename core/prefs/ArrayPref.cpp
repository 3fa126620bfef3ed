/*
 * Wraps a host-side persistent array as a preference value and forwards each call to the
 * aip::PersistentArray that the record holds. Every method first fetches that array through
 * __array(); when there is none, counts are 0, writes are refused and getters answer false. Values
 * going in are handed over as their own records through __accessImpl, so they become the elements.
 * Values coming out are rebuilt as handles by __prefFromPersistent, or bound to a typed out value
 * by __prefTypedResult under an expected kind code. For the style kinds, which the host keeps as
 * dictionaries, get-or-create is built here from the typed getter, element() and insertElement().
 */
#include "core/prefs/ArrayPref.h"

#include "aip/paint/ArtColor.h"
#include "aip/prefs/PersistentArray.h"
#include "aip/prefs/PersistentArtColor.h"
#include "aip/prefs/PersistentArtboardPoint.h"
#include "aip/prefs/PersistentArtboardRect.h"
#include "aip/prefs/PersistentColor.h"
#include "aip/prefs/PersistentDictionary.h"
#include "aip/prefs/PersistentFont.h"
#include "aip/prefs/PersistentMatrix.h"
#include "aip/prefs/PersistentPoint.h"
#include "aip/prefs/PersistentRect.h"
#include "aip/prefs/PersistentSize.h"
#include "core/bridge/Accessors.h"
#include "core/prefs/ArtColorPref.h"
#include "core/prefs/ArtboardPointPref.h"
#include "core/prefs/ArtboardRectPref.h"
#include "core/prefs/BoolPref.h"
#include "core/prefs/ColorPref.h"
#include "core/prefs/DashStyleMapPref.h"
#include "core/prefs/DashStylePref.h"
#include "core/prefs/DictionaryPref.h"
#include "core/prefs/FillStyleMapPref.h"
#include "core/prefs/FillStylePref.h"
#include "core/prefs/FontPref.h"
#include "core/prefs/NumberPref.h"
#include "core/prefs/PathStyleMapPref.h"
#include "core/prefs/PathStylePref.h"
#include "core/prefs/PointPref.h"
#include "core/prefs/PrefContainerHelpers.h"
#include "core/prefs/RectPref.h"
#include "core/prefs/SizePref.h"
#include "core/prefs/StringPref.h"
#include "core/prefs/StrokeStyleMapPref.h"
#include "core/prefs/StrokeStylePref.h"
#include "core/prefs/TransformMatrixPref.h"
#include "core/text/Font.h"
#include "orv_plat/Sources/PersistentBool.h"
#include "orv_plat/Sources/PersistentNumber.h"
#include "orv_plat/Sources/PersistentString.h"

namespace orv
{
namespace core
{

ArrayPref::ArrayPref() : PrefData() {}

ArrayPref::ArrayPref(const ArrayPref& other) : PrefData(other) {}

// Without the globals record no host array is made, so the handle stays unbound and every later
// call on it answers 0 or false. The element list is turned into host persistent data first, and
// the new host array takes those values in list order.
ArrayPref::ArrayPref(const PrefDataList* elements, const std::string& key) : PrefData()
{
    if (globals() == nullptr)
        return;
    utils::Vector<plat::PersistentData*> list = __persistentList(elements);
    __adoptNew(new aip::PersistentArray(&list, key));
}

ArrayPref::~ArrayPref() {}

// A heap copy made with the copy constructor; what the copy shares with this handle is decided by
// PrefData's copy constructor.
ArrayPref* ArrayPref::clone() const
{
    return new ArrayPref(*this);
}

ArrayPref& ArrayPref::operator=(const ArrayPref& other)
{
    PrefData::operator=(other);
    return *this;
}

// Null when there is no host array to work on; every method below tests this before reaching the
// host.
aip::PersistentArray* ArrayPref::__array() const
{
    return __dataAs<aip::PersistentArray>();
}

// An unbound array counts as empty, so a loop bounded by count() does nothing on it.
uint32_t ArrayPref::count() const
{
    aip::PersistentArray* c = __array();
    return c != nullptr ? c->count() : 0;
}

// The host hands back the stored element or nothing, and __prefFromPersistent turns it into a new
// handle of the element's own kind; it answers false when nothing came back, as for an index at or
// past count().
bool ArrayPref::element(uint32_t index, std::unique_ptr<PrefData>& out) const
{
    aip::PersistentArray* c = __array();
    return c != nullptr && __prefFromPersistent(c->element(index), out);
}

// __accessImpl gives the host the value's own record, so the appended element is that value and
// later writes through the value show in the array.
bool ArrayPref::pushElement(const PrefData& value)
{
    aip::PersistentArray* c = __array();
    return c != nullptr && c->pushElement(__accessImpl(value));
}

// The host removes the last element before __prefFromPersistent wraps it, because the argument is
// evaluated first, so the removal stands even when the wrapping answers false.
bool ArrayPref::popElement(std::unique_ptr<PrefData>& out)
{
    aip::PersistentArray* c = __array();
    return c != nullptr && __prefFromPersistent(c->popElement(), out);
}

bool ArrayPref::insertElement(uint32_t index, const PrefData& value)
{
    // The host-side array refuses this array itself and its ancestors too, so the answer is
    // false whenever the value did not go in.
    aip::PersistentArray* c = __array();
    return c != nullptr && c->insertElement(index, __accessImpl(value));
}

// As with popElement, the host removes the element before the wrapping, so a false answer after a
// successful removal still leaves the array one shorter.
bool ArrayPref::removeElement(uint32_t index, std::unique_ptr<PrefData>& out)
{
    aip::PersistentArray* c = __array();
    return c != nullptr && __prefFromPersistent(c->removeElement(index), out);
}

// Gives no answer, so a caller cannot tell an unbound array from one that was cleared.
void ArrayPref::clear()
{
    if (aip::PersistentArray* c = __array())
        c->clear();
}

// Binds out only when __prefTypedResult accepts the host's result as ArrayType; no element, or one
// of another kind, gives false and leaves the array as it was.
bool ArrayPref::getArrayElement(uint32_t index, ArrayPref& out) const
{
    aip::PersistentArray* c = __array();
    return c != nullptr && __prefTypedResult(c->getArrayElement(index), PrefData::ArrayType, out);
}

// The bound check comes before the default list is built, so an unbound array does no conversion.
// Example with elements [number, string]: index 1 puts a new array at 1 and moves the string to 2
// (count 3), index 2 appends, index 3 answers false.
bool ArrayPref::getOrCreateArrayElement(uint32_t index, const PrefDataList* elements,
                                        ArrayPref& out)
{
    aip::PersistentArray* c = __array();
    if (c == nullptr)
        return false;
    utils::Vector<plat::PersistentData*> list = __persistentList(elements);
    return __prefTypedResult(c->getOrCreateArrayElement(index, &list), PrefData::ArrayType, out);
}

bool ArrayPref::getArtboardPointElement(uint32_t index, ArtboardPointPref& out) const
{
    aip::PersistentArray* c = __array();
    return c != nullptr &&
           __prefTypedResult(c->getArtboardPointElement(index), PrefData::ArtboardPointType, out);
}

// The default is passed as the underlying value that __accessImpl reaches, not as the core handle.
bool ArrayPref::getOrCreateArtboardPointElement(uint32_t index, const ArtboardPoint& value,
                                                ArtboardPointPref& out)
{
    aip::PersistentArray* c = __array();
    if (c == nullptr)
        return false;
    return __prefTypedResult(c->getOrCreateArtboardPointElement(index, *__accessImpl(value)),
                             PrefData::ArtboardPointType, out);
}

bool ArrayPref::getArtboardRectElement(uint32_t index, ArtboardRectPref& out) const
{
    aip::PersistentArray* c = __array();
    return c != nullptr &&
           __prefTypedResult(c->getArtboardRectElement(index), PrefData::ArtboardRectType, out);
}

bool ArrayPref::getOrCreateArtboardRectElement(uint32_t index, const ArtboardRect& value,
                                               ArtboardRectPref& out)
{
    aip::PersistentArray* c = __array();
    if (c == nullptr)
        return false;
    return __prefTypedResult(c->getOrCreateArtboardRectElement(index, *__accessImpl(value)),
                             PrefData::ArtboardRectType, out);
}

bool ArrayPref::getBoolElement(uint32_t index, BoolPref& out) const
{
    aip::PersistentArray* c = __array();
    return c != nullptr && __prefTypedResult(c->getBoolElement(index), PrefData::BoolType, out);
}

// When the index already holds a bool element, out is bound to it and the default value is not
// written.
bool ArrayPref::getOrCreateBoolElement(uint32_t index, bool value, BoolPref& out)
{
    aip::PersistentArray* c = __array();
    if (c == nullptr)
        return false;
    return __prefTypedResult(c->getOrCreateBoolElement(index, value), PrefData::BoolType, out);
}

bool ArrayPref::getColorElement(uint32_t index, ColorPref& out) const
{
    aip::PersistentArray* c = __array();
    return c != nullptr && __prefTypedResult(c->getColorElement(index), PrefData::ColorType, out);
}

bool ArrayPref::getOrCreateColorElement(uint32_t index, const Color& value, ColorPref& out)
{
    aip::PersistentArray* c = __array();
    if (c == nullptr)
        return false;
    return __prefTypedResult(c->getOrCreateColorElement(index, *__accessImpl(value)),
                             PrefData::ColorType, out);
}

// Dictionaries use the aip-prefixed dictionary call, the same host call that every style getter
// below uses with its own kind code.
bool ArrayPref::getDictElement(uint32_t index, DictionaryPref& out) const
{
    aip::PersistentArray* c = __array();
    return c != nullptr &&
           __prefTypedResult(c->aipGetDictElement(index), PrefData::DictionaryType, out);
}

// The members list follows the same rule as an array's default list: its values themselves become
// the new dictionary's members, and a null list is allowed.
bool ArrayPref::getOrCreateDictElement(uint32_t index, const PrefDataList* members,
                                       DictionaryPref& out)
{
    aip::PersistentArray* c = __array();
    if (c == nullptr)
        return false;
    utils::Vector<plat::PersistentData*> list = __persistentList(members);
    return __prefTypedResult(c->aipGetOrCreateDictElement(index, &list), PrefData::DictionaryType,
                             out);
}

bool ArrayPref::getFontElement(uint32_t index, FontPref& out) const
{
    aip::PersistentArray* c = __array();
    return c != nullptr && __prefTypedResult(c->getFontElement(index), PrefData::FontType, out);
}

// The font goes to the host as its implementation pointer, together with the size in points; an
// existing font element is bound unchanged and both are ignored.
bool ArrayPref::getOrCreateFontElement(uint32_t index, const Font& font, double size, FontPref& out)
{
    aip::PersistentArray* c = __array();
    if (c == nullptr)
        return false;
    return __prefTypedResult(c->getOrCreateFontElement(index, __accessImpl(font), size),
                             PrefData::FontType, out);
}

// On the host side the transform matrix is a matrix element; its result is checked against
// TransformMatrixType.
bool ArrayPref::getTransformMatrixElement(uint32_t index, TransformMatrixPref& out) const
{
    aip::PersistentArray* c = __array();
    return c != nullptr &&
           __prefTypedResult(c->getMatrixElement(index), PrefData::TransformMatrixType, out);
}

bool ArrayPref::getOrCreateTransformMatrixElement(uint32_t index, const TransformMatrix& value,
                                                  TransformMatrixPref& out)
{
    aip::PersistentArray* c = __array();
    if (c == nullptr)
        return false;
    return __prefTypedResult(c->getOrCreateMatrixElement(index, *__accessImpl(value)),
                             PrefData::TransformMatrixType, out);
}

// One getter serves both number creators below, since integer and float elements are both checked
// against NumberType.
bool ArrayPref::getNumberElement(uint32_t index, NumberPref& out) const
{
    aip::PersistentArray* c = __array();
    return c != nullptr && __prefTypedResult(c->getNumberElement(index), PrefData::NumberType, out);
}

bool ArrayPref::getOrCreateIntElement(uint32_t index, long long value, NumberPref& out)
{
    aip::PersistentArray* c = __array();
    if (c == nullptr)
        return false;
    return __prefTypedResult(c->getOrCreateIntElement(index, value), PrefData::NumberType, out);
}

bool ArrayPref::getOrCreateFloatElement(uint32_t index, double value, NumberPref& out)
{
    aip::PersistentArray* c = __array();
    if (c == nullptr)
        return false;
    return __prefTypedResult(c->getOrCreateDoubleElement(index, value), PrefData::NumberType, out);
}

bool ArrayPref::getPointElement(uint32_t index, PointPref& out) const
{
    aip::PersistentArray* c = __array();
    return c != nullptr && __prefTypedResult(c->getPointElement(index), PrefData::PointType, out);
}

bool ArrayPref::getOrCreatePointElement(uint32_t index, const Point& value, PointPref& out)
{
    aip::PersistentArray* c = __array();
    if (c == nullptr)
        return false;
    return __prefTypedResult(c->getOrCreatePointElement(index, *__accessImpl(value)),
                             PrefData::PointType, out);
}

bool ArrayPref::getRectElement(uint32_t index, RectPref& out) const
{
    aip::PersistentArray* c = __array();
    return c != nullptr && __prefTypedResult(c->getRectElement(index), PrefData::RectType, out);
}

bool ArrayPref::getOrCreateRectElement(uint32_t index, const Rect& value, RectPref& out)
{
    aip::PersistentArray* c = __array();
    if (c == nullptr)
        return false;
    return __prefTypedResult(c->getOrCreateRectElement(index, *__accessImpl(value)),
                             PrefData::RectType, out);
}

bool ArrayPref::getSizeElement(uint32_t index, SizePref& out) const
{
    aip::PersistentArray* c = __array();
    return c != nullptr && __prefTypedResult(c->getSizeElement(index), PrefData::SizeType, out);
}

bool ArrayPref::getOrCreateSizeElement(uint32_t index, const Size& value, SizePref& out)
{
    aip::PersistentArray* c = __array();
    if (c == nullptr)
        return false;
    // The core Size is converted explicitly to aip::Size before the call, where the other kinds
    // pass the reached value directly.
    return __prefTypedResult(c->getOrCreateSizeElement(index, aip::Size(*__accessImpl(value))),
                             PrefData::SizeType, out);
}

bool ArrayPref::getStringElement(uint32_t index, StringPref& out) const
{
    aip::PersistentArray* c = __array();
    return c != nullptr && __prefTypedResult(c->getStringElement(index), PrefData::StringType, out);
}

bool ArrayPref::getOrCreateStringElement(uint32_t index, const std::string& value, StringPref& out)
{
    aip::PersistentArray* c = __array();
    if (c == nullptr)
        return false;
    return __prefTypedResult(c->getOrCreateStringElement(index, value), PrefData::StringType, out);
}

bool ArrayPref::getArtColorElement(uint32_t index, ArtColorPref& out) const
{
    aip::PersistentArray* c = __array();
    return c != nullptr &&
           __prefTypedResult(c->getArtColorElement(index), PrefData::ArtColorType, out);
}

// An art colour with no underlying host colour cannot be stored, so the call answers false without
// touching the array even when it is bound.
bool ArrayPref::getOrCreateArtColorElement(uint32_t index, const ArtColor& value, ArtColorPref& out)
{
    aip::PersistentArray* c = __array();
    const aip::ArtColor* color = __accessImpl(value);
    if (c == nullptr || color == nullptr)
        return false;
    return __prefTypedResult(c->getOrCreateArtColorElement(index, *color), PrefData::ArtColorType,
                             out);
}

// Style records live on the host as dictionaries; passing DashStyleType instead of DictionaryType
// tells __prefTypedResult to bind out as a dash-style record. Unlike the getters above, this is
// not const.
bool ArrayPref::getDashStyleElement(uint32_t index, DashStylePref& out)
{
    aip::PersistentArray* c = __array();
    return c != nullptr &&
           __prefTypedResult(c->aipGetDictElement(index), PrefData::DashStyleType, out);
}

bool ArrayPref::getOrCreateDashStyleElement(uint32_t index, const DashStyle& value,
                                            DashStylePref& out)
{
    // An unbound array is refused before either getter runs.
    if (__array() == nullptr)
        return false;
    // An element already of this kind is bound to out and kept; the default value is not written
    // into it.
    if (getDashStyleElement(index, out))
        return true;
    std::unique_ptr<PrefData> present;
    // element() answers true only for a non-null element below count(), so anything else at the
    // index ends the call with nothing changed. Example with [number, null]: index 0 answers
    // false, while index 1 puts the new record at 1 and moves the null to 2.
    if (element(index, present))
        return false;
    // The new record gets an empty key, like the elements made by the typed host calls above.
    out = DashStylePref(value, std::string());
    // insertElement stores out's own record, so out stays bound to the element it put in the
    // array.
    insertElement(index, out);
    return true;
}

// Same dictionary lookup as getDashStyleElement, checked as a map of dash styles instead of a
// single style.
bool ArrayPref::getDashStyleMapElement(uint32_t index, DashStyleMapPref& out)
{
    aip::PersistentArray* c = __array();
    return c != nullptr &&
           __prefTypedResult(c->aipGetDictElement(index), PrefData::DashStyleMapType, out);
}

// Same steps as getOrCreateDashStyleElement; the whole map becomes one record at the index, not
// one element per entry.
bool ArrayPref::getOrCreateDashStyleMapElement(uint32_t index, const DashStyle::Map& value,
                                               DashStyleMapPref& out)
{
    if (__array() == nullptr)
        return false;
    if (getDashStyleMapElement(index, out))
        return true;
    std::unique_ptr<PrefData> present;
    if (element(index, present))
        return false;
    out = DashStyleMapPref(value, std::string());
    insertElement(index, out);
    return true;
}

bool ArrayPref::getFillStyleElement(uint32_t index, FillStylePref& out)
{
    aip::PersistentArray* c = __array();
    return c != nullptr &&
           __prefTypedResult(c->aipGetDictElement(index), PrefData::FillStyleType, out);
}

// Same order as for dash styles: bound check, typed getter, occupancy check through element(),
// then insertion of a new record with an empty key.
bool ArrayPref::getOrCreateFillStyleElement(uint32_t index, const FillStyle& value,
                                            FillStylePref& out)
{
    if (__array() == nullptr)
        return false;
    if (getFillStyleElement(index, out))
        return true;
    std::unique_ptr<PrefData> present;
    if (element(index, present))
        return false;
    // Assigning out drops whatever handle it held before and binds it to the new free-standing
    // record, which insertElement then stores.
    out = FillStylePref(value, std::string());
    insertElement(index, out);
    return true;
}

bool ArrayPref::getFillStyleMapElement(uint32_t index, FillStyleMapPref& out)
{
    aip::PersistentArray* c = __array();
    return c != nullptr &&
           __prefTypedResult(c->aipGetDictElement(index), PrefData::FillStyleMapType, out);
}

// An existing element that is a fill style but not a map fails the typed getter and then blocks
// the insertion through element(), so the call answers false.
bool ArrayPref::getOrCreateFillStyleMapElement(uint32_t index, const FillStyle::Map& value,
                                               FillStyleMapPref& out)
{
    if (__array() == nullptr)
        return false;
    if (getFillStyleMapElement(index, out))
        return true;
    std::unique_ptr<PrefData> present;
    if (element(index, present))
        return false;
    out = FillStyleMapPref(value, std::string());
    insertElement(index, out);
    return true;
}

bool ArrayPref::getPathStyleElement(uint32_t index, PathStylePref& out)
{
    aip::PersistentArray* c = __array();
    return c != nullptr &&
           __prefTypedResult(c->aipGetDictElement(index), PrefData::PathStyleType, out);
}

// Path styles follow the same get-or-insert steps; a JSON null at the index is not kept in place
// but moved up by the new record.
bool ArrayPref::getOrCreatePathStyleElement(uint32_t index, const PathStyle& value,
                                            PathStylePref& out)
{
    if (__array() == nullptr)
        return false;
    if (getPathStyleElement(index, out))
        return true;
    std::unique_ptr<PrefData> present;
    if (element(index, present))
        return false;
    out = PathStylePref(value, std::string());
    insertElement(index, out);
    return true;
}

bool ArrayPref::getPathStyleMapElement(uint32_t index, PathStyleMapPref& out)
{
    aip::PersistentArray* c = __array();
    return c != nullptr &&
           __prefTypedResult(c->aipGetDictElement(index), PrefData::PathStyleMapType, out);
}

// Same steps for a map of path styles; the index may equal count(), in which case the new record
// is appended.
bool ArrayPref::getOrCreatePathStyleMapElement(uint32_t index, const PathStyle::Map& value,
                                               PathStyleMapPref& out)
{
    if (__array() == nullptr)
        return false;
    if (getPathStyleMapElement(index, out))
        return true;
    std::unique_ptr<PrefData> present;
    if (element(index, present))
        return false;
    out = PathStyleMapPref(value, std::string());
    insertElement(index, out);
    return true;
}

bool ArrayPref::getStrokeStyleElement(uint32_t index, StrokeStylePref& out)
{
    aip::PersistentArray* c = __array();
    return c != nullptr &&
           __prefTypedResult(c->aipGetDictElement(index), PrefData::StrokeStyleType, out);
}

// Stroke styles use the same steps; the getter's answer is tried first, so a matching record is
// never replaced.
bool ArrayPref::getOrCreateStrokeStyleElement(uint32_t index, const StrokeStyle& value,
                                              StrokeStylePref& out)
{
    if (__array() == nullptr)
        return false;
    if (getStrokeStyleElement(index, out))
        return true;
    std::unique_ptr<PrefData> present;
    if (element(index, present))
        return false;
    out = StrokeStylePref(value, std::string());
    insertElement(index, out);
    return true;
}

bool ArrayPref::getStrokeStyleMapElement(uint32_t index, StrokeStyleMapPref& out)
{
    aip::PersistentArray* c = __array();
    return c != nullptr &&
           __prefTypedResult(c->aipGetDictElement(index), PrefData::StrokeStyleMapType, out);
}

// The final style kind, with the same steps: the map is wrapped in a new StrokeStyleMapPref with
// an empty key and inserted only when no non-null element sits at the index.
bool ArrayPref::getOrCreateStrokeStyleMapElement(uint32_t index, const StrokeStyle::Map& value,
                                                 StrokeStyleMapPref& out)
{
    if (__array() == nullptr)
        return false;
    if (getStrokeStyleMapElement(index, out))
        return true;
    std::unique_ptr<PrefData> present;
    if (element(index, present))
        return false;
    out = StrokeStyleMapPref(value, std::string());
    insertElement(index, out);
    return true;
}

} // namespace core
} // namespace orv
