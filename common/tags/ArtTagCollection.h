// The tags of the current document as the document keeps them: the dictionary
// "ORV_QWTM_ART_TAGS_DOC" of the document's dictionary holding the array "Tags", whose
// entries are the tags' JSON texts ordered by tag name. The document service's tag members
// work through it. An entry that does not read as a tag still counts in the indices.
//
// A collection is read once, when it is made, from the document current then; without a
// document, its dictionary or the collection it is unreadable and answers 0, null or false.
#pragma once

#include "core/document/AiArray.h"
#include "core/document/AiDictionary.h"

#include <cstdint>
#include <memory>
#include <string>

namespace orv
{
namespace common
{

class ArtTag;

class ArtTagCollection
{
public:
    // With create, the dictionary and the array that are missing are made and stored.
    explicit ArtTagCollection(bool create);

    bool readable() const;
    uint32_t count() const;
    // A new tag parsed from the entry; null for an entry that is not the text of a JSON
    // object.
    std::unique_ptr<ArtTag> tagAt(uint32_t index) const;
    // The index of the first tag with the ID.
    bool find(const std::string& tagID, uint32_t& index) const;
    // Stores the tag's text before the first tag whose name does not sort before the tag's
    // own, byte by byte (so that tags of one name keep their order), and tells where. The
    // text is appended and then moved into its place, so that a refusal of the host never
    // costs a stored tag.
    bool insert(const ArtTag& tag, uint32_t& position);
    bool removeAt(uint32_t index);
    bool clear();

private:
    core::ai::Dictionary __collection;
    core::ai::Array __tags;
};

} // namespace common
} // namespace orv
