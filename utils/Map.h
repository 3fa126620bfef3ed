// An ordered map with a virtual interface, the container of every registry of the
// framework. It wraps std::map and adds a few conveniences: first/last, insertion that
// never replaces an existing value, lookups that answer with a bool, contains, and removal
// through an iterator.
//
// The operations forward to each other through the virtual table, so a subclass that
// overrides one of them is seen by the others: contains calls find (the value form), the
// insert forms without an iterator call those with one, erase with an iterator calls erase
// with the key, and last calls end and empty.
//
// Pointer values are only stored: neither clear nor the destructor deletes what they point
// to. Their owners free them.
#pragma once

#include "utils/BlockPool.h"

#include <iterator>
#include <map>
#include <utility>

namespace orv
{
namespace utils
{

template <class K, class V> class Map
{
public:
    // Registries make and drop entries by the thousand (a handle on art or a layer each): the
    // entries come from block pools.
    typedef std::map<K, V, std::less<K>, PoolAllocator<std::pair<const K, V>>> container_type;
    typedef typename container_type::key_type key_type;
    typedef typename container_type::mapped_type mapped_type;
    typedef typename container_type::value_type value_type;
    typedef typename container_type::size_type size_type;
    typedef typename container_type::iterator iterator;
    typedef typename container_type::const_iterator const_iterator;

    Map() = default;
    Map(const Map&) = default;
    Map& operator=(const Map&) = default;
    virtual ~Map() = default;

    virtual iterator begin() { return __map.begin(); }
    virtual const_iterator begin() const { return __map.begin(); }
    virtual iterator end() { return __map.end(); }
    virtual const_iterator end() const { return __map.end(); }

    virtual iterator first() { return this->begin(); }
    virtual const_iterator first() const { return this->begin(); }

    // The entry with the largest key; end() when the map is empty.
    virtual iterator last()
    {
        if (this->empty())
            return this->end();
        return std::prev(this->end());
    }
    virtual const_iterator last() const
    {
        if (this->empty())
            return this->end();
        return std::prev(this->end());
    }

    virtual bool empty() const { return __map.empty(); }
    virtual size_type size() const { return __map.size(); }
    virtual void clear() { __map.clear(); }

    // Adds the entry when the key is absent and answers true. A present key keeps its
    // stored value and the answer is false. Either way the iterator is set to the entry with
    // that key.
    virtual bool insert(const value_type& entry, iterator& it)
    {
        std::pair<iterator, bool> result = __map.insert(entry);
        it = result.first;
        return result.second;
    }
    virtual bool insert(const value_type& entry)
    {
        iterator it;
        return this->insert(entry, it);
    }
    virtual bool insert(const K& key, const V& value, iterator& it)
    {
        std::pair<iterator, bool> result = __map.insert(value_type(key, value));
        it = result.first;
        return result.second;
    }
    virtual bool insert(const K& key, const V& value)
    {
        iterator it;
        return this->insert(key, value, it);
    }

    // Adds the entry after the last one, in constant time, when its key sorts after every
    // present key (as keys made in rising order do); any other key is placed where it sorts.
    // False, nothing changed, when the key is present.
    bool insertLast(const K& key, const V& value)
    {
        iterator it;
        return insertLast(key, value, it);
    }
    // The same, answering the position of the key's entry (the present one when it was there).
    bool insertLast(const K& key, const V& value, iterator& it)
    {
        const size_type before = __map.size();
        it = __map.emplace_hint(__map.end(), key, value);
        return __map.size() != before;
    }

    // Erases the entry at a position that find or an insert answered, in constant time and
    // without calling erase with the key: for a registry whose entries keep their own position.
    void eraseAt(iterator it) { __map.erase(it); }

    virtual bool erase(const K& key) { return __map.erase(key) > 0; }
    // Erases the entry the iterator points to, by its key; end() erases nothing.
    virtual bool erase(iterator it)
    {
        if (it == __map.end())
            return false;
        const K key = it->first;
        return this->erase(key);
    }

    // True and the entry's iterator when the key is present, false and end() otherwise.
    virtual bool find(const K& key, iterator& it)
    {
        it = __map.find(key);
        return it != __map.end();
    }
    virtual bool find(const K& key, const_iterator& it) const
    {
        it = __map.find(key);
        return it != __map.end();
    }
    // Copies the value into the out-argument when the key is present; an absent key leaves
    // it as it was.
    virtual bool find(const K& key, V& value) const
    {
        const_iterator it = __map.find(key);
        if (it == __map.end())
            return false;
        value = it->second;
        return true;
    }

    virtual bool contains(const K& key) const
    {
        V value{};
        return this->find(key, value);
    }

private:
    container_type __map;
};

} // namespace utils
} // namespace orv
