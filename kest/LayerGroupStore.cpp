/*
 * Reads and changes the array of group records kept under __docLayerGroupArrayKey in the current
 * document's dictionary. Each operation fetches the dictionary through documentDictionary, which
 * yields null when the host, the document or its dictionary is missing. __groups then reads the
 * array, and __groupAt wraps one dictionary entry in a new LayerGroup view. Only pushLayerGroup
 * creates the array; removal, pop and clear work only on an array that already exists.
 */
#include "kest/LayerGroupStore.h"

#include "core/document/AiArray.h"
#include "core/document/AiDictionary.h"
#include "core/document/AiEntry.h"
#include "core/document/CurrentDocument.h"
#include "core/plugin/Illustrator.h"
#include "kest/LayerGroup.h"

namespace orv
{
namespace kest
{

using orv::core::ai::Array;
using orv::core::ai::Dictionary;

namespace
{

std::unique_ptr<Dictionary> documentDictionary()
{
    orv::core::Illustrator* host = orv::core::Illustrator::instance();
    // The chain stops at the first null link.
    orv::core::CurrentDocument* document = host != nullptr ? host->currentDocument() : nullptr;
    return document != nullptr ? document->dictionary() : nullptr;
}

} // namespace

LayerGroupStore::LayerGroupStore() = default;

LayerGroupStore::~LayerGroupStore() = default;

unsigned int LayerGroupStore::layerGroupCount() const
{
    Array groups;
    // Gives 0 when there is no document, or no array under the key.
    return __groups(groups) ? groups.count() : 0;
}

std::unique_ptr<LayerGroup> LayerGroupStore::layerGroupAtIndex(unsigned int index) const
{
    Array groups;
    return __groups(groups) ? __groupAt(groups, index) : nullptr;
}

std::vector<std::unique_ptr<LayerGroup>> LayerGroupStore::layerGroups() const
{
    std::vector<std::unique_ptr<LayerGroup>> all;
    Array groups;
    if (!__groups(groups))
        return all;
    const unsigned int count = groups.count();
    all.reserve(count);
    // Null entries are kept, so that all[i] matches entry i.
    for (unsigned int i = 0; i < count; ++i)
        all.push_back(__groupAt(groups, i));
    return all;
}

bool LayerGroupStore::pushLayerGroup(const LayerGroup& group)
{
    std::unique_ptr<Dictionary> dictionary = documentDictionary();
    if (dictionary == nullptr)
        return false;
    Array groups;
    if (!dictionary->getArrayEntry(__docLayerGroupArrayKey, groups))
    {
        // Made on the first store only, and never over a member of another kind.
        if (dictionary->hasKey(__docLayerGroupArrayKey) ||
            !dictionary->setArrayEntry(__docLayerGroupArrayKey, Array()) ||
            !dictionary->getArrayEntry(__docLayerGroupArrayKey, groups))
            return false;
    }
    // The stored records are compared as host dictionaries, with no view made of each.
    const AIDictionaryRef record = group.dictionary().aiDictionaryRef();
    // One null handle, filled in turn by each entry read.
    Dictionary stored(static_cast<AIDictionaryRef>(nullptr));
    const unsigned int count = groups.count();
    for (unsigned int i = 0; i < count; ++i)
        if (groups.getDictEntry(i, stored) && stored.aiDictionaryRef() == record)
            return false;
    return groups.appendEntry(orv::core::ai::Entry::FromDict(group.dictionary()));
}

bool LayerGroupStore::removeLayerGroup(const LayerGroup& group)
{
    Array groups;
    if (!__groups(groups))
        return false;
    const unsigned int count = groups.count();
    for (unsigned int i = 0; i < count; ++i)
    {
        std::unique_ptr<LayerGroup> stored = __groupAt(groups, i);
        // Stops at the first entry that holds the group's record.
        if (stored != nullptr && *stored == group)
            return groups.deleteEntry(i);
    }
    return false;
}

std::unique_ptr<LayerGroup> LayerGroupStore::popLayerGroup()
{
    Array groups;
    if (!__groups(groups) || groups.count() == 0)
        return nullptr;
    const unsigned int last = groups.count() - 1;
    // Read before the delete; when the last entry is not a record, nothing is deleted.
    std::unique_ptr<LayerGroup> group = __groupAt(groups, last);
    if (group == nullptr || !groups.deleteEntry(last))
        return nullptr;
    return group;
}

void LayerGroupStore::clearLayerGroups()
{
    Array groups;
    if (__groups(groups))
        groups.clear();
}

bool LayerGroupStore::__groups(Array& groups)
{
    std::unique_ptr<Dictionary> dictionary = documentDictionary();
    return dictionary != nullptr && dictionary->getArrayEntry(__docLayerGroupArrayKey, groups);
}

std::unique_ptr<LayerGroup> LayerGroupStore::__groupAt(const Array& groups, unsigned int index)
{
    Dictionary record(static_cast<AIDictionaryRef>(nullptr));
    // The index is checked first, so the host is never asked past the end.
    if (index >= groups.count() || !groups.getDictEntry(index, record))
        return nullptr;
    return std::unique_ptr<LayerGroup>(new LayerGroup(record));
}

} // namespace kest
} // namespace orv
