/*
 * Implements the preferences handle and its iterator on top of one shared, counted record that
 * holds a store and the store's JSON node. Loading builds a fresh record, swaps it into the target
 * handle and registers it with the globals record by node. Copies and assignments share the record
 * by raising its count, and release drops a share. Most other calls fetch the store through
 * __store(), answer false, zero or empty without one, and otherwise forward to the store, turning
 * its persistent results into PrefData values of the requested kind. The iterator holds its own
 * dictionary view of the store's container and a position among that view's members.
 */
#include "core/prefs/Preferences.h"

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
#include "aip/prefs/Preferences.h"
#include "core/bridge/Accessors.h"
#include "core/plugin/Globals.h"
#include "core/prefs/ArrayPref.h"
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
#include "core/prefs/IntPrefsData.h"
#include "core/prefs/IntPrefsIterData.h"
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

namespace
{
// A dictionary preference over the store's container, sharing the container's node; null
// when the factory does not take the container for a plain dictionary.
DictionaryPref* containerDictionary(aip::Preferences* store)
{
    // Without a data node there is no container to walk, so the iterator built from this stays
    // empty.
    json::Node* node = store->dataNode();
    if (node == nullptr)
        return nullptr;
    // The container node is wrapped as a persistent dictionary so that the same conversion getPref
    // uses can turn it into a PrefData; a failed conversion or a result of another kind gives
    // null.
    plat::PersistentData* data = new aip::PersistentDictionary(node);
    std::unique_ptr<PrefData> value;
    if (!__prefFromPersistent(data, value) || value->dataType() != PrefData::DictionaryType)
        return nullptr;
    // Released from the unique_ptr, so the caller takes the pointer; the iterator keeps it as its
    // dictionary.
    return static_cast<DictionaryPref*>(value.release());
}
} // namespace

// The data is allocated even for an empty handle, so the other members can read __data's fields
// without first testing __data itself.
Preferences::Iterator::Iterator(const Preferences& prefs) : __data(new __IntPrefsIterData())
{
    // An empty handle leaves dictionary and position as the fresh data made them, and atEnd reads
    // that as the end.
    if (prefs.isEmpty())
        return;
    __data->dictionary = containerDictionary(prefs.__store());
    // A position is made only when the dictionary yields members; with none, the iterator is at
    // its end at once.
    if (const json::Node::Members* members = __prefMembersOf(__data->dictionary))
        __data->position = new __IntPrefsIterData::Position(*members);
}

Preferences::Iterator::Iterator(const Iterator& other) : __data(new __IntPrefsIterData())
{
    // Built on fresh data and then deep-copied, so advancing either iterator never moves the
    // other.
    __copyFrom(other);
}

Preferences::Iterator::~Iterator()
{
    delete __data;
}

void Preferences::Iterator::__copyFrom(const Iterator& other)
{
    // Expects __data to be freshly made: it only fills the two fields and never frees anything
    // they held. Each field is copied by value, so the copy walks on its own.
    if (other.__data->dictionary != nullptr)
        __data->dictionary = new DictionaryPref(*other.__data->dictionary);
    if (other.__data->position != nullptr)
        __data->position = new __IntPrefsIterData::Position(*other.__data->position);
}

Preferences::Iterator& Preferences::Iterator::operator=(const Iterator& other)
{
    // Without this test, deleting __data would free the very data that __copyFrom then reads from.
    if (this == &other)
        return *this;
    // The old data is dropped whole and rebuilt instead of being assigned field by field, so
    // __copyFrom always meets fresh data.
    delete __data;
    __data = new __IntPrefsIterData();
    __copyFrom(other);
    return *this;
}

bool Preferences::Iterator::operator==(const Iterator& other) const
{
    const DictionaryPref* mine = __data->dictionary;
    const DictionaryPref* theirs = other.__data->dictionary;
    // Two iterators without a dictionary, such as two over empty documents, are equal; one with a
    // dictionary and one without are not.
    if (mine == nullptr || theirs == nullptr)
        return mine == nullptr && theirs == nullptr;
    // The same rule applies to positions: both missing is equal, and only one missing is unequal.
    if (__data->position == nullptr || other.__data->position == nullptr)
        return __data->position == nullptr && other.__data->position == nullptr;
    // Walks of two different objects differ even where they stand on the same key.
    return *mine == *theirs && *__data->position == *other.__data->position;
}

