/*
 * Gives access to the current document's tags: a container dictionary inside the document's
 * dictionary holds an array whose entries are the tags' JSON texts. The constructor looks up both,
 * creating them on request, and every other method works on the array only when it was found. Each
 * read parses an entry anew, so find and insert cost one parse per entry.
 */
#include "common/tags/ArtTagCollection.h"

#include "common/document/CurrentDocument.h"
#include "common/tags/ArtTag.h"
#include "core/document/AiEntry.h"
#include "core/document/CurrentDocument.h"
#include "core/plugin/Illustrator.h"

namespace orv
{
namespace common
{

// The array stays null, and the collection unreadable, when there is no document, or when create
// is false and the container or array is missing.
ArtTagCollection::ArtTagCollection(bool create) : __collection(nullptr), __tags(AIArrayRef(nullptr))
{
    core::Illustrator* app = core::Illustrator::instance();
    core::CurrentDocument* document = app != nullptr ? app->currentDocument() : nullptr;
    std::unique_ptr<core::ai::Dictionary> dictionary =
        document != nullptr ? document->dictionary() : nullptr;
    if (dictionary == nullptr)
        return;
    const std::string collectionKey = CurrentDocument::artTagsDocDictKey;
    const std::string tagsKey = CurrentDocument::artTagCollectionKey;
    // The host stores a new container itself; reading it back hands out the stored one.
    if (!dictionary->getDictEntry(collectionKey, __collection) &&
        !(create && dictionary->setDictEntry(collectionKey, core::ai::Dictionary()) &&
          dictionary->getDictEntry(collectionKey, __collection)))
        return;
    if (!__collection.getArrayEntry(tagsKey, __tags) && create &&
        __collection.setArrayEntry(tagsKey, core::ai::Array()))
        __collection.getArrayEntry(tagsKey, __tags);
}

bool ArtTagCollection::readable() const
{
    return __tags.aiArrayRef() != nullptr;
}

uint32_t ArtTagCollection::count() const
{
    return readable() ? __tags.count() : 0;
}

std::unique_ptr<ArtTag> ArtTagCollection::tagAt(uint32_t index) const
{
    std::string text;
    // Entries that are not strings, or that do not parse to a plain dictionary, come back as null,
    // and find and insert pass over them.
    if (index >= count() || !__tags.getStringEntry(index, text))
        return nullptr;
    std::unique_ptr<core::PrefData> parsed = core::PrefData::parse(text);
    const core::DictionaryPref* dictionary =
        dynamic_cast<const core::DictionaryPref*>(parsed.get());
    if (dictionary == nullptr || dictionary->dataType() != core::PrefData::DictionaryType)
        return nullptr;
    return std::unique_ptr<ArtTag>(new ArtTag(*dictionary));
}

// The first entry with the ID wins; index is left untouched when none matches.
bool ArtTagCollection::find(const std::string& tagID, uint32_t& index) const
{
    const uint32_t entries = count();
    for (uint32_t at = 0; at < entries; ++at)
    {
        std::unique_ptr<ArtTag> stored = tagAt(at);
        if (stored != nullptr && stored->tagID() == tagID)
        {
            index = at;
            return true;
        }
    }
    return false;
}

bool ArtTagCollection::insert(const ArtTag& tag, uint32_t& position)
{
    if (!readable())
        return false;
    const std::string name = tag.name();
    const uint32_t entries = count();
    uint32_t at = entries;
    // Picks the first entry whose name is not below the new one, in byte order; with names A, C,
    // C, a new C goes to place 1 and a D goes to place 3, the end.
    for (uint32_t index = 0; index < entries && at == entries; ++index)
    {
        std::unique_ptr<ArtTag> stored = tagAt(index);
        if (stored != nullptr && !(stored->name() < name))
            at = index;
    }

    // Appended first, so that a refusal loses nothing, then moved down into its place.
    if (!__tags.appendEntry(core::ai::Entry::FromString(tag.stringify())))
        return false;
    // Moves the appended entry down one place per swap: with 3 entries and a place of 1, it swaps
    // 2 with 3, then 1 with 2.
    for (uint32_t index = entries; index > at; --index)
        if (!__tags.swapEntries(index - 1, index))
        {
            // Out of its place, the tag goes again; should even that be refused, it stays
            // stored where it stands.
            if (__tags.deleteEntry(index))
                return false;
            position = index;
            return true;
        }
    position = at;
    return true;
}

bool ArtTagCollection::removeAt(uint32_t index)
{
    return readable() && __tags.deleteEntry(index);
}

bool ArtTagCollection::clear()
{
    return readable() && __tags.clear();
}

} // namespace common
} // namespace orv
