// The public handle on one preferences file: a JSON document whose container object "Prefs"
// holds the file's save count, its version number and string, and one member per preference.
// Through it a file is loaded and reloaded, saved, versioned, and its preferences are added,
// found, removed, got or created by kind, and walked.
//
// A handle is one pointer to a counted record (__IntPrefsData) that all copies share, so a
// preference changed through one copy is seen through all, and a save through any copy writes
// the same document. A document lives while a handle shares its record; values got from it
// share their JSON values with it and stay valid, detached, after it is gone.
//
// Typed getters bind the caller's value to the preference in the file and answer false, with
// the caller's value untouched, for an absent key or a value of another kind. A get-or-create
// stores its default under a free key; when the key holds a value of another kind it answers
// false and changes nothing, so that no caller writes to a value that would never be saved.
// Handles are used on the main thread only.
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
class Preferences;
}

namespace core
{

class __IntPrefsData;
class __IntPrefsIterData;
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

class Preferences
{
public:
    // Walks the file's top-level preferences in ascending byte order of their keys, the save
    // count and the version members included. The usual loop: take begin(), and while atEnd()
    // is false read key() and value(), then apply ++. Preferences may be removed during a
    // walk (the one stood on too: value() is then null, and ++ goes on with the one after it).
    class Iterator
    {
    public:
        // At the document's first member; empty (at its end at once) for an empty document.
        explicit Iterator(const Preferences& prefs);
        Iterator(const Iterator& other);
        virtual ~Iterator();

        virtual Iterator& operator=(const Iterator& other);
        // Equal when both are empty, or both walk the same file and stand on the same member.
        virtual bool operator==(const Iterator& other) const;
        virtual bool operator!=(const Iterator& other) const;
        // Moving past either end leaves the iterator where it is; -- from the end goes to the
        // last member.
        virtual Iterator& operator++();
        virtual Iterator operator++(int);
        virtual Iterator& operator--();
        virtual Iterator operator--(int);
        virtual bool atEnd() const;
        // "" at the end and for an empty iterator.
        virtual std::string key() const;
        // A new value of the member's kind; null at the end and for a JSON null member.
        virtual std::unique_ptr<PrefData> value() const;

    private:
        void __copyFrom(const Iterator& other);

        __IntPrefsIterData* __data;
    };

    // An empty document, not registered: isEmpty() holds until a load.
    Preferences();
    Preferences(const Preferences& other);
    virtual ~Preferences();

    // Shares the other handle's document; nothing happens on self-assignment, without the
    // globals record, or when either side has no record.
    virtual Preferences& operator=(const Preferences& other);

    virtual bool isEmpty() const;
    // Reads the file at the path into this handle, as load does; copies made before keep the
    // former document.
    virtual bool reload(const std::string& path);
    // Raises the save count and writes the whole document to the path; false for an empty
    // document or a failed write (the raised count stays in memory).
    virtual bool save(const std::string& path) const;
    // 0 when empty.
    virtual int64_t saveCount() const;

    // Adds the value itself under its key; it keeps viewing the added JSON value, so later
    // changes made through it are in the document. False when empty, for an empty value, a
    // key taken already (that member stays), or a value the store refuses.
    virtual bool addPref(const PrefData& value);
    // A new value of the preference's kind into out; false, with out untouched, when empty,
    // for an absent key or a JSON null.
    virtual bool getPref(const std::string& key, std::unique_ptr<PrefData>& out) const;
    // Removes the preference whose JSON value the value views; the value keeps it, detached.
    virtual bool removePref(const PrefData& value);
    virtual Iterator begin() const;

    // Typed access. The default list of Array and Dict holds the new container's values
    // themselves (null allowed).
    virtual bool getArrayPref(const std::string& key, ArrayPref& out) const;
    virtual bool getOrCreateArrayPref(const std::string& key, const PrefDataList* elements,
                                      ArrayPref& out);
    virtual bool getArtboardPointPref(const std::string& key, ArtboardPointPref& out) const;
    virtual bool getOrCreateArtboardPointPref(const std::string& key, const ArtboardPoint& value,
                                              ArtboardPointPref& out);
    virtual bool getArtboardRectPref(const std::string& key, ArtboardRectPref& out) const;
    virtual bool getOrCreateArtboardRectPref(const std::string& key, const ArtboardRect& value,
                                             ArtboardRectPref& out);
    virtual bool getArtColorPref(const std::string& key, ArtColorPref& out) const;
    virtual bool getOrCreateArtColorPref(const std::string& key, const ArtColor& value,
                                         ArtColorPref& out);
    virtual bool getBoolPref(const std::string& key, BoolPref& out) const;
    virtual bool getOrCreateBoolPref(const std::string& key, bool value, BoolPref& out);
    virtual bool getColorPref(const std::string& key, ColorPref& out) const;
    virtual bool getOrCreateColorPref(const std::string& key, const Color& value, ColorPref& out);
    virtual bool getDictPref(const std::string& key, DictionaryPref& out) const;
    virtual bool getOrCreateDictPref(const std::string& key, const PrefDataList* members,
                                     DictionaryPref& out);
    // A new font preference holds the font (the host's default font for one without a host
    // font key) at the size in points.
    virtual bool getFontPref(const std::string& key, FontPref& out) const;
    virtual bool getOrCreateFontPref(const std::string& key, const Font& font, double size,
                                     FontPref& out);
    virtual bool getTransformMatrixPref(const std::string& key, TransformMatrixPref& out) const;
    virtual bool getOrCreateTransformMatrixPref(const std::string& key,
                                                const TransformMatrix& value,
                                                TransformMatrixPref& out);
    // Integers and doubles are one kind: a stored double satisfies getOrCreateIntPref and
    // the reverse, unchanged.
    virtual bool getNumberPref(const std::string& key, NumberPref& out) const;
    virtual bool getOrCreateIntPref(const std::string& key, long long value, NumberPref& out);
    virtual bool getOrCreateFloatPref(const std::string& key, double value, NumberPref& out);
    virtual bool getPointPref(const std::string& key, PointPref& out) const;
    virtual bool getOrCreatePointPref(const std::string& key, const Point& value, PointPref& out);
    virtual bool getRectPref(const std::string& key, RectPref& out) const;
    virtual bool getOrCreateRectPref(const std::string& key, const Rect& value, RectPref& out);
    virtual bool getSizePref(const std::string& key, SizePref& out) const;
    virtual bool getOrCreateSizePref(const std::string& key, const Size& value, SizePref& out);
    virtual bool getStringPref(const std::string& key, StringPref& out) const;
    virtual bool getOrCreateStringPref(const std::string& key, const std::string& value,
                                       StringPref& out);

