// A persistent array: a view over a JSON array node whose elements it hands out as new
// typed views, with typed get and get-or-create operations by index.
//
// Elements are reached by index only; an element read from a file or made here has the
// empty name. Every view handed out is a new object owned by the caller, holding its own
// reference to its node. A value added to the array stays the caller's object; the array
// holds its own reference to the value's node.
//
// Lookups go through the virtual element(), so a subclass that recognises more kinds of
// values (typed objects) is seen by every typed getter here as well.
#pragma once

#include "orv_plat/Sources/PersistentData.h"
#include "utils/Vector.h"

#include <cstdint>
#include <string>

namespace orv
{
namespace plat
{

class PersistentBool;
class PersistentDictionary;
class PersistentNumber;
class PersistentString;

class PersistentArray : public PersistentData
{
public:
    // A view over an existing array node, taking over its reference (the kind is trusted).
    explicit PersistentArray(json::Node* node);
    // A new array node named by the key, without parent, holding the nodes of the listed
    // values in list order. A null list gives an empty array; values that cannot be
    // appended (null, without node) are skipped. The list and its values stay the caller's.
    PersistentArray(utils::Vector<PersistentData*>* elements, const std::string& key);
    ~PersistentArray() override;

    virtual uint32_t count() const;
    // A new view of the element, of the class its kind selects; null when the index is not
    // below count() or the element is a JSON null.
    virtual PersistentData* element(uint32_t index) const;
    // Appends the value's node; false for a null value, a value without node, the array's
    // own node or one of its ancestors.
    virtual bool pushElement(PersistentData* value);
    // Removes the last element and returns a view of it, now detached; null for an empty
    // array, or when the element removed was a JSON null.
    virtual PersistentData* popElement();
    // Places the value's node at the index, moving the elements from there on up by one;
    // index == count() appends. False, with nothing changed, when the index is above count()
    // or the value cannot be appended (as for pushElement).
    virtual bool insertElement(uint32_t index, PersistentData* value);
    // Removes the element and returns a view of it, now detached; null, with nothing
    // changed, when the index is not below count(). A JSON null is removed and null returned.
    virtual PersistentData* removeElement(uint32_t index);
    // Removes every element, from the last to the first.
    virtual void clear();

    // Typed getters: a new view when the element exists and is of that kind (integers and
    // doubles are one kind), else null.
    // Typed get-or-create: the element when it is of that kind; otherwise a new value made
    // from the default, inserted at the index (an element of another kind there moves up by
    // one, it is never replaced). When the new value cannot be placed (index above count())
    // nothing changes and the result is null, so that no caller writes to a value that
    // would never be saved.
    virtual PersistentArray* getArrayElement(uint32_t index) const;
    virtual PersistentArray* getOrCreateArrayElement(uint32_t index,
                                                     utils::Vector<PersistentData*>* elements);
    virtual PersistentBool* getBoolElement(uint32_t index) const;
    virtual PersistentBool* getOrCreateBoolElement(uint32_t index, bool value);
    virtual PersistentDictionary* getDictElement(uint32_t index) const;
    virtual PersistentDictionary* getOrCreateDictElement(uint32_t index,
                                                         utils::Vector<PersistentData*>* members);
    virtual PersistentNumber* getNumberElement(uint32_t index) const;
    virtual PersistentNumber* getOrCreateIntElement(uint32_t index, long long value);
    virtual PersistentNumber* getOrCreateDoubleElement(uint32_t index, double value);
    virtual PersistentString* getStringElement(uint32_t index) const;
    virtual PersistentString* getOrCreateStringElement(uint32_t index, const std::string& value);

protected:
    // The element as a view of class T when it is of that type; null (nothing kept) otherwise.
    template <class T> T* __typedElement(uint32_t index, Type type) const
    {
        PersistentData* view = element(index);
        if (view != nullptr && view->dataType() == type)
        {
            if (T* typed = dynamic_cast<T*>(view))
                return typed;
        }
        delete view;
        return nullptr;
    }
    // The value once inserted at the index; a value that cannot be placed is deleted, giving
    // null.
    template <class T> T* __placed(uint32_t index, T* value)
    {
        if (insertElement(index, value))
            return value;
        delete value;
        return nullptr;
    }
};

} // namespace plat
} // namespace orv