bool Preferences::Iterator::operator!=(const Iterator& other) const
{
    return !(*this == other);
}

bool Preferences::Iterator::atEnd() const
{
    // A missing position means the constructor found no members to walk.
    if (__data->position == nullptr)
        return true;
    // The members are fetched again on each call, so the test sees the dictionary's current
    // members and not a cached list.
    return __prefMembersOf(__data->dictionary) == nullptr || __data->position->atEnd();
}

Preferences::Iterator& Preferences::Iterator::operator++()
{
    // atEnd has just shown that the members exist, so dereferencing them is covered; at the end
    // the iterator stays where it is.
    if (!atEnd())
        __data->position->next(*__prefMembersOf(__data->dictionary));
    return *this;
}

Preferences::Iterator Preferences::Iterator::operator++(int)
{
    // The saved copy is a deep copy of the dictionary and the position; the caller gets the
    // iterator as it stood before the step.
    Iterator before(*this);
    ++*this;
    return before;
}

Preferences::Iterator& Preferences::Iterator::operator--()
{
    // Unlike ++, this does not test atEnd, so an iterator at the end is still handed to previous;
    // only a missing position or missing members stop it.
    if (__data->position == nullptr)
        return *this;
    if (const json::Node::Members* members = __prefMembersOf(__data->dictionary))
        __data->position->previous(*members);
    return *this;
}

Preferences::Iterator Preferences::Iterator::operator--(int)
{
    Iterator before(*this);
    --*this;
    return before;
}

std::string Preferences::Iterator::key() const
{
    // At the end no name is read from the position, which also covers an iterator that has no
    // position at all.
    return atEnd() ? std::string() : __data->position->name();
}

std::unique_ptr<PrefData> Preferences::Iterator::value() const
{
    // result starts null and is returned as member leaves it; the member is looked up by name on
    // each call, so a preference removed since the last step is not read from a stale copy.
    std::unique_ptr<PrefData> result;
    if (!atEnd())
        __data->dictionary->member(__data->position->name(), result);
    return result;
}

// A fresh record owned by this handle alone; no store is loaded into it here, and it is not
// entered in the globals registry.
Preferences::Preferences() : __data(new __IntPrefsData())
{
    __data->count = 1;
}

Preferences::Preferences(const Preferences& other) : __data(other.__data)
{
    // A handle without a record copies that state; otherwise the shared record gains one more
    // owner.
    if (__data != nullptr)
        ++__data->count;
}

Preferences::~Preferences()
{
    // Unlike the Part's handle, the record is freed at its last handle also once the globals
    // record is gone (late in shut-down): nothing else could free it then.
    __IntPrefsData::release(__data);
}

Preferences& Preferences::operator=(const Preferences& other)
{
    // Each guard returns with this handle's record unchanged, so an assignment is ignored once the
    // globals record is gone or when either side has no record.
    if (this == &other || globals() == nullptr || __data == nullptr || other.__data == nullptr)
        return *this;
    __IntPrefsData* shared = other.__data;
    ++shared->count; // before the release, in case both handles share one record
    __IntPrefsData::release(__data);
    __data = shared;
    return *this;
}

aip::Preferences* Preferences::__store() const
{
    // The single route from a handle to its store; a handle without a record reads as empty.
    return __data != nullptr ? __data->store : nullptr;
}

bool Preferences::isEmpty() const
{
    return __store() == nullptr;
}

