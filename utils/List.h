// A doubly linked list with a virtual interface over std::list, with removal of every
// element equal to a value and a linear contains. Pointer elements are only stored, never
// deleted.
#pragma once

#include <algorithm>
#include <list>

namespace orv
{
namespace utils
{

template <class T> class List
{
public:
    typedef std::list<T> container_type;
    typedef typename container_type::value_type value_type;
    typedef typename container_type::size_type size_type;
    typedef typename container_type::reference reference;
    typedef typename container_type::const_reference const_reference;
    typedef typename container_type::iterator iterator;
    typedef typename container_type::const_iterator const_iterator;

    List() = default;
    List(const List&) = default;
    List& operator=(const List&) = default;
    virtual ~List() = default;

    virtual iterator begin() { return __list.begin(); }
    virtual const_iterator begin() const { return __list.begin(); }
    virtual iterator end() { return __list.end(); }
    virtual const_iterator end() const { return __list.end(); }

    // front and back need a non-empty list.
    virtual reference front() { return __list.front(); }
    virtual const_reference front() const { return __list.front(); }
    virtual reference back() { return __list.back(); }
    virtual const_reference back() const { return __list.back(); }

    virtual bool empty() const { return __list.empty(); }
    virtual size_type size() const { return __list.size(); }
    virtual void clear() { __list.clear(); }

    virtual void push_back(const T& element) { __list.push_back(element); }
    virtual void push_front(const T& element) { __list.push_front(element); }
    // The pops do nothing on an empty list.
    virtual void pop_back()
    {
        if (!__list.empty())
            __list.pop_back();
    }
    virtual void pop_front()
    {
        if (!__list.empty())
            __list.pop_front();
    }

    virtual iterator insert(iterator position, const T& element)
    {
        return __list.insert(position, element);
    }
    // Returns the iterator to the element that followed the erased one.
    virtual iterator erase(iterator position) { return __list.erase(position); }
    // Removes the half-open range [first, last) and returns last.
    virtual iterator erase(iterator first, iterator last) { return __list.erase(first, last); }

    // Removes every element equal to the value, not only the first.
    virtual void remove(const T& element)
    {
        // A copy, since the argument may be a reference to an element of this list.
        const T value = element;
        __list.remove(value);
    }

    virtual bool contains(const T& element) const
    {
        return std::find(__list.begin(), __list.end(), element) != __list.end();
    }

private:
    container_type __list;
};

} // namespace utils
} // namespace orv
