// The preferences store: one preferences file held in memory as a JSON document, viewed
// through its container object "Prefs". Preferences are looked up, added and removed as
// persistent values of the container, and the whole document is written back by save.
//
// The file is one JSON object whose member "Prefs" is the container. The container holds
// "SaveCount" (the number of saves so far), the version members "__vn" and "__vs" of the
// versioned base, and one member per preference, named by its key. Root members other than
// "Prefs" are kept and written back as they were read.
//
// Settings are precious, so the store never loses a file silently. A file that was read but
// cannot be understood is moved aside (see load) before a fresh document is used; a file
// that exists but cannot be read for now (permissions, no descriptors left) is left where
// it is and never saved over by the store that failed to read it; save replaces the file
// atomically (a failed write leaves the old file whole).
//
// Every value handed out is a new object owned by the caller, holding its own reference to
// its node: changes made through it are in the document at once and reach the file at the
// next save. Main thread only.
#pragma once

#include "orv_plat/Sources/PersistentVersionedData.h"
#include "utils/Vector.h"
#include "json/NodeRef.h"

#include <cstdint>
#include <string>

namespace orv
{
namespace plat
{

class PersistentArray;
class PersistentBool;
class PersistentDictionary;
class PersistentNumber;
class PersistentString;

extern const char* const __prefsContainerName;
extern const char* const __prefsSaveCountName;

// How many damaged files of one name are kept aside: "<path>.corrupt", then
// "<path>.corrupt-2" up to "<path>.corrupt-5". The first copy holds the settings as they were
// when the damage was first found; more than a few means something keeps damaging the
// file, and further copies would only fill the folder. With every name taken, the damaged
// file stays where it is instead, and is not saved over.
constexpr int __maxAsideCopies = 5;

class Preferences : public PersistentVersionedData
{
public:
    // Why the latest save of a store failed.
    enum SaveFailure : int32_t
    {
        SaveFailureNone = 0,
        // The file was there at load but could not be read; it is kept as it is.
        SaveFailureFileUnreadable = 10,
        // The file was damaged and could not be moved aside (every aside name was taken, or
        // the move failed); it is kept as it is.
        SaveFailureFileDamaged = 20,
        // The new contents could not be written (lastSaveError tells the system's reason).
        SaveFailureWriteFailed = 30,
        // The store was loaded to be read only.
        SaveFailureReadOnly = 40,
        // Nothing to write: a container made free-standing, or a document too deep to read
        // back.
        SaveFailureNoDocument = 50
    };

    // A store over the container node, taking over the caller's reference. The store takes
    // a reference of its own to the container's parent (the document's root), when it has
    // one, and keeps the document alive through it. "__vn", "__vs" and "SaveCount" (0) are
    // added to an object container that lacks them.
    explicit Preferences(json::Node* container);
    ~Preferences() override;

    // Reads the file at path into a new store, owned by the caller; never null. A missing
    // file gives a fresh document: a root holding an empty "Prefs". A file that was read but
    // cannot be parsed, or whose root is not an object with an object "Prefs", is first moved
    // aside under the first free name of "<path>.corrupt", "<path>.corrupt-2" … (an older
    // copy is never replaced), then a fresh document is used. A file that cannot be opened
    // or read, or that cannot be moved aside, gives a fresh document too, and the store
    // never saves over that path. A UTF-8 byte-order mark at the start is skipped.
    static Preferences* load(const std::string& path);
    // Reads the file at path into a new store, owned by the caller, that never changes the
    // file: a damaged file stays where it is and gives a fresh document, and the store never
    // saves. usable tells whether the file was read and understood. For files that the system
    // only reads, such as a preferences file's override.
    static Preferences* loadReadOnly(const std::string& path, bool& usable);

    // Raises "SaveCount" by one (a count that is not a number becomes one) and replaces the
    // file at path with the whole document, in the pretty form. True when the file was
    // written; on failure the file and the count stay as they were. False without a root (a
    // container that was made free-standing), for a document nesting deeper than the JSON
    // reader accepts, and for the path of a file that load could not read.
    virtual bool save(const std::string& path) const;
    // "SaveCount"; 0 when it is absent or not a number.
    virtual int64_t saveCount() const;
    // Why the latest save failed (SaveFailureNone after one that succeeded, and before any),
    // and for a failed write the system's error number (errno), else 0.
    SaveFailure lastSaveFailure() const { return __lastSaveFailure; }
    int lastSaveError() const { return __lastSaveError; }