bool Preferences::load(const std::string& path, Preferences& target)
{
    // The globals record is needed for the registry insert below, so it is checked before anything
    // is built, and target is left unchanged when it is missing.
    Globals* record = globals();
    if (record == nullptr)
        return false;
    // The new record is complete before target's old one is released, and only target's pointer
    // changes, so other handles sharing the old record still point at it.
    __IntPrefsData* data = new __IntPrefsData();
    data->count = 1;
    // aipLoad's result is not tested: a null store leaves node null, the record unregistered and
    // the handle empty, and the answer is still true.
    data->store = aip::Preferences::aipLoad(path);
    data->node = data->store != nullptr ? data->store->dataNode() : nullptr;
    __IntPrefsData::release(target.__data);
    target.__data = data;
    // The registry is keyed by the document's JSON node, so only a record that has a node is
    // entered.
    if (data->node != nullptr)
        record->prefsRegistry.insert(data->node, data);
    return true;
}

bool Preferences::loadReadOnly(const std::string& path, Preferences& target)
{
    Globals* record = globals();
    if (record == nullptr)
        return false;
    // aipLoadReadOnly sets usable; when it is false, whatever store was returned is deleted here
    // and target keeps its former record.
    bool usable = false;
    aip::Preferences* store = aip::Preferences::aipLoadReadOnly(path, usable);
    if (!usable)
    {
        delete store;
        return false;
    }
    // From here the steps match load: the whole record is built, then target's old record is
    // released and replaced, then the new one is registered by node.
    __IntPrefsData* data = new __IntPrefsData();
    data->count = 1;
    data->store = store;
    data->node = store->dataNode();
    __IntPrefsData::release(target.__data);
    target.__data = data;
    if (data->node != nullptr)
        record->prefsRegistry.insert(data->node, data);
    return true;
}

Preferences::SaveFailure Preferences::lastSaveFailure() const
{
    aip::Preferences* store = __store();
    if (store == nullptr)
        return SaveFailureNotSavable;
    // Each known store code maps to the value of the same name here; any other code, like an
    // absent store, becomes SaveFailureNotSavable.
    switch (store->lastSaveFailure())
    {
    case plat::Preferences::SaveFailureNone:
        return SaveFailureNone;
    case plat::Preferences::SaveFailureFileUnreadable:
        return SaveFailureFileUnreadable;
    case plat::Preferences::SaveFailureFileDamaged:
        return SaveFailureFileDamaged;
    case plat::Preferences::SaveFailureWriteFailed:
        return SaveFailureWriteFailed;
    default:
        return SaveFailureNotSavable;
    }
}

int Preferences::lastSaveError() const
{
    aip::Preferences* store = __store();
    // With no store, 0 is answered, the same value as no error.
    return store != nullptr ? store->lastSaveError() : 0;
}

bool Preferences::reload(const std::string& path)
{
    // reload is load aimed at this handle: a fresh record replaces this handle's own, and copies
    // made earlier keep the former one.
    return load(path, *this);
}

bool Preferences::save(const std::string& path) const
{
    aip::Preferences* store = __store();
    return store != nullptr && store->save(path);
}

int64_t Preferences::saveCount() const
{
    aip::Preferences* store = __store();
    return store != nullptr ? store->saveCount() : 0;
}

bool Preferences::addPref(const PrefData& value)
{
    aip::Preferences* store = __store();
    // __accessImpl runs even on an empty handle; the store call happens only when both the store
    // and the value's persistent data exist.
    plat::PersistentData* data = __accessImpl(value);
    return store != nullptr && data != nullptr && store->addPref(data);
}

bool Preferences::getPref(const std::string& key, std::unique_ptr<PrefData>& out) const
{
    aip::Preferences* store = __store();
    // The raw lookup result goes through the same conversion the iterator's container uses, and
    // the answer is whatever __prefFromPersistent returns.
    return store != nullptr && __prefFromPersistent(store->getPref(key), out);
}

bool Preferences::removePref(const PrefData& value)
{
    aip::Preferences* store = __store();
    plat::PersistentData* data = __accessImpl(value);
    return store != nullptr && data != nullptr && store->removePref(data);
}

Preferences::Iterator Preferences::begin() const
{
    return Iterator(*this);
}

bool Preferences::getArrayPref(const std::string& key, ArrayPref& out) const
{
    // Each typed getter follows this shape: the store's lookup result and the expected PrefData
    // type go to __prefTypedResult, whose answer is returned; an empty handle answers false before
    // any lookup.
    aip::Preferences* s = __store();
    return s != nullptr && __prefTypedResult(s->aipGetArrayPref(key), PrefData::ArrayType, out);
}

