// A persistent dictionary: a view over a JSON object node whose members it hands out as new
// typed views, with typed get and get-or-create operations by name. The object keeps one
// member per name, in ascending byte order of the names.
//
// Every view handed out is a new object owned by the caller, holding its own reference to
// its node. A value added stays the caller's object; the dictionary holds its own reference
// to the value's node, under the value's key.
//
// Lookups go through the virtual member(), so a subclass that recognises more kinds of
// values (typed objects) is seen by every typed getter here as well.
#pragma once

#include "orv_plat/Sources/PersistentData.h"
#include "utils/Vector.h"

#include <string>

namespace orv
{
namespace plat
{

class PersistentArray;
class PersistentBool;
class PersistentNumber;
class PersistentString;

class PersistentDictionary : public PersistentData
{
public:
    // A view over an existing object node, taking over its reference (the kind is trusted).
    explicit PersistentDictionary(json::Node* node);
    // A new object node named by the key, without parent, holding the nodes of the listed
    // values under their own names, in list order; a name already taken is skipped (the
    // first value keeps it). A null list gives an empty dictionary. The list and its values
    // stay the caller's.
    PersistentDictionary(utils::Vector<PersistentData*>* members, const std::string& key);
    ~PersistentDictionary() override;

    // Adds the value's node under its name; false for a null value, a value without node, a
    // name already present (whatever its kind), the dictionary's own node or one of its
    // ancestors.
    virtual bool addMember(PersistentData* value);
    // A new view of the member, of the class its kind selects; null when absent or a JSON
    // null.
    virtual PersistentData* member(const std::string& key) const;
    // Removes the member that member() finds and returns its view, now detached; null, with
    // nothing removed, when member() gives none (a JSON null member stays).
    virtual PersistentData* removeMember(const std::string& key);

    // Typed getters: a new view when the member exists and is of that kind (integers and
    // doubles are one kind), else null.
    // Typed get-or-create: the member when it is of that kind, the default left unused;
    // otherwise a new member made from the default under the key. When the key is held by a
    // member of another kind, that member stays and the result is null, so that no caller
    // writes to a value that would never be saved.
    virtual PersistentArray* getArrayMember(const std::string& key) const;
    virtual PersistentArray* getOrCreateArrayMember(const std::string& key,
                                                    utils::Vector<PersistentData*>* elements);
    virtual PersistentBool* getBoolMember(const std::string& key) const;
    virtual PersistentBool* getOrCreateBoolMember(const std::string& key, bool value);
    virtual PersistentDictionary* getDictMember(const std::string& key) const;
    virtual PersistentDictionary* getOrCreateDictMember(const std::string& key,
                                                        utils::Vector<PersistentData*>* members);
    virtual PersistentNumber* getNumberMember(const std::string& key) const;
    virtual PersistentNumber* getOrCreateIntMember(const std::string& key, long long value);
    virtual PersistentNumber* getOrCreateDoubleMember(const std::string& key, double value);
    virtual PersistentString* getStringMember(const std::string& key) const;
    virtual PersistentString* getOrCreateStringMember(const std::string& key,
                                                      const std::string& value);

protected:
    // The member as a view of class T when it is of that type; null (nothing kept) otherwise.
    template <class T> T* __typedMember(const std::string& key, Type type) const
    {
        PersistentData* view = member(key);
        if (view != nullptr && view->dataType() == type)
        {
            if (T* typed = dynamic_cast<T*>(view))
                return typed;
        }
        delete view;
        return nullptr;
    }
    // The value once added as a member; a value that cannot be added is deleted, giving null.
    template <class T> T* __added(T* value)
    {
        if (addMember(value))
            return value;
        delete value;
        return nullptr;
    }
};

} // namespace plat
} // namespace orv
