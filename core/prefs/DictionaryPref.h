// A preference value holding a JSON object: members named by unique keys, kept in ascending
// byte order of the keys (public kind code 90). It is the framework's general JSON object:
// preferences, request bodies, usage counters and art tags are built on it.
//
// Members are shared, never copied: a value added becomes the member itself and stays a live
// view of it, and every typed getter binds its out value to the stored member, so writing
// through it changes the dictionary. A member's key is the value's own key.
//
// A dictionary is bound while its record holds a host-side persistent dictionary; an unbound
// one behaves as an empty dictionary that refuses every change. Typed getters answer false
// for a member of another kind; a get-or-create answers false, and changes nothing, when the
// key is held by a value of another kind, so that no caller writes to a value that would not
// be kept.
#pragma once

#include "core/paint/ArtColor.h"
#include "core/paint/PathStyle.h"
#include "core/prefs/IntPrefsIterData.h"
#include "core/prefs/PrefData.h"
#include "core/values/ArtboardPoint.h"
#include "core/values/ArtboardRect.h"
#include "core/values/Color.h"
#include "core/values/Point.h"
#include "core/values/Rect.h"
#include "core/values/Size.h"
#include "core/values/TransformMatrix.h"

#include <map>
#include <memory>
#include <string>

namespace orv
{
namespace aip
{
class PersistentDictionary;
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

// The record of a member iterator: the dictionary walked (a copy sharing its record, so the
// object lives as long as the iterator) and the position in its members, each possibly absent.
class __IntDictPrefIterData
{
public:
    typedef __PrefMemberPosition Position;

    __IntDictPrefIterData();
    virtual ~__IntDictPrefIterData();

    DictionaryPref* dictionary;
    Position* position;

private:
    __IntDictPrefIterData(const __IntDictPrefIterData&) = delete;
    __IntDictPrefIterData& operator=(const __IntDictPrefIterData&) = delete;
};

class DictionaryPref : public PrefData
{
public:
    // Walks the members in ascending byte order of their keys; every member is visited,
    // whatever its key. The usual loop: take begin(), and while atEnd() is false read key()
    // and value(), then apply ++. Members may change and be removed during a walk (the one
    // stood on too: value() is then null, and ++ goes on with the member after it); a member
    // added during a walk is visited when its key comes after the current one.
    class Iterator
    {
    public:
        explicit Iterator(const DictionaryPref& dictionary);
        Iterator(const Iterator& other);
        virtual ~Iterator();

        virtual Iterator& operator=(const Iterator& other);
        virtual bool operator==(const Iterator& other) const;
        virtual bool operator!=(const Iterator& other) const;
        // Moving past either end leaves the iterator where it is; -- from the end goes to the
        // last member.
        virtual Iterator& operator++();
        virtual Iterator operator++(int);
        virtual Iterator& operator--();
        virtual Iterator operator--(int);
        virtual bool atEnd() const;
        // "" at the end.
        virtual std::string key() const;
        // A new value of the member's kind; null at the end and for a JSON null member.
        virtual std::unique_ptr<PrefData> value() const;

    private:
        void __copyFrom(const Iterator& other);

        __IntDictPrefIterData* __data;
    };

    // An empty (unbound) handle.
    DictionaryPref();
    DictionaryPref(const DictionaryPref& other);
    // A new object named by the key holding the listed values as members, in list order; a
    // value whose key is taken already is left out. Unbound without the globals record.
    DictionaryPref(const PrefDataList* members, const std::string& key);
    ~DictionaryPref() override;

    DictionaryPref* clone() const override;
    using PrefData::operator=;
    virtual DictionaryPref& operator=(const DictionaryPref& other);

    // Adds the value itself under its key; false when unbound, for an empty value, a key
    // taken already (that member stays), or this dictionary or a container holding it.
    virtual bool addMember(const PrefData& value);
    // A new value of the member's kind into out; false for an absent key or a JSON null.
    virtual bool member(const std::string& key, std::unique_ptr<PrefData>& out) const;
    // Removes the member and hands it to out, free-standing; an absent key or a JSON null
    // member gives false and nothing is removed.
    virtual bool removeMember(const std::string& key, std::unique_ptr<PrefData>& out);
    virtual Iterator begin() const;