bool Preferences::getOrCreateArrayPref(const std::string& key, const PrefDataList* elements,
                                       ArrayPref& out)
{
    aip::Preferences* s = __store();
    if (s == nullptr)
        return false;
    // elements may be null; the converted list is a local that lives until the store call returns,
    // and the store receives its address.
    utils::Vector<plat::PersistentData*> list = __persistentList(elements);
    return __prefTypedResult(s->aipGetOrCreateArrayPref(key, &list), PrefData::ArrayType, out);
}

bool Preferences::getArtboardPointPref(const std::string& key, ArtboardPointPref& out) const
{
    aip::Preferences* s = __store();
    return s != nullptr &&
           __prefTypedResult(s->getArtboardPointPref(key), PrefData::ArtboardPointType, out);
}

bool Preferences::getOrCreateArtboardPointPref(const std::string& key, const ArtboardPoint& value,
                                               ArtboardPointPref& out)
{
    aip::Preferences* s = __store();
    if (s == nullptr)
        return false;
    // The value's persistent form is dereferenced and passed to the store as the default for a new
    // point.
    return __prefTypedResult(s->getOrCreateArtboardPointPref(key, *__accessImpl(value)),
                             PrefData::ArtboardPointType, out);
}

bool Preferences::getArtboardRectPref(const std::string& key, ArtboardRectPref& out) const
{
    aip::Preferences* s = __store();
    return s != nullptr &&
           __prefTypedResult(s->getArtboardRectPref(key), PrefData::ArtboardRectType, out);
}

bool Preferences::getOrCreateArtboardRectPref(const std::string& key, const ArtboardRect& value,
                                              ArtboardRectPref& out)
{
    aip::Preferences* s = __store();
    if (s == nullptr)
        return false;
    return __prefTypedResult(s->getOrCreateArtboardRectPref(key, *__accessImpl(value)),
                             PrefData::ArtboardRectType, out);
}

bool Preferences::getBoolPref(const std::string& key, BoolPref& out) const
{
    aip::Preferences* s = __store();
    return s != nullptr && __prefTypedResult(s->getBoolPref(key), PrefData::BoolType, out);
}

bool Preferences::getOrCreateBoolPref(const std::string& key, bool value, BoolPref& out)
{
    aip::Preferences* s = __store();
    if (s == nullptr)
        return false;
    return __prefTypedResult(s->getOrCreateBoolPref(key, value), PrefData::BoolType, out);
}

bool Preferences::getColorPref(const std::string& key, ColorPref& out) const
{
    aip::Preferences* s = __store();
    return s != nullptr && __prefTypedResult(s->getColorPref(key), PrefData::ColorType, out);
}

bool Preferences::getOrCreateColorPref(const std::string& key, const Color& value, ColorPref& out)
{
    aip::Preferences* s = __store();
    if (s == nullptr)
        return false;
    return __prefTypedResult(s->getOrCreateColorPref(key, *__accessImpl(value)),
                             PrefData::ColorType, out);
}

bool Preferences::getDictPref(const std::string& key, DictionaryPref& out) const
{
    aip::Preferences* s = __store();
    return s != nullptr && __prefTypedResult(s->aipGetDictPref(key), PrefData::DictionaryType, out);
}

bool Preferences::getOrCreateDictPref(const std::string& key, const PrefDataList* members,
                                      DictionaryPref& out)
{
    aip::Preferences* s = __store();
    if (s == nullptr)
        return false;
    utils::Vector<plat::PersistentData*> list = __persistentList(members);
    return __prefTypedResult(s->aipGetOrCreateDictPref(key, &list), PrefData::DictionaryType, out);
}

bool Preferences::getFontPref(const std::string& key, FontPref& out) const
{
    aip::Preferences* s = __store();
    return s != nullptr && __prefTypedResult(s->getFontPref(key), PrefData::FontType, out);
}

