/*
 * Stores a path's indices in a vector that nothing changes after construction, so appending an
 * index copies the vector into a new path.
 */
#include "platform/cocoa/IndexPath.h"

#include "platform/cocoa/Layout.h"

namespace cocoa
{

void IndexPath::__layout(Layout& layout) const
{
    Object::__layout(layout);
    ORV_LAYOUT(layout, IndexPath, __indexes);
}

IndexPath::IndexPath(std::vector<long> indexes) : __indexes(std::move(indexes)) {}

long IndexPath::indexAtPosition(size_t position) const
{
    // Any position past the end, including every position on an empty path, answers -1.
    return position < __indexes.size() ? __indexes[position] : -1;
}

IndexPath* IndexPath::indexPathByAddingIndex(long index) const
{
    std::vector<long> longer = __indexes;
    longer.push_back(index);
    return new IndexPath(longer);
}

bool IndexPath::isEqual(const Object* other) const
{
    const IndexPath* path = dynamic_cast<const IndexPath*>(other);
    // A null object or another class is unequal; equality needs the same length and order, so [1,
    // 2] differs from [2, 1].
    return path != nullptr && path->__indexes == __indexes;
}

} // namespace cocoa
