// An index path of the headless stand-in (NSIndexPath): a fixed list of indices, the first
// for the top level.
#pragma once

#include "platform/cocoa/Object.h"

#include <cstddef>
#include <vector>

namespace cocoa
{

class IndexPath : public Object
{
public:
    // Owned by the caller.
    explicit IndexPath(std::vector<long> indexes);

    size_t length() const { return __indexes.size(); }
    // The index at the position; -1 beyond the end (AppKit answers NSNotFound).
    long indexAtPosition(size_t position) const;
    const std::vector<long>& indexes() const { return __indexes; }
    // A new path (owned by the caller) with the index appended.
    IndexPath* indexPathByAddingIndex(long index) const;

    // Equal paths hold the same indices.
    bool isEqual(const Object* other) const override;

private:
    std::vector<long> __indexes;

public:
    // Every member above, by type (Layout.h).
    void __layout(Layout& layout) const override;
};

} // namespace cocoa
