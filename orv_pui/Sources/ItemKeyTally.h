// The key parts of an outline view's rows (OutlineKeys.h), worked out level by level while the
// outline view asks for the rows of a level in order: the earlier siblings of each entry ID are
// counted as the rows go by, so that a level of n rows costs n steps, not n². A part asked for
// out of that order is counted afresh from the siblings, as __itemKeyPart does.
//
// The data source starts a level when the outline view asks for its number of children (which
// AppKit does before it asks for the children), and clears every level when it asks for the
// number of root rows (a pass over the whole tree begins).
#pragma once

#include "orv_pui/Sources/OutlineKeys.h"
#include "utils/Vector.h"

#include <cstddef>
#include <string>
#include <unordered_map>

namespace orv
{
namespace pui
{

class __ItemKeyTally
{
public:
    void clear() { __levels.clear(); }
    // A new pass over the siblings of one level, named by their list.
    void startLevel(const void* siblings) { __levels[siblings] = Level(); }

    // The key part of the row at the index among its siblings (non-null).
    template <class Row> std::string part(const utils::Vector<Row*>& siblings, std::size_t index)
    {
        const auto found = __levels.find(&siblings);
        if (found == __levels.end() || index < found->second.next)
            return __itemKeyPart(siblings, index);
        Level& level = found->second;
        // Rows skipped since the last one asked for (null rows among them) are counted now.
        for (; level.next < index; ++level.next)
            if (siblings[level.next] != nullptr)
                ++level.seen[siblings[level.next]->entryID()];
        std::string id = siblings[index]->entryID();
        std::string part = __escapeItemKeyPart(id);
        const std::size_t occurrence = ++level.seen[std::move(id)];
        level.next = index + 1;
        if (occurrence > 1)
            part += "%d" + std::to_string(occurrence);
        return part;
    }

private:
    struct Level
    {
        std::size_t next = 0;
        std::unordered_map<std::string, std::size_t> seen;
    };

    std::unordered_map<const void*, Level> __levels;
};

} // namespace pui
} // namespace orv
