// An ordered set with a virtual interface over std::set, with the conveniences of the
// framework's map: first/last, insertion and lookup that answer with a bool, contains, and
// removal through an iterator.
//
// The operations forward to each other through the virtual table, so an override of one is
// seen by the others: contains calls find (the bool form), insert without an iterator calls
// insert with one, erase with an iterator calls erase with the element, and last calls end
// and empty. Pointer elements are only stored, never deleted.
#pragma once

#include <iterator>
#include <set>
#include <utility>

namespace orv
{
namespace utils
{

template <class T> class Set
{
public:
    typedef std::set<T> container_type;
    typedef typename container_type::value_type value_type;
    typedef typename container_type::size_type size_type;
    typedef typename container_type::iterator iterator;
    typedef typename container_type::const_iterator const_iterator;

    Set() = default;
    Set(const Set&) = default;
    Set& operator=(const Set&) = default;
    virtual ~Set() = default;

    virtual iterator begin() { return __set.begin(); }
    virtual const_iterator begin() const { return __set.begin(); }
    virtual iterator end() { return __set.end(); }
    virtual const_iterator end() const { return __set.end(); }

    virtual iterator first() { return this->begin(); }
    virtual const_iterator first() const { return this->begin(); }

    // The largest element; end() when the set is empty.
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

    virtual bool empty() const { return __set.empty(); }
    virtual size_type size() const { return __set.size(); }
    virtual void clear() { __set.clear(); }

    // True when the element was added; false when it was already present, the iterator then
    // pointing at the element held.
    virtual bool insert(const T& element, const_iterator& it)
    {
        std::pair<iterator, bool> result = __set.insert(element);
        it = result.first;
        return result.second;
    }
    virtual bool insert(const T& element)
    {
        const_iterator it;
        return this->insert(element, it);
    }

    virtual bool erase(const T& element) { return __set.erase(element) > 0; }
    // Erases the iterator's element by value; end() erases nothing.
    virtual bool erase(const_iterator it)
    {
        if (it == __set.end())
            return false;
        const T element = *it;
        return this->erase(element);
    }

    virtual bool find(const T& element, const_iterator& it)
    {
        it = __set.find(element);
        return it != __set.end();
    }
    virtual bool find(const T& element, const_iterator& it) const
    {
        it = __set.find(element);
        return it != __set.end();
    }
    virtual bool find(const T& element) const { return __set.find(element) != __set.end(); }

    virtual bool contains(const T& element) const { return this->find(element); }

private:
    container_type __set;
};

} // namespace utils
} // namespace orv
