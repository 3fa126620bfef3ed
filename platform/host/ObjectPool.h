// Host objects that plug-ins create and destroy through a suite (Unicode strings, file paths,
// artboard lists …): the pool knows every live one, so that a destroy of an unknown object is
// refused rather than followed, and a test can count what a plug-in never gave back. Objects
// still alive when the pool goes are deleted with it.
#pragma once

#include <cstddef>
#include <unordered_set>
#include <utility>

namespace orv
{
namespace host
{

template <class T> class ObjectPool
{
public:
    ObjectPool() = default;
    ObjectPool(const ObjectPool&) = delete;
    ObjectPool& operator=(const ObjectPool&) = delete;
    ~ObjectPool()
    {
        for (T* object : __objects)
            delete object;
    }

    template <class... Args> T* create(Args&&... args)
    {
        T* object = new T{std::forward<Args>(args)...};
        __objects.insert(object);
        return object;
    }

    bool contains(const void* object) const
    {
        return __objects.count(static_cast<T*>(const_cast<void*>(object))) != 0;
    }

    T* find(const void* object) const
    {
        return contains(object) ? static_cast<T*>(const_cast<void*>(object)) : nullptr;
    }

    bool destroy(const void* object)
    {
        T* found = find(object);
        if (found == nullptr)
            return false;
        __objects.erase(found);
        delete found;
        return true;
    }

    size_t size() const { return __objects.size(); }

private:
    std::unordered_set<T*> __objects;
};

} // namespace host
} // namespace orv
