// "AI Isolation Mode" 1006.
#include "platform/host/ArtSupport.h"
#include "platform/host/SuiteTables.h"

namespace orv
{
namespace host
{

namespace
{

const char* const kSuite = kAIIsolationModeSuite;

bool canIsolate(const ArtRecord* art)
{
    // Only container art that is not a layer's group and has no owner can be isolated; a null
    // record is refused here as well.
    return art != nullptr && art->isContainer() && art->layer == nullptr && art->owner == nullptr;
}

AIBoolean CanIsolateArt(AIArtHandle art)
{
    SPErr err;
    // artOf signals failure with a null record, so a bad handle answers 0 and its error code is
    // dropped.
    return canIsolate(artOf(kSuite, "CanIsolateArt", art, err)) ? 1 : 0;
}

AIBoolean IsIsolatedArt(AIArtHandle art)
{
    SPErr err;
    ArtRecord* record = artOf(kSuite, "IsIsolatedArt", art, err);
    // True only when this record is the one its own document holds as isolated; a bad handle
    // answers 0.
    return record != nullptr && record->document->isolatedArt == record ? 1 : 0;
}

AIBoolean IsInIsolationMode()
{
    SPErr err;
    Document* front = frontOf(kSuite, "IsInIsolationMode", err);
    return front != nullptr && front->isolatedArt != nullptr ? 1 : 0;
}

// The second flag is ignored. Entering replaces whatever the same document had isolated before,
// with no exit step in between.
AIErr EnterIsolationMode(AIArtHandle art, AIBoolean)
{
    SPErr err;
    ArtRecord* record = artOf(kSuite, "EnterIsolationMode", art, err);
    if (record == nullptr)
        return err;
    if (!canIsolate(record))
        return kBadParameterErr;
    record->document->isolatedArt = record;
    return kNoErr;
}

AIErr ExitIsolationMode()
{
    SPErr err;
    Document* front = frontOf(kSuite, "ExitIsolationMode", err);
    if (front == nullptr)
        return err;
    // Clears the isolation of the frontmost document whether or not anything was isolated, so a
    // repeated exit still answers kNoErr.
    front->isolatedArt = nullptr;
    return kNoErr;
}

AIErr GetIsolatedArtAndParents(AIArtHandle* isolated, AIArtHandle* parent)
{
    SPErr err;
    Document* front = frontOf(kSuite, "GetIsolatedArtAndParents", err);
    if (front == nullptr)
        return err;
    // Only isolated is required; parent is optional.
    if (isolated == nullptr)
        return kBadParameterErr;
    answer(isolated, front->isolatedArt);
    if (parent != nullptr)
        answer(parent, front->isolatedArt != nullptr ? front->isolatedArt->parent : nullptr);
    return kNoErr;
}

} // namespace

const AIIsolationModeSuite gIsolationModeSuite = {CanIsolateArt,      IsIsolatedArt,
                                                  IsInIsolationMode,  EnterIsolationMode,
                                                  ExitIsolationMode,  GetIsolatedArtAndParents};

} // namespace host
} // namespace orv
