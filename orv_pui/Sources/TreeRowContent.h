// The entry ID and the per-column lists of a multi-column tree row (texts, PNG ids, SVG ids,
// editable flags), kept together in one block: a list makes and frees thousands of rows on
// every rebuild, and in one block a row's content lies on a few cache lines, where an ID, four
// lists and a heap buffer for every long text would each be a line of their own to write, read
// and free.
//
// The block holds plain values only (the texts' bytes are copied in), so a copy is one block
// copied whole. Blocks of up to 256 bytes come from the block pools. Each list keeps its own
// length; a list with nothing in it takes no room, and empty content has no block.
#pragma once

#include "orv_pui/Sources/BaseEntryData.h"

#include <string>
#include <string_view>
#include <vector>

namespace orv
{
namespace pui
{

class TreeRowContent
{
public:
    TreeRowContent() = default;
    TreeRowContent(std::string_view entryID, const std::vector<std::string>& texts,
                   const std::vector<EntryImageIDs>& imageIDs,
                   const std::vector<EntryVectorIDs>& vectorIDs, const std::vector<bool>& editable);
    TreeRowContent(const TreeRowContent& other);
    TreeRowContent& operator=(const TreeRowContent& other);
    ~TreeRowContent();

    // Valid until the content changes or goes.
    std::string_view entryID() const;
    std::vector<std::string> texts() const;
    std::vector<EntryImageIDs> imageIDs() const;
    std::vector<EntryVectorIDs> vectorIDs() const;
    std::vector<bool> editable() const;

    // Each replaces one part and keeps the others.
    void setEntryID(std::string_view entryID);
    void setTexts(const std::vector<std::string>& texts);
    void setImageIDs(const std::vector<EntryImageIDs>& ids);
    void setVectorIDs(const std::vector<EntryVectorIDs>& ids);
    void setEditable(const std::vector<bool>& editable);

private:
    // Frees the block held and holds the one given.
    void __replace(unsigned char* block);

    unsigned char* __block = nullptr;
};

} // namespace pui
} // namespace orv