bool Preferences::getOrCreateFontPref(const std::string& key, const Font& font, double size,
                                      FontPref& out)
{
    aip::Preferences* s = __store();
    if (s == nullptr)
        return false;
    // The font goes to the store as the pointer __accessImpl returns, not dereferenced, with the
    // size passed beside it.
    return __prefTypedResult(s->getOrCreateFontPref(key, __accessImpl(font), size),
                             PrefData::FontType, out);
}

bool Preferences::getTransformMatrixPref(const std::string& key, TransformMatrixPref& out) const
{
    aip::Preferences* s = __store();
    // Transform matrices use the store's matrix calls, but the result is checked against
    // TransformMatrixType.
    return s != nullptr &&
           __prefTypedResult(s->getMatrixPref(key), PrefData::TransformMatrixType, out);
}

bool Preferences::getOrCreateTransformMatrixPref(const std::string& key,
                                                 const TransformMatrix& value,
                                                 TransformMatrixPref& out)
{
    aip::Preferences* s = __store();
    if (s == nullptr)
        return false;
    return __prefTypedResult(s->getOrCreateMatrixPref(key, *__accessImpl(value)),
                             PrefData::TransformMatrixType, out);
}

bool Preferences::getNumberPref(const std::string& key, NumberPref& out) const
{
    aip::Preferences* s = __store();
    return s != nullptr && __prefTypedResult(s->getNumberPref(key), PrefData::NumberType, out);
}

bool Preferences::getOrCreateIntPref(const std::string& key, long long value, NumberPref& out)
{
    aip::Preferences* s = __store();
    if (s == nullptr)
        return false;
    // Both int and float creation expect NumberType, so a number stored in either form satisfies
    // either call.
    return __prefTypedResult(s->getOrCreateIntPref(key, value), PrefData::NumberType, out);
}

bool Preferences::getOrCreateFloatPref(const std::string& key, double value, NumberPref& out)
{
    aip::Preferences* s = __store();
    if (s == nullptr)
        return false;
    return __prefTypedResult(s->getOrCreateDoublePref(key, value), PrefData::NumberType, out);
}

bool Preferences::getPointPref(const std::string& key, PointPref& out) const
{
    aip::Preferences* s = __store();
    return s != nullptr && __prefTypedResult(s->getPointPref(key), PrefData::PointType, out);
}

bool Preferences::getOrCreatePointPref(const std::string& key, const Point& value, PointPref& out)
{
    aip::Preferences* s = __store();
    if (s == nullptr)
        return false;
    return __prefTypedResult(s->getOrCreatePointPref(key, *__accessImpl(value)),
                             PrefData::PointType, out);
}

bool Preferences::getRectPref(const std::string& key, RectPref& out) const
{
    aip::Preferences* s = __store();
    return s != nullptr && __prefTypedResult(s->getRectPref(key), PrefData::RectType, out);
}

bool Preferences::getOrCreateRectPref(const std::string& key, const Rect& value, RectPref& out)
{
    aip::Preferences* s = __store();
    if (s == nullptr)
        return false;
    return __prefTypedResult(s->getOrCreateRectPref(key, *__accessImpl(value)), PrefData::RectType,
                             out);
}

bool Preferences::getSizePref(const std::string& key, SizePref& out) const
{
    aip::Preferences* s = __store();
    return s != nullptr && __prefTypedResult(s->getSizePref(key), PrefData::SizeType, out);
}

bool Preferences::getOrCreateSizePref(const std::string& key, const Size& value, SizePref& out)
{
    aip::Preferences* s = __store();
    if (s == nullptr)
        return false;
    // The value's persistent form is converted into an aip::Size before it is passed to the store.
    return __prefTypedResult(s->getOrCreateSizePref(key, aip::Size(*__accessImpl(value))),
                             PrefData::SizeType, out);
}

bool Preferences::getStringPref(const std::string& key, StringPref& out) const
{
    aip::Preferences* s = __store();
    return s != nullptr && __prefTypedResult(s->getStringPref(key), PrefData::StringType, out);
}

