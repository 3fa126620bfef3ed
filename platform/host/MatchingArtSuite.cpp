// "AI Matching Art Suite" 1007 and "AI MdMemory Suite" 1003.
#include "platform/host/ArtSupport.h"
#include "platform/host/SuiteTables.h"

#include <cstring>

namespace orv
{
namespace host
{

namespace
{

// Only the matching-art functions report under this suite name; the memory functions enter under
// kAIMdMemorySuite instead.
const char* const kSuite = kAIMatchingArtSuite;

// True as soon as one spec matches: its type is kAIArtTypeAny or the art's own type, and the art's
// attributes under the spec's mask equal its values. A count of 0 matches nothing. For example,
// mask kAIArtAttrSelected with values 0 picks unselected art.
bool fits(const ArtRecord* art, const AIMatchingArtSpec* specs, int16_t count)
{
    for (int16_t i = 0; i < count; ++i)
        if ((specs[i].type == kAIArtTypeAny || specs[i].type == art->type) &&
            (art->attributes & specs[i].attributeMask) == specs[i].attributeValues)
            return true;
    return false;
}

// Hands the list to the caller as a block; an empty list is no block.
AIErr hand(Host* host, const std::vector<ArtRecord*>& found, AIArtHandle*** out, int32_t* count)
{
    *out = nullptr;
    *count = static_cast<int32_t>(found.size());
    // Zero matches leave *out null and *count 0, so there is no block for the caller to dispose
    // of.
    if (found.empty())
        return kNoErr;
    // The list lives in a block from the same registry as MdMemoryNewHandle, so
    // MdMemoryDisposeHandle frees it. *out is the block itself, and its data points at a packed
    // array of *count art handles.
    _t_MdMemoryHandle* block = host->memoryBlocks().create();
    block->storage.resize(found.size() * sizeof(AIArtHandle));
    block->data = block->storage.data();
    AIArtHandle* handles = static_cast<AIArtHandle*>(block->data);
    for (size_t i = 0; i < found.size(); ++i)
        handles[i] = found[i]->handle();
    *out = reinterpret_cast<AIArtHandle**>(block);
    return kNoErr;
}

AIErr GetSelectedArt(AIArtHandle*** matches, int32_t* count)
{
    SPErr err;
    // With no front document, the error frontOf set is returned before the out pointers are
    // checked.
    Document* front = frontOf(kSuite, "GetSelectedArt", err);
    if (front == nullptr)
        return err;
    if (matches == nullptr || count == nullptr)
        return kBadParameterErr;
    std::vector<ArtRecord*> found;
    for (LayerRecord* layer : front->layers())
        art::preorder(layer->group,
                      [&found](ArtRecord* art)
                      {
                          // Art that belongs to a layer, or that is not selected, returns true and
                          // the walk goes on into it. A selected art is listed and returns false.
                          if (art->layer != nullptr || !(art->attributes & kAIArtAttrSelected))
                              return true;
                          found.push_back(art);
                          return false;
                      });
    return hand(Host::instance(), found, matches, count);
}

AIErr GetMatchingArt(const AIMatchingArtSpec* specs, int16_t specCount, AIArtHandle*** matches,
                     int32_t* count)
{
    SPErr err;
    Document* front = frontOf(kSuite, "GetMatchingArt", err);
    if (front == nullptr)
        return err;
    // A negative specCount is refused. Zero is allowed and yields an empty list.
    if (specs == nullptr || specCount < 0 || matches == nullptr || count == nullptr)
        return kBadParameterErr;
    std::vector<ArtRecord*> found;
    // Unlike the other two searches, this tests every art that allArt() gives and applies no layer
    // filter.
    for (ArtRecord* art : front->allArt())
        if (fits(art, specs, specCount))
            found.push_back(art);
    return hand(Host::instance(), found, matches, count);
}

AIErr GetMatchingArtFromArt(AIArtHandle art, const AIMatchingArtSpec* specs, int16_t specCount,
                            AIArtHandle*** matches, int32_t* count)
{
    SPErr err;
    ArtRecord* record = artOf(kSuite, "GetMatchingArtFromArt", art, err);
    if (record == nullptr)
        return err;
    if (specs == nullptr || specCount < 0 || matches == nullptr || count == nullptr)
        return kBadParameterErr;
    std::vector<ArtRecord*> found;
    art::preorder(record,
                  [&](ArtRecord* inner)
                  {
                      // The starting art and layer art are never listed. Every art returns true,
                      // matched or not, so the walk goes on below each one.
                      if (inner != record && inner->layer == nullptr &&
                          fits(inner, specs, specCount))
                          found.push_back(inner);
                      return true;
                  });
    return hand(Host::instance(), found, matches, count);
}

AIErr MdMemoryNewHandle(size_t size, AIMdMemoryHandle* handle)
{
    SPErr err;
    Host* host = enter(kAIMdMemorySuite, "MdMemoryNewHandle", err);
    if (host == nullptr)
        return err;
    if (handle == nullptr)
        return kBadParameterErr;
    _t_MdMemoryHandle* block = host->memoryBlocks().create();
    block->storage.resize(size);
    block->data = block->storage.data();
    *handle = block;
    return kNoErr;
}

AIErr MdMemoryDisposeHandle(AIMdMemoryHandle handle)
{
    SPErr err;
    Host* host = enter(kAIMdMemorySuite, "MdMemoryDisposeHandle", err);
    if (host == nullptr)
        return err;
    // A handle that destroy does not accept gives kBadParameterErr.
    return host->memoryBlocks().destroy(handle) ? kNoErr : kBadParameterErr;
}

AIErr MdMemoryGetSize(AIMdMemoryHandle handle, size_t* size)
{
    SPErr err;
    Host* host = enter(kAIMdMemorySuite, "MdMemoryGetSize", err);
    if (host == nullptr)
        return err;
    _t_MdMemoryHandle* block = host->memoryBlocks().find(handle);
    // The size is the storage length: the size asked for at creation or, for a match list, the
    // count times sizeof(AIArtHandle).
    if (block == nullptr || size == nullptr)
        return kBadParameterErr;
    *size = block->storage.size();
    return kNoErr;
}

} // namespace

// These are positional initializers, so the functions must follow the order of the suite struct's
// fields.
const AIMatchingArtSuite gMatchingArtSuite = {GetSelectedArt, GetMatchingArt,
                                              GetMatchingArtFromArt};
const AIMdMemorySuite gMdMemorySuite = {MdMemoryNewHandle, MdMemoryDisposeHandle,
                                        MdMemoryGetSize};

} // namespace host
} // namespace orv
