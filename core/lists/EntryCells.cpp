/*
 * Converts list cells between the public EntryValue form and the platform's three parallel
 * per-column vectors: texts, image IDs and vector IDs with a light and a dark ID. Going out, each
 * value fills its own kind's slot and leaves the other two at their defaults. Coming back, a
 * column's vector IDs win over its image IDs, which win over its text.
 */
#include "core/lists/EntryCells.h"

#include <algorithm>

namespace orv
{
namespace core
{

// Copies the first ten IDs in order; both arrays must hold at least ten.
pui::EntryImageIDs __platformImageIDs(const ImageIDs& ids)
{
    pui::EntryImageIDs out;
    std::copy(ids.ids, ids.ids + 10, out.ids);
    return out;
}

pui::EntryVectorIDs __platformVectorIDs(const SVGIDs& ids)
{
    pui::EntryVectorIDs out;
    out.light = ids.lightID;
    out.dark = ids.darkID;
    return out;
}

// Every value adds one element to each of the three vectors, so column i sits at index i in all of
// them. For example, a text value a followed by an SVG value give texts [a, empty] and vectorIDs
// [default, that SVG pair].
__EntryCells __entryCells(const std::vector<EntryValue>& values)
{
    __EntryCells cells;
    cells.texts.reserve(values.size());
    cells.imageIDs.reserve(values.size());
    cells.vectorIDs.reserve(values.size());
    for (const EntryValue& value : values)
    {
        cells.texts.push_back(value.type() == EntryValue::TextType ? value.stringValue()
                                                                   : std::string());
        cells.imageIDs.push_back(value.type() == EntryValue::ImageIDsType
                                     ? __platformImageIDs(value.imageIDs())
                                     : pui::EntryImageIDs());
        cells.vectorIDs.push_back(value.type() == EntryValue::SVGIDsType
                                      ? __platformVectorIDs(value.svgIDs())
                                      : pui::EntryVectorIDs());
    }
    return cells;
}

namespace
{

// A vector cell counts as set when either the light or the dark ID is non-zero.
bool hasVector(const pui::EntryVectorIDs& ids)
{
    return ids.light != 0 || ids.dark != 0;
}

// Only slots 0 and 5 are tested; a cell with only other slots non-zero reads as having no image.
bool hasImage(const pui::EntryImageIDs& ids)
{
    return ids.ids[0] != 0 || ids.ids[5] != 0;
}

EntryValue imageValue(const pui::EntryImageIDs& ids)
{
    ImageIDs out;
    std::copy(ids.ids, ids.ids + 10, out.ids);
    return EntryValue(out);
}

} // namespace

// Runs to the longest of the three vectors. A column with no set IDs and no text left adds
// nothing; for example, texts [a] with imageIDs [none, none] give only the text value a.
std::vector<EntryValue> __entryValues(const std::vector<std::string>& texts,
                                      const std::vector<pui::EntryImageIDs>& imageIDs,
                                      const std::vector<pui::EntryVectorIDs>& vectorIDs)
{
    std::vector<EntryValue> values;
    const size_t count = std::max(texts.size(), std::max(imageIDs.size(), vectorIDs.size()));
    for (size_t i = 0; i < count; ++i)
    {
        if (i < vectorIDs.size() && hasVector(vectorIDs[i]))
            values.push_back(EntryValue(SVGIDs(vectorIDs[i].light, vectorIDs[i].dark)));
        else if (i < imageIDs.size() && hasImage(imageIDs[i]))
            values.push_back(imageValue(imageIDs[i]));
        else if (i < texts.size())
            values.push_back(EntryValue(texts[i]));
    }
    return values;
}

// Uses the same order of precedence for a single cell; when neither kind of ID is set the text is
// used, even when it is empty.
EntryValue __entryValue(const std::string& text, const pui::EntryImageIDs& imageIDs,
                        const pui::EntryVectorIDs& vectorIDs)
{
    if (hasVector(vectorIDs))
        return EntryValue(SVGIDs(vectorIDs.light, vectorIDs.dark));
    if (hasImage(imageIDs))
        return imageValue(imageIDs);
    return EntryValue(text);
}

} // namespace core
} // namespace orv