bool Preferences::getOrCreateStringPref(const std::string& key, const std::string& value,
                                        StringPref& out)
{
    aip::Preferences* s = __store();
    if (s == nullptr)
        return false;
    return __prefTypedResult(s->getOrCreateStringPref(key, value), PrefData::StringType, out);
}

int32_t Preferences::versionNumber() const
{
    aip::Preferences* s = __store();
    return s != nullptr ? s->versionNumber() : 0;
}

bool Preferences::setVersionNumber(int32_t number)
{
    aip::Preferences* s = __store();
    return s != nullptr && s->setVersionNumber(number);
}

std::string Preferences::versionString() const
{
    aip::Preferences* s = __store();
    return s != nullptr ? s->versionString() : std::string();
}

bool Preferences::setVersionString(const std::string& text)
{
    aip::Preferences* s = __store();
    return s != nullptr && s->setVersionString(text);
}

bool Preferences::getArtColorPref(const std::string& key, ArtColorPref& out) const
{
    aip::Preferences* s = __store();
    return s != nullptr && __prefTypedResult(s->getArtColorPref(key), PrefData::ArtColorType, out);
}

bool Preferences::getOrCreateArtColorPref(const std::string& key, const ArtColor& value,
                                          ArtColorPref& out)
{
    aip::Preferences* s = __store();
    // The ArtColor's persistent form is fetched and tested before the store call, so an ArtColor
    // without one answers false with out untouched.
    const aip::ArtColor* color = __accessImpl(value);
    if (s == nullptr || color == nullptr)
        return false;
    return __prefTypedResult(s->getOrCreateArtColorPref(key, *color), PrefData::ArtColorType, out);
}

bool Preferences::getDashStylePref(const std::string& key, DashStylePref& out) const
{
    aip::Preferences* s = __store();
    // Style preferences are stored as dictionaries: the lookup is a dictionary lookup, while the
    // type expected of the result is DashStyleType rather than DictionaryType.
    return s != nullptr && __prefTypedResult(s->aipGetDictPref(key), PrefData::DashStyleType, out);
}

bool Preferences::getOrCreateDashStylePref(const std::string& key, const DashStyle& value,
                                           DashStylePref& out)
{
    // An existing record of this kind is bound to out and kept as it is.
    if (getDashStylePref(key, out))
        return true;
    // getDashStylePref already fails on an empty handle; this test separates an empty handle from
    // an absent key, so no record is built without a store.
    if (__store() == nullptr)
        return false;
    std::unique_ptr<PrefData> present;
    // Any value under the key at this point is of another kind, since the typed get failed; for
    // example a number stored under the key makes the call answer false with nothing added.
    if (getPref(key, present))
        return false;
    // out is assigned first and then added, so the preference added is out itself.
    out = DashStylePref(value, key);
    addPref(out);
    return true;
}

bool Preferences::getDashStyleMapPref(const std::string& key, DashStyleMapPref& out) const
{
    aip::Preferences* s = __store();
    return s != nullptr &&
           __prefTypedResult(s->aipGetDictPref(key), PrefData::DashStyleMapType, out);
}

bool Preferences::getOrCreateDashStyleMapPref(const std::string& key, const DashStyle::Map& value,
                                              DashStyleMapPref& out)
{
    if (getDashStyleMapPref(key, out))
        return true;
    if (__store() == nullptr)
        return false;
    std::unique_ptr<PrefData> present;
    if (getPref(key, present))
        return false;
    out = DashStyleMapPref(value, key);
    addPref(out);
    return true;
}

bool Preferences::getFillStylePref(const std::string& key, FillStylePref& out) const
{
    aip::Preferences* s = __store();
    return s != nullptr && __prefTypedResult(s->aipGetDictPref(key), PrefData::FillStyleType, out);
}

bool Preferences::getOrCreateFillStylePref(const std::string& key, const FillStyle& value,
                                           FillStylePref& out)
{
    // Same sequence as the dash style: typed get, test for an empty handle, test whether the key
    // is taken, then build and add.
    if (getFillStylePref(key, out))
        return true;
    if (__store() == nullptr)
        return false;
    std::unique_ptr<PrefData> present;
    if (getPref(key, present))
        return false;
    out = FillStylePref(value, key);
    addPref(out);
    return true;
}

