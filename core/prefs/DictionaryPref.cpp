/*
 * Wraps a persistent dictionary in a preference handle and gives out its members as typed
 * preference handles. Every method first asks __dictionary for the bound record, so an empty
 * handle, or one bound to another kind, answers false or an empty result. Plain kinds are looked
 * up or created by the persistent dictionary and handed, with their kind code, to
 * __prefTypedResult to fill the out handle. Style kinds are stored as plain dictionaries and told
 * apart only by the kind code given to that call. They are created here from member, addMember and
 * the style handles' value constructors. The Iterator owns a copy of the handle and a position
 * over its member list, and walks member names in that list's order.
 */
#include "core/prefs/DictionaryPref.h"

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
#include "core/prefs/ArrayPref.h"
#include "core/prefs/ArtColorPref.h"
#include "core/prefs/ArtboardPointPref.h"
#include "core/prefs/ArtboardRectPref.h"
#include "core/prefs/BoolPref.h"
#include "core/prefs/ColorPref.h"
#include "core/prefs/DashStyleMapPref.h"
#include "core/prefs/DashStylePref.h"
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
#include "json/Node.h"

namespace orv
{
namespace core
{

// Both pointers start null; a null position is how an iterator marks a dictionary with no member
// list.
__IntDictPrefIterData::__IntDictPrefIterData() : dictionary(nullptr), position(nullptr) {}

__IntDictPrefIterData::~__IntDictPrefIterData()
{
    // The data owns both the handle copy and the position, so iterator copies must allocate their
    // own rather than share these.
    delete dictionary;
    delete position;
}

DictionaryPref::Iterator::Iterator(const DictionaryPref& dictionary)
    : __data(new __IntDictPrefIterData())
{
    // The iterator keeps its own handle copy, so it does not rely on the caller's DictionaryPref
    // object staying alive.
    __data->dictionary = new DictionaryPref(dictionary);
    // Without a member list no position is made, and the iterator is at its end at once.
    if (const json::Node::Members* members = __prefMembersOf(__data->dictionary))
        __data->position = new __IntDictPrefIterData::Position(*members);
}

DictionaryPref::Iterator::Iterator(const Iterator& other) : __data(new __IntDictPrefIterData())
{
    // Starting from fresh empty data and copying each part keeps two iterators from owning, and
    // later deleting, the same objects.
    __copyFrom(other);
}

DictionaryPref::Iterator::~Iterator()
{
    delete __data;
}

void DictionaryPref::Iterator::__copyFrom(const Iterator& other)
{
    // A source with null data leaves this iterator empty, which atEnd reports as ended.
    if (other.__data == nullptr)
        return;
    if (other.__data->dictionary != nullptr)
        __data->dictionary = new DictionaryPref(*other.__data->dictionary);
    if (other.__data->position != nullptr)
        __data->position = new __IntDictPrefIterData::Position(*other.__data->position);
}

DictionaryPref::Iterator& DictionaryPref::Iterator::operator=(const Iterator& other)
{
    // Needed because the delete below would otherwise destroy the source before it is copied.
    if (this == &other)
        return *this;
    delete __data;
    __data = new __IntDictPrefIterData();
    __copyFrom(other);
    return *this;
}

bool DictionaryPref::Iterator::operator==(const Iterator& other) const
{
    // At each level, a part missing from both sides counts as equal, and one missing from only one
    // side makes them unequal.
    if (__data == nullptr || other.__data == nullptr)
        return __data == nullptr && other.__data == nullptr;
    const DictionaryPref* mine = __data->dictionary;
    const DictionaryPref* theirs = other.__data->dictionary;
    if (mine == nullptr || theirs == nullptr)
        return mine == nullptr && theirs == nullptr;
    if (__data->position == nullptr || other.__data->position == nullptr)
        return __data->position == nullptr && other.__data->position == nullptr;
    // Walks of two different objects differ even where they stand on the same key.
    return *mine == *theirs && *__data->position == *other.__data->position;
}

bool DictionaryPref::Iterator::operator!=(const Iterator& other) const
{
    return !(*this == other);
}

bool DictionaryPref::Iterator::atEnd() const
{
    // An iterator without data or position counts as ended, as does one whose dictionary no longer
    // yields a member list.
    if (__data == nullptr || __data->position == nullptr)
        return true;
    return __prefMembersOf(__data->dictionary) == nullptr || __data->position->atEnd();
}

DictionaryPref::Iterator& DictionaryPref::Iterator::operator++()
{
    // At the end this is a no-op. The position is handed the current member list on every step,
    // since it does not hold one.
    if (!atEnd())
        __data->position->next(*__prefMembersOf(__data->dictionary));
    return *this;
}

DictionaryPref::Iterator DictionaryPref::Iterator::operator++(int)
{
    // The postfix form copies the whole iterator, handle and position included, before stepping.
    Iterator before(*this);
    ++*this;
    return before;
}

DictionaryPref::Iterator& DictionaryPref::Iterator::operator--()
{
    // Unlike ++, this does not test atEnd, so an iterator past the last member can step back; it
    // needs only a position and a member list.
    if (__data == nullptr || __data->position == nullptr)
        return *this;
    if (const json::Node::Members* members = __prefMembersOf(__data->dictionary))
        __data->position->previous(*members);
    return *this;
}

DictionaryPref::Iterator DictionaryPref::Iterator::operator--(int)
{
    // Returns the copy taken before stepping back.
    Iterator before(*this);
    --*this;
    return before;
}

std::string DictionaryPref::Iterator::key() const
{
    // An ended iterator gives an empty string; atEnd tells that apart from a member whose name is
    // empty.
    return atEnd() ? std::string() : __data->position->name();
}

std::unique_ptr<PrefData> DictionaryPref::Iterator::value() const
{
    std::unique_ptr<PrefData> result;
    // The value is looked up again by name through member(), so it shows the member as it is now,
    // and stays null at the end or when the lookup fails.
    if (!atEnd())
        __data->dictionary->member(__data->position->name(), result);
    return result;
}

DictionaryPref::DictionaryPref() : PrefData() {}

DictionaryPref::DictionaryPref(const DictionaryPref& other) : PrefData(other) {}

// members may be null, as begin() passes; __persistentList turns the list into the persistent
// objects the new dictionary is built from.
DictionaryPref::DictionaryPref(const PrefDataList* members, const std::string& key) : PrefData()
{
    // Without the plug-in globals the handle stays empty and no dictionary is made.
    if (globals() == nullptr)
        return;
    utils::Vector<plat::PersistentData*> list = __persistentList(members);
    __adoptNew(new aip::PersistentDictionary(&list, key));
}

DictionaryPref::~DictionaryPref() {}

DictionaryPref* DictionaryPref::clone() const
{
    return new DictionaryPref(*this);
}

DictionaryPref& DictionaryPref::operator=(const DictionaryPref& other)
{
    PrefData::operator=(other);
    return *this;
}

// Null when the handle is empty or bound to a value of another kind; every member method below
// checks this first.
aip::PersistentDictionary* DictionaryPref::__dictionary() const
{
    return __dataAs<aip::PersistentDictionary>();
}

bool DictionaryPref::addMember(const PrefData& value)
{
    aip::PersistentDictionary* c = __dictionary();
    // The value's implementation object goes to the persistent dictionary, which decides whether
    // it can be added under the value's key.
    return c != nullptr && c->addMember(__accessImpl(value));
}

bool DictionaryPref::member(const std::string& key, std::unique_ptr<PrefData>& out) const
{
    aip::PersistentDictionary* c = __dictionary();
    // False without a dictionary; otherwise __prefFromPersistent turns the looked-up object into a
    // handle in out and gives the answer.
    return c != nullptr && __prefFromPersistent(c->member(key), out);
}

bool DictionaryPref::removeMember(const std::string& key, std::unique_ptr<PrefData>& out)
{
    aip::PersistentDictionary* c = __dictionary();
    // Works like member(), but the object comes from removing the key, so out holds the value that
    // was taken out.
    return c != nullptr && __prefFromPersistent(c->removeMember(key), out);
}

DictionaryPref::Iterator DictionaryPref::begin() const
{
    // A bound dictionary walks its own members.
    if (__dictionary() != nullptr)
        return Iterator(*this);
    // An unbound dictionary walks a new empty object of its own, at its end at once.
    return Iterator(DictionaryPref(nullptr, std::string()));
}

// Each typed getter passes the object found under the key to __prefTypedResult, together with the
// kind code it expects, and that call fills out.
bool DictionaryPref::getArrayMember(const std::string& key, ArrayPref& out) const
{
    aip::PersistentDictionary* c = __dictionary();
    return c != nullptr && __prefTypedResult(c->aipGetArrayMember(key), PrefData::ArrayType, out);
}

// The getOrCreate forms answer false without a dictionary and otherwise pass the default, in its
// implementation form, to the persistent dictionary's own getOrCreate call.
bool DictionaryPref::getOrCreateArrayMember(const std::string& key, const PrefDataList* elements,
                                            ArrayPref& out)
{
    aip::PersistentDictionary* c = __dictionary();
    if (c == nullptr)
        return false;
    // A null elements list is accepted, since __persistentList also takes null.
    utils::Vector<plat::PersistentData*> list = __persistentList(elements);
    return __prefTypedResult(c->aipGetOrCreateArrayMember(key, &list), PrefData::ArrayType, out);
}

bool DictionaryPref::getArtboardPointMember(const std::string& key, ArtboardPointPref& out) const
{
    aip::PersistentDictionary* c = __dictionary();
    return c != nullptr &&
           __prefTypedResult(c->getArtboardPointMember(key), PrefData::ArtboardPointType, out);
}

bool DictionaryPref::getOrCreateArtboardPointMember(const std::string& key,
                                                    const ArtboardPoint& value,
                                                    ArtboardPointPref& out)
{
    aip::PersistentDictionary* c = __dictionary();
    if (c == nullptr)
        return false;
    // The default point is passed as its implementation object.
    return __prefTypedResult(c->getOrCreateArtboardPointMember(key, *__accessImpl(value)),
                             PrefData::ArtboardPointType, out);
}

bool DictionaryPref::getArtboardRectMember(const std::string& key, ArtboardRectPref& out) const
{
    aip::PersistentDictionary* c = __dictionary();
    return c != nullptr &&
           __prefTypedResult(c->getArtboardRectMember(key), PrefData::ArtboardRectType, out);
}

bool DictionaryPref::getOrCreateArtboardRectMember(const std::string& key,
                                                   const ArtboardRect& value, ArtboardRectPref& out)
{
    aip::PersistentDictionary* c = __dictionary();
    if (c == nullptr)
        return false;
    return __prefTypedResult(c->getOrCreateArtboardRectMember(key, *__accessImpl(value)),
                             PrefData::ArtboardRectType, out);
}

// The bool kind follows the same lookup-and-type pattern.
bool DictionaryPref::getBoolMember(const std::string& key, BoolPref& out) const
{
    aip::PersistentDictionary* c = __dictionary();
    return c != nullptr && __prefTypedResult(c->getBoolMember(key), PrefData::BoolType, out);
}

bool DictionaryPref::getOrCreateBoolMember(const std::string& key, bool value, BoolPref& out)
{
    aip::PersistentDictionary* c = __dictionary();
    if (c == nullptr)
        return false;
    // The default bool goes straight to the persistent dictionary.
    return __prefTypedResult(c->getOrCreateBoolMember(key, value), PrefData::BoolType, out);
}

bool DictionaryPref::getColorMember(const std::string& key, ColorPref& out) const
{
    aip::PersistentDictionary* c = __dictionary();
    return c != nullptr && __prefTypedResult(c->getColorMember(key), PrefData::ColorType, out);
}

bool DictionaryPref::getOrCreateColorMember(const std::string& key, const Color& value,
                                            ColorPref& out)
{
    aip::PersistentDictionary* c = __dictionary();
    if (c == nullptr)
        return false;
    return __prefTypedResult(c->getOrCreateColorMember(key, *__accessImpl(value)),
                             PrefData::ColorType, out);
}

// A nested dictionary comes back as a DictionaryPref under DictionaryType.
bool DictionaryPref::getDictMember(const std::string& key, DictionaryPref& out) const
{
    aip::PersistentDictionary* c = __dictionary();
    return c != nullptr && __prefTypedResult(c->getDictMember(key), PrefData::DictionaryType, out);
}

bool DictionaryPref::getOrCreateDictMember(const std::string& key, const PrefDataList* members,
                                           DictionaryPref& out)
{
    aip::PersistentDictionary* c = __dictionary();
    if (c == nullptr)
        return false;
    // Nested members are converted the same way as in the list constructor.
    utils::Vector<plat::PersistentData*> list = __persistentList(members);
    return __prefTypedResult(c->getOrCreateDictMember(key, &list), PrefData::DictionaryType, out);
}

bool DictionaryPref::getFontMember(const std::string& key, FontPref& out) const
{
    aip::PersistentDictionary* c = __dictionary();
    return c != nullptr && __prefTypedResult(c->getFontMember(key), PrefData::FontType, out);
}

bool DictionaryPref::getOrCreateFontMember(const std::string& key, const Font& font, double size,
                                           FontPref& out)
{
    aip::PersistentDictionary* c = __dictionary();
    if (c == nullptr)
        return false;
    // The font is passed as its implementation pointer together with the size; both make up the
    // default font member.
    return __prefTypedResult(c->getOrCreateFontMember(key, __accessImpl(font), size),
                             PrefData::FontType, out);
}

bool DictionaryPref::getTransformMatrixMember(const std::string& key,
                                              TransformMatrixPref& out) const
{
    aip::PersistentDictionary* c = __dictionary();
    // The persistent call is named for a matrix, while the handle carries TransformMatrixType.
    return c != nullptr &&
           __prefTypedResult(c->getMatrixMember(key), PrefData::TransformMatrixType, out);
}

bool DictionaryPref::getOrCreateTransformMatrixMember(const std::string& key,
                                                      const TransformMatrix& value,
                                                      TransformMatrixPref& out)
{
    aip::PersistentDictionary* c = __dictionary();
    if (c == nullptr)
        return false;
    return __prefTypedResult(c->getOrCreateMatrixMember(key, *__accessImpl(value)),
                             PrefData::TransformMatrixType, out);
}

bool DictionaryPref::getNumberMember(const std::string& key, NumberPref& out) const
{
    aip::PersistentDictionary* c = __dictionary();
    return c != nullptr && __prefTypedResult(c->getNumberMember(key), PrefData::NumberType, out);
}

bool DictionaryPref::getOrCreateIntMember(const std::string& key, long long value, NumberPref& out)
{
    aip::PersistentDictionary* c = __dictionary();
    if (c == nullptr)
        return false;
    // Integer and float defaults both come back as NumberType handles; they differ only in the
    // kind of default the persistent dictionary stores.
    return __prefTypedResult(c->getOrCreateIntMember(key, value), PrefData::NumberType, out);
}

bool DictionaryPref::getOrCreateFloatMember(const std::string& key, double value, NumberPref& out)
{
    aip::PersistentDictionary* c = __dictionary();
    if (c == nullptr)
        return false;
    // The double default goes to the persistent dictionary's double form.
    return __prefTypedResult(c->getOrCreateDoubleMember(key, value), PrefData::NumberType, out);
}

bool DictionaryPref::getPointMember(const std::string& key, PointPref& out) const
{
    aip::PersistentDictionary* c = __dictionary();
    return c != nullptr && __prefTypedResult(c->getPointMember(key), PrefData::PointType, out);
}

bool DictionaryPref::getOrCreatePointMember(const std::string& key, const Point& value,
                                            PointPref& out)
{
    aip::PersistentDictionary* c = __dictionary();
    if (c == nullptr)
        return false;
    // The default point is passed as its implementation object.
    return __prefTypedResult(c->getOrCreatePointMember(key, *__accessImpl(value)),
                             PrefData::PointType, out);
}

bool DictionaryPref::getRectMember(const std::string& key, RectPref& out) const
{
    aip::PersistentDictionary* c = __dictionary();
    return c != nullptr && __prefTypedResult(c->getRectMember(key), PrefData::RectType, out);
}

bool DictionaryPref::getOrCreateRectMember(const std::string& key, const Rect& value, RectPref& out)
{
    aip::PersistentDictionary* c = __dictionary();
    if (c == nullptr)
        return false;
    // The default rectangle is passed as its implementation object.
    return __prefTypedResult(c->getOrCreateRectMember(key, *__accessImpl(value)),
                             PrefData::RectType, out);
}

bool DictionaryPref::getSizeMember(const std::string& key, SizePref& out) const
{
    aip::PersistentDictionary* c = __dictionary();
    return c != nullptr && __prefTypedResult(c->getSizeMember(key), PrefData::SizeType, out);
}

bool DictionaryPref::getOrCreateSizeMember(const std::string& key, const Size& value, SizePref& out)
{
    aip::PersistentDictionary* c = __dictionary();
    if (c == nullptr)
        return false;
    // The size implementation is converted to aip::Size before the call.
    return __prefTypedResult(c->getOrCreateSizeMember(key, aip::Size(*__accessImpl(value))),
                             PrefData::SizeType, out);
}

bool DictionaryPref::getStringMember(const std::string& key, StringPref& out) const
{
    aip::PersistentDictionary* c = __dictionary();
    return c != nullptr && __prefTypedResult(c->getStringMember(key), PrefData::StringType, out);
}

bool DictionaryPref::getOrCreateStringMember(const std::string& key, const std::string& value,
                                             StringPref& out)
{
    aip::PersistentDictionary* c = __dictionary();
    if (c == nullptr)
        return false;
    // The default string is passed unchanged.
    return __prefTypedResult(c->getOrCreateStringMember(key, value), PrefData::StringType, out);
}

bool DictionaryPref::getArtColorMember(const std::string& key, ArtColorPref& out) const
{
    aip::PersistentDictionary* c = __dictionary();
    return c != nullptr &&
           __prefTypedResult(c->getArtColorMember(key), PrefData::ArtColorType, out);
}

bool DictionaryPref::getOrCreateArtColorMember(const std::string& key, const ArtColor& value,
                                               ArtColorPref& out)
{
    aip::PersistentDictionary* c = __dictionary();
    // The art colour's implementation can be null, and it is checked before it is dereferenced
    // below.
    const aip::ArtColor* color = __accessImpl(value);
    if (c == nullptr || color == nullptr)
        return false;
    return __prefTypedResult(c->getOrCreateArtColorMember(key, *color), PrefData::ArtColorType,
                             out);
}

bool DictionaryPref::getDashStyleMember(const std::string& key, DashStylePref& out)
{
    aip::PersistentDictionary* c = __dictionary();
    // The persistent lookup asks only for a dictionary; the dash-style kind comes from the code
    // given to __prefTypedResult.
    return c != nullptr && __prefTypedResult(c->getDictMember(key), PrefData::DashStyleType, out);
}

bool DictionaryPref::getOrCreateDashStyleMember(const std::string& key, const DashStyle& value,
                                                DashStylePref& out)
{
    // Built from this class's own calls. A member already accepted as a dash style is returned.
    // Any other member under the key makes the call answer false and is left untouched. Otherwise
    // a new record is made and added.
    if (__dictionary() == nullptr)
        return false;
    if (getDashStyleMember(key, out))
        return true;
    std::unique_ptr<PrefData> present;
    // Reaching here means the typed lookup refused the key, so any member found holds something
    // not taken as a dash style, and it is not overwritten.
    if (member(key, present))
        return false;
    // out is bound first, so addMember hands the dictionary out's own record, the one the caller
    // keeps.
    out = DashStylePref(value, key);
    addMember(out);
    // The answer is true once out holds the new record, whatever addMember returned.
    return true;
}

bool DictionaryPref::getDashStyleMapMember(const std::string& key, DashStyleMapPref& out)
{
    aip::PersistentDictionary* c = __dictionary();
    // Any dictionary member is read here under the dash-style map kind.
    return c != nullptr &&
           __prefTypedResult(c->getDictMember(key), PrefData::DashStyleMapType, out);
}

bool DictionaryPref::getOrCreateDashStyleMapMember(const std::string& key,
                                                   const DashStyle::Map& value,
                                                   DashStyleMapPref& out)
{
    if (__dictionary() == nullptr)
        return false;
    // Same order as the dash-style form: an existing member, then a refusal if the key is taken,
    // then a new record.
    if (getDashStyleMapMember(key, out))
        return true;
    std::unique_ptr<PrefData> present;
    if (member(key, present))
        return false;
    out = DashStyleMapPref(value, key);
    addMember(out);
    return true;
}

bool DictionaryPref::getFillStyleMember(const std::string& key, FillStylePref& out)
{
    aip::PersistentDictionary* c = __dictionary();
    // A fill style, like the other style kinds, is a plain dictionary read under its own kind
    // code.
    return c != nullptr && __prefTypedResult(c->getDictMember(key), PrefData::FillStyleType, out);
}

bool DictionaryPref::getOrCreateFillStyleMember(const std::string& key, const FillStyle& value,
                                                FillStylePref& out)
{
    if (__dictionary() == nullptr)
        return false;
    if (getFillStyleMember(key, out))
        return true;
    std::unique_ptr<PrefData> present;
    if (member(key, present))
        return false;
    // FillStylePref's value constructor fills the new dictionary before it is added.
    out = FillStylePref(value, key);
    addMember(out);
    return true;
}

bool DictionaryPref::getFillStyleMapMember(const std::string& key, FillStyleMapPref& out)
{
    aip::PersistentDictionary* c = __dictionary();
    // Read as a plain dictionary under the fill-style map kind.
    return c != nullptr &&
           __prefTypedResult(c->getDictMember(key), PrefData::FillStyleMapType, out);
}

bool DictionaryPref::getOrCreateFillStyleMapMember(const std::string& key,
                                                   const FillStyle::Map& value,
                                                   FillStyleMapPref& out)
{
    if (__dictionary() == nullptr)
        return false;
    if (getFillStyleMapMember(key, out))
        return true;
    std::unique_ptr<PrefData> present;
    if (member(key, present))
        return false;
    // The new map record is bound to out before it is added under the key.
    out = FillStyleMapPref(value, key);
    addMember(out);
    return true;
}

bool DictionaryPref::getPathStyleMember(const std::string& key, PathStylePref& out)
{
    aip::PersistentDictionary* c = __dictionary();
    // A path style is read from a plain dictionary under its own kind code.
    return c != nullptr && __prefTypedResult(c->getDictMember(key), PrefData::PathStyleType, out);
}

bool DictionaryPref::getOrCreatePathStyleMember(const std::string& key, const PathStyle& value,
                                                PathStylePref& out)
{
    if (__dictionary() == nullptr)
        return false;
    if (getPathStyleMember(key, out))
        return true;
    std::unique_ptr<PrefData> present;
    // A member already held under the key blocks creation, and the answer is false.
    if (member(key, present))
        return false;
    out = PathStylePref(value, key);
    addMember(out);
    return true;
}

bool DictionaryPref::getPathStyleMapMember(const std::string& key, PathStyleMapPref& out)
{
    aip::PersistentDictionary* c = __dictionary();
    // Read as a plain dictionary under the path-style map kind.
    return c != nullptr &&
           __prefTypedResult(c->getDictMember(key), PrefData::PathStyleMapType, out);
}

bool DictionaryPref::getOrCreatePathStyleMapMember(const std::string& key,
                                                   const PathStyle::Map& value,
                                                   PathStyleMapPref& out)
{
    if (__dictionary() == nullptr)
        return false;
    if (getPathStyleMapMember(key, out))
        return true;
    std::unique_ptr<PrefData> present;
    if (member(key, present))
        return false;
    // The new record is made from the map and the key, then stored through addMember.
    out = PathStyleMapPref(value, key);
    addMember(out);
    return true;
}

bool DictionaryPref::getStrokeStyleMember(const std::string& key, StrokeStylePref& out)
{
    aip::PersistentDictionary* c = __dictionary();
    // A stroke style is read from a plain dictionary under its own kind code.
    return c != nullptr && __prefTypedResult(c->getDictMember(key), PrefData::StrokeStyleType, out);
}

bool DictionaryPref::getOrCreateStrokeStyleMember(const std::string& key, const StrokeStyle& value,
                                                  StrokeStylePref& out)
{
    if (__dictionary() == nullptr)
        return false;
    if (getStrokeStyleMember(key, out))
        return true;
    std::unique_ptr<PrefData> present;
    // Any member the typed lookup refused keeps the key, and nothing is created.
    if (member(key, present))
        return false;
    out = StrokeStylePref(value, key);
    addMember(out);
    return true;
}

bool DictionaryPref::getStrokeStyleMapMember(const std::string& key, StrokeStyleMapPref& out)
{
    aip::PersistentDictionary* c = __dictionary();
    // Read as a plain dictionary under the stroke-style map kind.
    return c != nullptr &&
           __prefTypedResult(c->getDictMember(key), PrefData::StrokeStyleMapType, out);
}

bool DictionaryPref::getOrCreateStrokeStyleMapMember(const std::string& key,
                                                     const StrokeStyle::Map& value,
                                                     StrokeStyleMapPref& out)
{
    if (__dictionary() == nullptr)
        return false;
    if (getStrokeStyleMapMember(key, out))
        return true;
    std::unique_ptr<PrefData> present;
    if (member(key, present))
        return false;
    // The new stroke-style map record goes to out before addMember stores it.
    out = StrokeStyleMapPref(value, key);
    addMember(out);
    return true;
}

} // namespace core
} // namespace orv
