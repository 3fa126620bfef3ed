// "AI UUID Suite" 1001.
#include "platform/host/ArtSupport.h"
#include "platform/host/SuiteTables.h"

namespace orv
{
namespace host
{

namespace
{

const char* const kSuite = kAIUUIDSuite;

AIErr GetArtUUID(AIArtHandle art, ai::uuid* uuid)
{
    SPErr err;
    ArtRecord* record = artOf(kSuite, "GetArtUUID", art, err);
    if (record == nullptr)
        return err;
    if (uuid == nullptr)
        return kBadParameterErr;
    *uuid = record->uuid;
    return kNoErr;
}

AIErr GetArtFromUUID(const ai::uuid& uuid, AIArtHandle* art)
{
    SPErr err;
    Document* front = frontOf(kSuite, "GetArtFromUUID", err);
    // *art is cleared before the front-document check, so even a failed entry leaves the caller
    // with a null handle.
    if (art != nullptr)
        *art = nullptr;
    if (front == nullptr)
        return err;
    if (art == nullptr)
        return kBadParameterErr;
    // The search covers only the front document, so art in any other document gives kNotFoundErr.
    ArtRecord* found = front->findArtByUUID(uuid);
    if (found == nullptr)
        return kNotFoundErr;
    // The found art goes out through the shared answer helper, as in the other art suites.
    return answer(art, found);
}

} // namespace

const AIUUIDSuite gUUIDSuite = {GetArtUUID, GetArtFromUUID};

} // namespace host
} // namespace orv