    // The style kinds: the getter binds out to a preference that is a record of the kind; the
    // get-or-create adds a new record under a free key, and answers false, adding nothing,
    // when the key holds anything else.
    virtual bool getDashStylePref(const std::string& key, DashStylePref& out) const;
    virtual bool getOrCreateDashStylePref(const std::string& key, const DashStyle& value,
                                          DashStylePref& out);
    virtual bool getDashStyleMapPref(const std::string& key, DashStyleMapPref& out) const;
    virtual bool getOrCreateDashStyleMapPref(const std::string& key, const DashStyle::Map& value,
                                             DashStyleMapPref& out);
    virtual bool getFillStylePref(const std::string& key, FillStylePref& out) const;
    virtual bool getOrCreateFillStylePref(const std::string& key, const FillStyle& value,
                                          FillStylePref& out);
    virtual bool getFillStyleMapPref(const std::string& key, FillStyleMapPref& out) const;
    virtual bool getOrCreateFillStyleMapPref(const std::string& key, const FillStyle::Map& value,
                                             FillStyleMapPref& out);
    virtual bool getPathStylePref(const std::string& key, PathStylePref& out) const;
    virtual bool getOrCreatePathStylePref(const std::string& key, const PathStyle& value,
                                          PathStylePref& out);
    virtual bool getPathStyleMapPref(const std::string& key, PathStyleMapPref& out) const;
    virtual bool getOrCreatePathStyleMapPref(const std::string& key, const PathStyle::Map& value,
                                             PathStyleMapPref& out);
    virtual bool getStrokeStylePref(const std::string& key, StrokeStylePref& out) const;
    virtual bool getOrCreateStrokeStylePref(const std::string& key, const StrokeStyle& value,
                                            StrokeStylePref& out);
    virtual bool getStrokeStyleMapPref(const std::string& key, StrokeStyleMapPref& out) const;
    virtual bool getOrCreateStrokeStyleMapPref(const std::string& key,
                                               const StrokeStyle::Map& value,
                                               StrokeStyleMapPref& out);

    // The file's "__vn" and "__vs"; 0 and "" when empty, and the setters answer false then.
    virtual int32_t versionNumber() const;
    virtual bool setVersionNumber(int32_t number);
    virtual std::string versionString() const;
    virtual bool setVersionString(const std::string& text);

    // Reads the file at the path into a new document for target, dropping target's former
    // one (other handles sharing it keep it). A missing, unreadable or unparsable file gives
    // a fresh document, and the answer is true; false, with target unchanged, only when the
    // plug-in's globals record does not exist.
    static bool load(const std::string& path, Preferences& target);
    // Reads a file that the system only ever reads (an override): the file is never moved or
    // changed, whatever it holds, and the document never saves. False, with target unchanged,
    // when the file is missing, cannot be read or is not a preferences file, or without the
    // globals record.
    static bool loadReadOnly(const std::string& path, Preferences& target);

    // Why the latest save of this document failed, so that the person can be told.
    enum SaveFailure : int32_t
    {
        SaveFailureNone = 0,
        // The file was there when it was loaded but could not be read; it is kept as it is.
        SaveFailureFileUnreadable = 10,
        // The file was damaged and could not be moved aside (every aside name taken); it is
        // kept as it is.
        SaveFailureFileDamaged = 20,
        // The new contents could not be written; lastSaveError gives the system's errno.
        SaveFailureWriteFailed = 30,
        // A document loaded to be read only, or no document at all.
        SaveFailureNotSavable = 40
    };
    // SaveFailureNone after a save that succeeded and before any.
    virtual SaveFailure lastSaveFailure() const;
    virtual int lastSaveError() const;

private:
    orv::aip::Preferences* __store() const;

    __IntPrefsData* __data;
};

} // namespace core
} // namespace orv
