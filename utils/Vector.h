// A growable array with a virtual interface over std::vector, with bounds-checked access,
// a linear contains and removal by index.
//
// The operations forward to each other through the virtual table, so an override of one is
// seen by the others: operator[] calls at, and erase with an index calls size and erase with
// an iterator. Pointer elements are only stored, never deleted.
#pragma once

#include <algorithm>
#include <cstddef>
#include <stdexcept>
#include <vector>

namespace orv
{
namespace utils
{

template <class T> class Vector
{
public:
    typedef std::vector<T> container_type;
    typedef typename container_type::value_type value_type;
    typedef typename container_type::size_type size_type;
    typedef typename container_type::reference reference;
    typedef typename container_type::const_reference const_reference;
    typedef typename container_type::iterator iterator;
    typedef typename container_type::const_iterator const_iterator;

    Vector() = default;
    Vector(const Vector&) = default;
    Vector& operator=(const Vector&) = default;
    virtual ~Vector() = default;

    virtual iterator begin() { return __vector.begin(); }
    virtual const_iterator begin() const { return __vector.begin(); }
    virtual iterator end() { return __vector.end(); }
    virtual const_iterator end() const { return __vector.end(); }

    // front and back need a non-empty vector.
    virtual reference front() { return __vector.front(); }
    virtual const_reference front() const { return __vector.front(); }
    virtual reference back() { return __vector.back(); }
    virtual const_reference back() const { return __vector.back(); }

    virtual bool empty() const { return __vector.empty(); }
    virtual size_type size() const { return __vector.size(); }
    // Keeps the capacity.
    virtual void clear() { __vector.clear(); }

    virtual void push_back(const T& element) { __vector.push_back(element); }
    // Does nothing on an empty vector.
    virtual void pop_back()
    {
        if (!__vector.empty())
            __vector.pop_back();
    }

    // Throws std::out_of_range for an index not below size().
    virtual reference at(size_type index) { return __vector.at(index); }
    virtual const_reference at(size_type index) const { return __vector.at(index); }
    virtual reference operator[](size_type index) { return this->at(index); }
    virtual const_reference operator[](size_type index) const { return this->at(index); }

    virtual bool contains(const T& element) const
    {
        return std::find(__vector.begin(), __vector.end(), element) != __vector.end();
    }

    virtual iterator insert(iterator position, const T& element)
    {
        return __vector.insert(position, element);
    }
    // Returns the iterator to the element that followed the erased one.
    virtual iterator erase(iterator position) { return __vector.erase(position); }
    // False for an index not below size(); otherwise removes that element.
    virtual bool erase(size_type index)
    {
        if (index >= this->size())
            return false;
        this->erase(__vector.begin() + static_cast<std::ptrdiff_t>(index));
        return true;
    }

private:
    container_type __vector;
};

} // namespace utils
} // namespace orv