    // Typed access: the getter binds out to the member when it is of out's kind; the
    // get-or-create does the same, or adds a new member holding the default under the key
    // when the key is free. The default list of Array and Dict holds the new container's
    // values themselves (null allowed).
    virtual bool getArrayMember(const std::string& key, ArrayPref& out) const;
    virtual bool getOrCreateArrayMember(const std::string& key, const PrefDataList* elements,
                                        ArrayPref& out);
    virtual bool getArtboardPointMember(const std::string& key, ArtboardPointPref& out) const;
    virtual bool getOrCreateArtboardPointMember(const std::string& key, const ArtboardPoint& value,
                                                ArtboardPointPref& out);
    virtual bool getArtboardRectMember(const std::string& key, ArtboardRectPref& out) const;
    virtual bool getOrCreateArtboardRectMember(const std::string& key, const ArtboardRect& value,
                                               ArtboardRectPref& out);
    virtual bool getArtColorMember(const std::string& key, ArtColorPref& out) const;
    virtual bool getOrCreateArtColorMember(const std::string& key, const ArtColor& value,
                                           ArtColorPref& out);
    virtual bool getBoolMember(const std::string& key, BoolPref& out) const;
    virtual bool getOrCreateBoolMember(const std::string& key, bool value, BoolPref& out);
    virtual bool getColorMember(const std::string& key, ColorPref& out) const;
    virtual bool getOrCreateColorMember(const std::string& key, const Color& value, ColorPref& out);
    virtual bool getDictMember(const std::string& key, DictionaryPref& out) const;
    virtual bool getOrCreateDictMember(const std::string& key, const PrefDataList* members,
                                       DictionaryPref& out);
    // A new font member holds the font (the host's default font for one without a host font
    // key) at the size in points.
    virtual bool getFontMember(const std::string& key, FontPref& out) const;
    virtual bool getOrCreateFontMember(const std::string& key, const Font& font, double size,
                                       FontPref& out);
    virtual bool getTransformMatrixMember(const std::string& key, TransformMatrixPref& out) const;
    virtual bool getOrCreateTransformMatrixMember(const std::string& key,
                                                  const TransformMatrix& value,
                                                  TransformMatrixPref& out);
    virtual bool getNumberMember(const std::string& key, NumberPref& out) const;
    virtual bool getOrCreateIntMember(const std::string& key, long long value, NumberPref& out);
    virtual bool getOrCreateFloatMember(const std::string& key, double value, NumberPref& out);
    virtual bool getPointMember(const std::string& key, PointPref& out) const;
    virtual bool getOrCreatePointMember(const std::string& key, const Point& value, PointPref& out);
    virtual bool getRectMember(const std::string& key, RectPref& out) const;
    virtual bool getOrCreateRectMember(const std::string& key, const Rect& value, RectPref& out);
    virtual bool getSizeMember(const std::string& key, SizePref& out) const;
    virtual bool getOrCreateSizeMember(const std::string& key, const Size& value, SizePref& out);
    virtual bool getStringMember(const std::string& key, StringPref& out) const;
    virtual bool getOrCreateStringMember(const std::string& key, const std::string& value,
                                         StringPref& out);

    // The style kinds: the getter binds out to a member that is a record of the kind; the
    // get-or-create adds a new record under a free key, and answers false, changing nothing,
    // when the key holds anything else.
    virtual bool getDashStyleMember(const std::string& key, DashStylePref& out);
    virtual bool getOrCreateDashStyleMember(const std::string& key, const DashStyle& value,
                                            DashStylePref& out);
    virtual bool getDashStyleMapMember(const std::string& key, DashStyleMapPref& out);
    virtual bool getOrCreateDashStyleMapMember(const std::string& key, const DashStyle::Map& value,
                                               DashStyleMapPref& out);
    virtual bool getFillStyleMember(const std::string& key, FillStylePref& out);
    virtual bool getOrCreateFillStyleMember(const std::string& key, const FillStyle& value,
                                            FillStylePref& out);
    virtual bool getFillStyleMapMember(const std::string& key, FillStyleMapPref& out);
    virtual bool getOrCreateFillStyleMapMember(const std::string& key, const FillStyle::Map& value,
                                               FillStyleMapPref& out);
    virtual bool getPathStyleMember(const std::string& key, PathStylePref& out);
    virtual bool getOrCreatePathStyleMember(const std::string& key, const PathStyle& value,
                                            PathStylePref& out);
    virtual bool getPathStyleMapMember(const std::string& key, PathStyleMapPref& out);
    virtual bool getOrCreatePathStyleMapMember(const std::string& key, const PathStyle::Map& value,
                                               PathStyleMapPref& out);
    virtual bool getStrokeStyleMember(const std::string& key, StrokeStylePref& out);
    virtual bool getOrCreateStrokeStyleMember(const std::string& key, const StrokeStyle& value,
                                              StrokeStylePref& out);
    virtual bool getStrokeStyleMapMember(const std::string& key, StrokeStyleMapPref& out);
    virtual bool getOrCreateStrokeStyleMapMember(const std::string& key,
                                                 const StrokeStyle::Map& value,
                                                 StrokeStyleMapPref& out);

private:
    orv::aip::PersistentDictionary* __dictionary() const;
};

} // namespace core
} // namespace orv
