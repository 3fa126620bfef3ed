// Host-side lists of text objects: a new utils::Vector of acquired objects that its receiver
// owns, with one count per item. TextList keeps such a list while it is built or consumed and,
// should an exception leave, releases what it still holds and deletes the vector.
#pragma once

#include "utils/Vector.h"

namespace orv
{
namespace aip
{

template <class Item> class TextList
{
public:
    explicit TextList(orv::utils::Vector<Item*>* list = new orv::utils::Vector<Item*>())
        : __list(list)
    {
    }
    ~TextList()
    {
        if (__list == nullptr)
            return;
        for (Item* item : *__list)
            if (item != nullptr)
                item->release();
        delete __list;
    }
    TextList(const TextList&) = delete;
    TextList& operator=(const TextList&) = delete;

    orv::utils::Vector<Item*>* operator->() const { return __list; }
    orv::utils::Vector<Item*>& operator*() const { return *__list; }
    bool empty() const { return __list == nullptr; }
    // Hands the list over; the receiver owns it and its counts.
    orv::utils::Vector<Item*>* release()
    {
        orv::utils::Vector<Item*>* list = __list;
        __list = nullptr;
        return list;
    }

private:
    orv::utils::Vector<Item*>* __list;
};

// The list rule: every object of the engine iterator that is not null, acquired.
template <class Item, class Iterator> orv::utils::Vector<Item*>* collectText(Iterator iterator)
{
    TextList<Item> list;
    if (iterator.IsNull())
        return list.release();
    while (iterator.IsNotDone())
    {
        auto item = iterator.Item();
        iterator.Next();
        if (item.IsNull())
            continue;
        if (Item* object = Item::acquire(item.GetRef()))
            list->push_back(object);
    }
    return list.release();
}

} // namespace aip
} // namespace orv
