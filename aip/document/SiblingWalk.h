// The walk that art and layer iterators share: a window of the previous, current and next of
// a chain of siblings around a position, moved one step at a time. Each step fetches the one
// new neighbour first (T's sibling() or priorSibling(), which answer new objects), so the
// object the walk stands on may be deleted in the host meanwhile.
//
// A walk made from an object does not own it (it must outlive the walk); copies own copies
// (clone()) of all four objects. Every other object held is the walk's own.
#pragma once

namespace orv
{
namespace aip
{

template <class T> class SiblingWalk
{
public:
    explicit SiblingWalk(const T* start)
        : __ownsStart(false), __start(const_cast<T*>(start)), __current(__start),
          __previous(start != nullptr ? start->priorSibling() : nullptr),
          __next(start != nullptr ? start->sibling() : nullptr)
    {
    }

    SiblingWalk(const SiblingWalk& other)
        : __ownsStart(false), __start(nullptr), __current(nullptr), __previous(nullptr),
          __next(nullptr)
    {
        __copy(other);
    }

    SiblingWalk& operator=(const SiblingWalk& other)
    {
        if (this != &other)
        {
            __release();
            __copy(other);
        }
        return *this;
    }

    virtual ~SiblingWalk() { __release(); }

    bool atEnd() const
    {
        if (__previous != nullptr)
            return __current == nullptr && __next == nullptr;
        return __current == nullptr;
    }

    // The object the walk stands on, still its own; null at either end.
    T* current() const { return __current; }

    bool operator==(const SiblingWalk& other) const
    {
        return !__differ(__previous, other.__previous) && !__differ(__current, other.__current) &&
               !__differ(__next, other.__next);
    }
    bool operator!=(const SiblingWalk& other) const { return !(*this == other); }

    void stepForward()
    {
        if (__current != nullptr)
        {
            __drop(__previous);
            __previous = __current;
            __current = __next;
            __next = __current != nullptr ? __current->sibling() : nullptr;
        }
        else if (__next != nullptr)
        {
            __drop(__previous);
            __previous = nullptr;
            __current = __next;
            __next = __current->sibling();
        }
    }

    void stepBack()
    {
        if (__previous != nullptr)
        {
            __drop(__next);
            __next = __current;
            __current = __previous;
            __previous = __current->priorSibling();
        }
        else if (__current != nullptr)
        {
            __drop(__next);
            __next = __current;
            __current = nullptr;
        }
    }

private:
    static T* __cloneOf(const T* object) { return object != nullptr ? object->clone() : nullptr; }

    // Two slots differ when one holds an object the other does not hold the same of.
    static bool __differ(const T* a, const T* b)
    {
        return (a != nullptr && !a->sameAs(b)) || (b != nullptr && !b->sameAs(a));
    }

    void __drop(T* object)
    {
        if (object != nullptr && object != __start)
            delete object;
    }

    void __copy(const SiblingWalk& other)
    {
        __ownsStart = true;
        __start = __cloneOf(other.__start);
        __current = __cloneOf(other.__current);
        __previous = __cloneOf(other.__previous);
        __next = __cloneOf(other.__next);
    }

    void __release()
    {
        __drop(__current);
        __drop(__previous);
        __drop(__next);
        if (__ownsStart)
            delete __start;
        __start = __current = __previous = __next = nullptr;
        __ownsStart = false;
    }

    bool __ownsStart;
    T* __start;
    T* __current;
    T* __previous;
    T* __next;
};

} // namespace aip
} // namespace orv
