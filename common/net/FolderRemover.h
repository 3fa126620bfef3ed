// Removes a folder's whole tree, however deep, with at most three descriptors of its own open
// at any time: the walk goes down one folder at a time and climbs back through "..", checking at
// each step up that it arrived where it came from, so that a tree thousands of levels deep is
// removed under the lowest descriptor limit, in time linear in its size. Links are removed,
// never followed, and every folder inside is made writable and searchable before it is
// emptied, since an archive (or an earlier installer) may have left folders nobody may change;
// the mode is changed through a descriptor of the folder itself, so that a folder swapped for a
// link meanwhile changes nothing outside the tree.
#pragma once

#include <string>

namespace orv
{
namespace common
{

class __FolderRemover
{
public:
    // Removes everything inside the open folder (which stays, and stays open); false when
    // anything could not be removed, in which case the rest is removed all the same.
    static bool removeContents(int folder);

    // Removes the folder of that name inside the open parent, with its contents; a link or
    // anything that is not a folder is left alone (false).
    static bool remove(int parent, const std::string& name);
};

} // namespace common
} // namespace orv