    // Adds the value's node to the container under its key; the value stays the caller's and
    // keeps viewing the node, now part of the file. False for a null value, a value without
    // node, a key already present (whatever its kind), or the container or one of its
    // ancestors.
    virtual bool addPref(PersistentData* value);
    // A new view of the member named by the key, of the class its kind selects; null when
    // absent or a JSON null. A derived store recognises more kinds here, and every typed
    // getter below looks members up through this one.
    virtual PersistentData* getPref(const std::string& key) const;
    // Removes the value's node from the container when it is the very node found under its
    // name; the value keeps the node, now detached. False otherwise.
    virtual bool removePref(PersistentData* value);

    // Typed getters: a new view when the member exists and is of that kind (integers and
    // doubles are one kind), else null.
    // Typed get-or-create: the member when it is of that kind, the default left unused;
    // otherwise a new member made from the default under the key. When the key is held by
    // a member of another kind (or the store is not over an object) that member stays and
    // the result is null, so that no caller writes to a value that would never be saved.
    virtual PersistentArray* getArrayPref(const std::string& key) const;
    virtual PersistentArray* getOrCreateArrayPref(const std::string& key,
                                                  utils::Vector<PersistentData*>* elements);
    virtual PersistentBool* getBoolPref(const std::string& key) const;
    virtual PersistentBool* getOrCreateBoolPref(const std::string& key, bool value);
    virtual PersistentDictionary* getDictPref(const std::string& key) const;
    virtual PersistentDictionary* getOrCreateDictPref(const std::string& key,
                                                      utils::Vector<PersistentData*>* members);
    virtual PersistentNumber* getNumberPref(const std::string& key) const;
    virtual PersistentNumber* getOrCreateIntPref(const std::string& key, long long value);
    virtual PersistentNumber* getOrCreateDoublePref(const std::string& key, double value);
    virtual PersistentString* getStringPref(const std::string& key) const;
    virtual PersistentString* getOrCreateStringPref(const std::string& key,
                                                    const std::string& value);

protected:
    // How a file was loaded.
    struct Loading
    {
        // Read-only loads never move a damaged file aside.
        bool readOnly = false;
        // Whether the file was read and understood.
        bool usable = false;
        // Why the file is still there, unread, and must not be saved over; None when it need
        // not be kept.
        SaveFailure kept = SaveFailureNone;
    };
    // The document of the file at path: a root object holding an object "Prefs", read from
    // the file or fresh (see load).
    static json::NodeRef __loadRoot(const std::string& path, Loading& loading);
    // A new store of class S over the "Prefs" of the file at path.
    template <class S> static S* __loadStore(const std::string& path, Loading& loading)
    {
        const json::NodeRef root = __loadRoot(path, loading);
        S* store = new S(root->member(__prefsContainerName));
        Preferences* base = store;
        base->__readOnly = loading.readOnly;
        if (loading.kept != SaveFailureNone)
        {
            base->__keptPath = path;
            base->__keptBecause = loading.kept;
        }
        return store;
    }
    template <class S> static S* __loadStore(const std::string& path)
    {
        Loading loading;
        return __loadStore<S>(path, loading);
    }

    // The member as a view of class T when it is of that type; null (nothing kept) otherwise.
    template <class T> T* __typedPref(const std::string& key, Type type) const
    {
        PersistentData* view = getPref(key);
        if (view != nullptr && view->dataType() == type)
        {
            if (T* typed = dynamic_cast<T*>(view))
                return typed;
        }
        delete view;
        return nullptr;
    }
    // The value once added to the container; a value that cannot be added is deleted,
    // giving null.
    template <class T> T* __addedPref(T* value)
    {
        if (addPref(value))
            return value;
        delete value;
        return nullptr;
    }

private:
    // The document's root, on which the store holds a reference; null for a container that
    // had no parent.
    json::NodeRef __root;
    // The path of a file that load could not read, and why; empty when there is none.
    std::string __keptPath;
    SaveFailure __keptBecause = SaveFailureNone;
    bool __readOnly = false;
    mutable SaveFailure __lastSaveFailure = SaveFailureNone;
    mutable int __lastSaveError = 0;
};

} // namespace plat
} // namespace orv
