/*
 * Packs a row's entry ID and per-column lists into one pool block laid out by Header, and unpacks
 * them again on each read. makeBlock writes the header, then each part at the offset the header
 * derives from the lengths of the parts before it. The accessors read the header back and copy the
 * parts out. Every setter reads all parts out, builds new content with one part replaced and swaps
 * blocks, so each change allocates a new block.
 */
#include "orv_pui/Sources/TreeRowContent.h"

#include "utils/BlockPool.h"

#include <cstring>
#include <limits>
#include <stdexcept>
#include <string_view>
#include <utility>

namespace orv
{
namespace pui
{

namespace
{

// The block begins with the lengths of its parts; the parts follow in this order: the end of
// each text among the text bytes, the PNG ids, the SVG ids, the editable flags (a byte each),
// the entry ID's bytes and the text bytes.
struct Header
{
    // The whole block's size, kept so that the copy constructor and __replace can copy and free
    // the block with the length it was allocated with.
    uint32_t bytes;
    uint32_t entryID;
    uint32_t texts;
    uint32_t images;
    uint32_t vectors;
    uint32_t editable;
    uint32_t chars;

    // Each offset is the one before plus that part's length. For entry ID "ab", texts {"x","yz"},
    // no images or vectors and editable {true,false}: text ends at 28, images, vectors and
    // editable at 36, entry ID at 38, text bytes at 40, size 43.
    size_t textEndsAt() const { return sizeof(Header); }
    size_t imagesAt() const { return textEndsAt() + size_t(texts) * sizeof(uint32_t); }
    size_t vectorsAt() const { return imagesAt() + size_t(images) * sizeof(EntryImageIDs); }
    size_t editableAt() const { return vectorsAt() + size_t(vectors) * sizeof(EntryVectorIDs); }
    size_t entryIDAt() const { return editableAt() + editable; }
    size_t charsAt() const { return entryIDAt() + entryID; }
    size_t size() const { return charsAt() + chars; }
};

const Header& headerOf(const unsigned char* block)
{
    return *reinterpret_cast<const Header*>(block);
}

using BlockAllocator = utils::SizedPoolAllocator<unsigned char>;

// Every length goes into a uint32_t field, so anything larger throws std::length_error rather than
// being truncated.
uint32_t checkedLength(size_t length)
{
    if (length > std::numeric_limits<uint32_t>::max())
        throw std::length_error("a tree row's content is too large");
    return static_cast<uint32_t>(length);
}

// A block holding the parts given, or null when every part is empty.
unsigned char* makeBlock(std::string_view entryID, const std::vector<std::string>& texts,
                         const std::vector<EntryImageIDs>& images,
                         const std::vector<EntryVectorIDs>& vectors,
                         const std::vector<bool>& editable)
{
    // Empty content has a null block, which every accessor answers with empty results.
    if (entryID.empty() && texts.empty() && images.empty() && vectors.empty() && editable.empty())
        return nullptr;
    size_t chars = 0;
    for (const std::string& text : texts)
        chars += text.size();

    Header header{};
    header.entryID = checkedLength(entryID.size());
    header.texts = checkedLength(texts.size());
    header.images = checkedLength(images.size());
    header.vectors = checkedLength(vectors.size());
    header.editable = checkedLength(editable.size());
    header.chars = checkedLength(chars);
    // Checked on its own because the total sums parts that each passed the check and can still
    // exceed 32 bits.
    header.bytes = checkedLength(header.size());

    unsigned char* block = BlockAllocator().allocate(header.bytes);
    std::memcpy(block, &header, sizeof header);
    if (!entryID.empty())
        std::memcpy(block + header.entryIDAt(), entryID.data(), entryID.size());
    // A running total of text bytes, stored after each text as that text's end, so {"x","yz"}
    // stores 1 and then 3.
    uint32_t end = 0;
    for (size_t i = 0; i < texts.size(); ++i)
    {
        const std::string& text = texts[i];
        if (!text.empty())
            std::memcpy(block + header.charsAt() + end, text.data(), text.size());
        end += static_cast<uint32_t>(text.size());
        std::memcpy(block + header.textEndsAt() + i * sizeof end, &end, sizeof end);
    }
    if (!images.empty())
        std::memcpy(block + header.imagesAt(), images.data(),
                    images.size() * sizeof(EntryImageIDs));
    if (!vectors.empty())
        std::memcpy(block + header.vectorsAt(), vectors.data(),
                    vectors.size() * sizeof(EntryVectorIDs));
    // std::vector<bool> has no contiguous storage to copy from, so the flags are written one byte
    // at a time.
    for (size_t i = 0; i < editable.size(); ++i)
        block[header.editableAt() + i] = editable[i] ? 1 : 0;
    return block;
}

// Copies byte by byte into a vector of count elements, so the part's offset in the block needs no
// alignment for T.
template <class T> std::vector<T> listAt(const unsigned char* at, size_t count)
{
    std::vector<T> list(count);
    if (count > 0)
        std::memcpy(list.data(), at, count * sizeof(T));
    return list;
}

} // namespace

TreeRowContent::TreeRowContent(std::string_view entryID, const std::vector<std::string>& texts,
                               const std::vector<EntryImageIDs>& imageIDs,
                               const std::vector<EntryVectorIDs>& vectorIDs,
                               const std::vector<bool>& editable)
    : __block(makeBlock(entryID, texts, imageIDs, vectorIDs, editable))
{
}

// __block keeps its default null when other is empty; otherwise the copy is one allocation of
// other's stored size and one memcpy.
TreeRowContent::TreeRowContent(const TreeRowContent& other)
{
    if (other.__block == nullptr)
        return;
    const uint32_t bytes = headerOf(other.__block).bytes;
    __block = BlockAllocator().allocate(bytes);
    std::memcpy(__block, other.__block, bytes);
}

TreeRowContent& TreeRowContent::operator=(const TreeRowContent& other)
{
    if (&other != this)
    {
        // Copy, then swap: the copy's destructor frees the old block, and if the allocation
        // throws, this object is left unchanged.
        TreeRowContent copy(other);
        std::swap(__block, copy.__block);
    }
    return *this;
}

TreeRowContent::~TreeRowContent()
{
    __replace(nullptr);
}

void TreeRowContent::__replace(unsigned char* block)
{
    // Frees with the byte count from the block's own header, which is the size it was allocated
    // with.
    if (__block != nullptr)
        BlockAllocator().deallocate(__block, headerOf(__block).bytes);
    __block = block;
}

std::string_view TreeRowContent::entryID() const
{
    if (__block == nullptr)
        return {};
    const Header& header = headerOf(__block);
    return std::string_view(reinterpret_cast<const char*>(__block + header.entryIDAt()),
                            header.entryID);
}

std::vector<std::string> TreeRowContent::texts() const
{
    std::vector<std::string> texts;
    if (__block == nullptr)
        return texts;
    const Header& header = headerOf(__block);
    texts.reserve(header.texts);
    const char* chars = reinterpret_cast<const char*>(__block + header.charsAt());
    uint32_t start = 0;
    // Each text runs from the previous text's end to its own end: with ends 1 and 3 the texts are
    // bytes 0 to 1 and 1 to 3.
    for (uint32_t i = 0; i < header.texts; ++i)
    {
        uint32_t end = 0;
        std::memcpy(&end, __block + header.textEndsAt() + i * sizeof end, sizeof end);
        texts.emplace_back(chars + start, end - start);
        start = end;
    }
    return texts;
}

std::vector<EntryImageIDs> TreeRowContent::imageIDs() const
{
    if (__block == nullptr)
        return {};
    const Header& header = headerOf(__block);
    return listAt<EntryImageIDs>(__block + header.imagesAt(), header.images);
}

std::vector<EntryVectorIDs> TreeRowContent::vectorIDs() const
{
    if (__block == nullptr)
        return {};
    const Header& header = headerOf(__block);
    return listAt<EntryVectorIDs>(__block + header.vectorsAt(), header.vectors);
}

std::vector<bool> TreeRowContent::editable() const
{
    if (__block == nullptr)
        return {};
    const Header& header = headerOf(__block);
    const unsigned char* flags = __block + header.editableAt();
    // Any non-zero byte reads as true.
    return std::vector<bool>(flags, flags + header.editable);
}

void TreeRowContent::setEntryID(std::string_view entryID)
{
    // All parts are copied out of the current block before the swap, and the old block is freed
    // when updated goes out of scope.
    TreeRowContent updated(entryID, texts(), imageIDs(), vectorIDs(), editable());
    std::swap(__block, updated.__block);
}

void TreeRowContent::setTexts(const std::vector<std::string>& texts)
{
    // The view from entryID() points into the current block, which stays alive until the new
    // content has copied it and the swap is done.
    TreeRowContent updated(entryID(), texts, imageIDs(), vectorIDs(), editable());
    std::swap(__block, updated.__block);
}

void TreeRowContent::setImageIDs(const std::vector<EntryImageIDs>& ids)
{
    TreeRowContent updated(entryID(), texts(), ids, vectorIDs(), editable());
    std::swap(__block, updated.__block);
}

void TreeRowContent::setVectorIDs(const std::vector<EntryVectorIDs>& ids)
{
    TreeRowContent updated(entryID(), texts(), imageIDs(), ids, editable());
    std::swap(__block, updated.__block);
}

void TreeRowContent::setEditable(const std::vector<bool>& editable)
{
    TreeRowContent updated(entryID(), texts(), imageIDs(), vectorIDs(), editable);
    std::swap(__block, updated.__block);
}

} // namespace pui
} // namespace orv