bool Preferences::getFillStyleMapPref(const std::string& key, FillStyleMapPref& out) const
{
    aip::Preferences* s = __store();
    return s != nullptr &&
           __prefTypedResult(s->aipGetDictPref(key), PrefData::FillStyleMapType, out);
}

bool Preferences::getOrCreateFillStyleMapPref(const std::string& key, const FillStyle::Map& value,
                                              FillStyleMapPref& out)
{
    // A map of fill styles follows the same sequence, with the map as the new record's contents.
    if (getFillStyleMapPref(key, out))
        return true;
    if (__store() == nullptr)
        return false;
    std::unique_ptr<PrefData> present;
    if (getPref(key, present))
        return false;
    out = FillStyleMapPref(value, key);
    addPref(out);
    return true;
}

bool Preferences::getPathStylePref(const std::string& key, PathStylePref& out) const
{
    aip::Preferences* s = __store();
    return s != nullptr && __prefTypedResult(s->aipGetDictPref(key), PrefData::PathStyleType, out);
}

bool Preferences::getOrCreatePathStylePref(const std::string& key, const PathStyle& value,
                                           PathStylePref& out)
{
    // An existing path style record is returned bound to out; only a free key leads to a new one.
    if (getPathStylePref(key, out))
        return true;
    if (__store() == nullptr)
        return false;
    std::unique_ptr<PrefData> present;
    if (getPref(key, present))
        return false;
    out = PathStylePref(value, key);
    addPref(out);
    return true;
}

bool Preferences::getPathStyleMapPref(const std::string& key, PathStyleMapPref& out) const
{
    aip::Preferences* s = __store();
    return s != nullptr &&
           __prefTypedResult(s->aipGetDictPref(key), PrefData::PathStyleMapType, out);
}

bool Preferences::getOrCreatePathStyleMapPref(const std::string& key, const PathStyle::Map& value,
                                              PathStyleMapPref& out)
{
    // The key-taken test below runs getPref only after the typed get has failed, so a matching map
    // is never mistaken for a conflict.
    if (getPathStyleMapPref(key, out))
        return true;
    if (__store() == nullptr)
        return false;
    std::unique_ptr<PrefData> present;
    if (getPref(key, present))
        return false;
    out = PathStyleMapPref(value, key);
    addPref(out);
    return true;
}

bool Preferences::getStrokeStylePref(const std::string& key, StrokeStylePref& out) const
{
    aip::Preferences* s = __store();
    return s != nullptr &&
           __prefTypedResult(s->aipGetDictPref(key), PrefData::StrokeStyleType, out);
}

bool Preferences::getOrCreateStrokeStylePref(const std::string& key, const StrokeStyle& value,
                                             StrokeStylePref& out)
{
    // As with the other styles, an empty handle answers false before any lookup by key.
    if (getStrokeStylePref(key, out))
        return true;
    if (__store() == nullptr)
        return false;
    std::unique_ptr<PrefData> present;
    if (getPref(key, present))
        return false;
    out = StrokeStylePref(value, key);
    addPref(out);
    return true;
}

bool Preferences::getStrokeStyleMapPref(const std::string& key, StrokeStyleMapPref& out) const
{
    aip::Preferences* s = __store();
    return s != nullptr &&
           __prefTypedResult(s->aipGetDictPref(key), PrefData::StrokeStyleMapType, out);
}

bool Preferences::getOrCreateStrokeStyleMapPref(const std::string& key,
                                                const StrokeStyle::Map& value,
                                                StrokeStyleMapPref& out)
{
    // Last of the style kinds, with the same sequence: an existing map is bound, a key holding
    // anything else answers false, and a free key gets the new map.
    if (getStrokeStyleMapPref(key, out))
        return true;
    if (__store() == nullptr)
        return false;
    std::unique_ptr<PrefData> present;
    if (getPref(key, present))
        return false;
    out = StrokeStyleMapPref(value, key);
    addPref(out);
    return true;
}

} // namespace core
} // namespace orv
