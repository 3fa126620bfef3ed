// The translation between a row's cell values and the three per-column lists its platform row
// keeps (texts, PNG ids, SVG ids), one element per column in each list.
#pragma once

#include "core/lists/EntryValue.h"
#include "orv_pui/Sources/BaseEntryData.h"

#include <string>
#include <vector>

namespace orv
{
namespace core
{

struct __EntryCells
{
    std::vector<std::string> texts;
    std::vector<pui::EntryImageIDs> imageIDs;
    std::vector<pui::EntryVectorIDs> vectorIDs;
};

// Text cells give their text, image cells their ten ids, SVG cells their two ids; the other
// two lists get an empty text or zero ids at that column.
__EntryCells __entryCells(const std::vector<EntryValue>& values);

// One value per column while any list reaches it: an SVG value where the vector ids are not
// both 0, else an image value where the first light or first dark id is set, else the text;
// nothing for a column no list has a usable element for.
std::vector<EntryValue> __entryValues(const std::vector<std::string>& texts,
                                      const std::vector<pui::EntryImageIDs>& imageIDs,
                                      const std::vector<pui::EntryVectorIDs>& vectorIDs);

// The single value of a tree row, by the same rule.
EntryValue __entryValue(const std::string& text, const pui::EntryImageIDs& imageIDs,
                        const pui::EntryVectorIDs& vectorIDs);

pui::EntryImageIDs __platformImageIDs(const ImageIDs& ids);
pui::EntryVectorIDs __platformVectorIDs(const SVGIDs& ids);

} // namespace core
} // namespace orv
