// "AI Placed Suite" 1009, "AI Raster Suite" 1010, "AI Mesh Suite" 1006 and "AI Mask Suite"
// 1005 over the art's records. The placed, raster and mesh calls answer kBadParameterErr for art
// of another kind; masks belong to any art.
#include "platform/host/ArtSupport.h"
#include "platform/host/Document.h"
#include "platform/host/SuiteTables.h"
#include "platform/host/UnicodeText.h"

namespace orv
{
namespace host
{

namespace
{

// Wraps artOf. When artOf fails, err keeps the error it set. When the art exists but has another
// type, err becomes kBadParameterErr. In both cases the result is null, so callers can just return
// err.
ArtRecord* artOfType(const char* suite, const char* function, AIArtHandle art, AIArtType type,
                     SPErr& err)
{
    ArtRecord* record = artOf(suite, function, art, err);
    if (record != nullptr && record->type != type)
    {
        err = kBadParameterErr;
        return nullptr;
    }
    return record;
}

// Generic getter: it checks the art and its type first and the output pointer second, so a bad
// handle with a null output answers the handle's error. Assigning to Out converts the value; for
// example, a bool member read into an AIBoolean gives 1 or 0.
template <class Value, class Out>
AIErr read(const char* suite, const char* function, AIArtHandle art, AIArtType type, Out* out,
           Value ArtRecord::*member)
{
    SPErr err;
    ArtRecord* record = artOfType(suite, function, art, type, err);
    if (record == nullptr)
        return err;
    if (out == nullptr)
        return kBadParameterErr;
    *out = record->*member;
    return kNoErr;
}

// Generic setter. A null input is refused and leaves the record untouched; a successful copy also
// marks the art as modified.
template <class Value, class In>
AIErr write(const char* suite, const char* function, AIArtHandle art, AIArtType type, const In* in,
            Value ArtRecord::*member)
{
    SPErr err;
    ArtRecord* record = artOfType(suite, function, art, type, err);
    if (record == nullptr)
        return err;
    if (in == nullptr)
        return kBadParameterErr;
    record->*member = *in;
    // Only the setters raise modified; the getters never change the record.
    record->modified = true;
    return kNoErr;
}

// The file is a reference, so there is no null to check; an art without a file gets its empty
// path.
AIErr readFile(const char* suite, const char* function, AIArtHandle art, AIArtType type,
               ai::FilePath& file)
{
    SPErr err;
    ArtRecord* record = artOfType(suite, function, art, type, err);
    if (record == nullptr)
        return err;
    setPath(file, record->filePath);
    return kNoErr;
}

// An empty path is refused: art without a file says so by an empty path of its own.
AIErr writeFile(const char* suite, const char* function, AIArtHandle art, AIArtType type,
                const ai::FilePath& file)
{
    SPErr err;
    ArtRecord* record = artOfType(suite, function, art, type, err);
    if (record == nullptr)
        return err;
    // The path is checked only after the art's type, so wrong art answers kBadParameterErr before
    // the path is looked at.
    const std::string path = pathOf(file);
    if (path.empty())
        return kBadParameterErr;
    record->filePath = path;
    record->modified = true;
    return kNoErr;
}

// ---- placed art

const char* const kPlaced = kAIPlacedSuite;

AIErr GetPlacedFilePath(AIArtHandle placed, ai::FilePath& file)
{
    return readFile(kPlaced, "GetPlacedFilePath", placed, kAIArtTypePlaced, file);
}

AIErr SetPlacedFilePath(AIArtHandle placed, const ai::FilePath& file)
{
    return writeFile(kPlaced, "SetPlacedFilePath", placed, kAIArtTypePlaced, file);
}

AIErr GetPlacedMatrix(AIArtHandle placed, AIRealMatrix* matrix)
{
    // The raster calls use the same placement and placedBounds members; the type check keeps each
    // suite to its own kind of art.
    return read(kPlaced, "GetPlacedMatrix", placed, kAIArtTypePlaced, matrix,
                &ArtRecord::placement);
}

AIErr SetPlacedMatrix(AIArtHandle placed, const AIRealMatrix* matrix)
{
    return write(kPlaced, "SetPlacedMatrix", placed, kAIArtTypePlaced, matrix,
                 &ArtRecord::placement);
}

AIErr GetPlacedBoundingBox(AIArtHandle placed, AIRealRect* bounds)
{
    return read(kPlaced, "GetPlacedBoundingBox", placed, kAIArtTypePlaced, bounds,
                &ArtRecord::placedBounds);
}

AIErr SetPlacedBoundingBox(AIArtHandle placed, const AIRealRect* bounds)
{
    return write(kPlaced, "SetPlacedBoundingBox", placed, kAIArtTypePlaced, bounds,
                 &ArtRecord::placedBounds);
}

// Modes 0 and 1 place the file as new art above the request's art (on top of the current
// insertion container without one); they need a file. Modes 2 to 6 give the request's placed
// art the file, or keep its file when none is given. A file given as an empty path is refused.
AIErr ExecPlaceRequest(AIPlaceRequestData* request)
{
    SPErr err;
    // Without a front document, the request fails with the error frontOf gives.
    Document* front = frontOf(kPlaced, "ExecPlaceRequest", err);
    if (front == nullptr)
        return err;
    if (request == nullptr || request->mode < 0 || request->mode > 6)
        return kBadParameterErr;
    // The mode is logged before the file and prep-art checks, so a request refused by those checks
    // still shows in placeRequestModes; a mode outside 0 to 6 is never logged.
    front->placeRequestModes.push_back(request->mode);
    const bool hasFile = request->file != nullptr;
    const std::string path = hasFile ? pathOf(*request->file) : std::string();
    if (hasFile && path.empty())
        return kBadParameterErr;
    // The prep art is looked up only in the front document, so a handle to art in another document
    // is refused here.
    ArtRecord* prep = request->prepArt != nullptr ? front->findArt(request->prepArt) : nullptr;
    if (request->prepArt != nullptr && prep == nullptr)
        return kBadParameterErr;
    if (request->mode <= 1)
    {
        if (!hasFile)
            return kBadParameterErr;
        // A null prep makes newArt place the art by its own rule; when creation fails, its error
        // is returned and request->newArt is left untouched.
        ArtRecord* art = front->newArt(kAIArtTypePlaced, kPlaceAbove, prep, err);
        if (art == nullptr)
            return err;
        art->filePath = path;
        // For example, link 1 stores placedType 0, and link 0 stores 1; GetPlacedType reads this
        // value back.
        art->placedType = request->link != 0 ? 0 : 1;
        request->newArt = art->handle();
        return kNoErr;
    }
    // Modes 2 to 6 work on existing placed art only, so a missing prep art or one of another type
    // is refused.
    if (prep == nullptr || prep->type != kAIArtTypePlaced)
        return kBadParameterErr;
    if (hasFile)
        prep->filePath = path;
    // The art is marked modified even when no file was given and nothing else changed.
    prep->modified = true;
    // In these modes the request's result is the prep art itself, not new art.
    request->newArt = prep->handle();
    return kNoErr;
}

AIErr GetPlacedType(AIArtHandle placed, int16_t* type)
{
    return read(kPlaced, "GetPlacedType", placed, kAIArtTypePlaced, type, &ArtRecord::placedType);
}

AIErr GetPlaceOptions(AIArtHandle placed, AIPlaceMethod* method, AIPlaceAlignment* alignment,
                      AIBoolean* clip)
{
    SPErr err;
    ArtRecord* record = artOfType(kPlaced, "GetPlaceOptions", placed, kAIArtTypePlaced, err);
    if (record == nullptr)
        return err;
    // All three outputs are required; when any is null, none of them is written.
    if (method == nullptr || alignment == nullptr || clip == nullptr)
        return kBadParameterErr;
    *method = record->placeMethod;
    *alignment = record->placeAlignment;
    *clip = record->placeClip ? 1 : 0;
    return kNoErr;
}

AIErr SetPlaceOptions(AIArtHandle placed, AIPlaceMethod method, AIPlaceAlignment alignment,
                      AIBoolean clip)
{
    SPErr err;
    ArtRecord* record = artOfType(kPlaced, "SetPlaceOptions", placed, kAIArtTypePlaced, err);
    if (record == nullptr)
        return err;
    // Method must be 0 to 4 and alignment 0 to 8. For example, method 5 is refused with nothing
    // stored, while any non-zero clip is kept as true.
    if (method < 0 || method > 4 || alignment < 0 || alignment > 8)
        return kBadParameterErr;
    record->placeMethod = method;
    record->placeAlignment = alignment;
    record->placeClip = clip != 0;
    record->modified = true;
    return kNoErr;
}

// ---- raster art

const char* const kRaster = kAIRasterSuite;

AIErr GetRasterInfo(AIArtHandle raster, AIRasterRecord* info)
{
    // The whole raster record is copied in one assignment, in both directions.
    return read(kRaster, "GetRasterInfo", raster, kAIArtTypeRaster, info, &ArtRecord::raster);
}

AIErr SetRasterInfo(AIArtHandle raster, const AIRasterRecord* info)
{
    return write(kRaster, "SetRasterInfo", raster, kAIArtTypeRaster, info, &ArtRecord::raster);
}

AIErr GetRasterFilePath(AIArtHandle raster, ai::FilePath& file)
{
    return readFile(kRaster, "GetRasterFilePath", raster, kAIArtTypeRaster, file);
}

AIErr SetRasterFilePath(AIArtHandle raster, const ai::FilePath& file)
{
    return writeFile(kRaster, "SetRasterFilePath", raster, kAIArtTypeRaster, file);
}

AIErr GetRasterMatrix(AIArtHandle raster, AIRealMatrix* matrix)
{
    return read(kRaster, "GetRasterMatrix", raster, kAIArtTypeRaster, matrix,
                &ArtRecord::placement);
}

AIErr SetRasterMatrix(AIArtHandle raster, const AIRealMatrix* matrix)
{
    return write(kRaster, "SetRasterMatrix", raster, kAIArtTypeRaster, matrix,
                 &ArtRecord::placement);
}

AIErr GetRasterBoundingBox(AIArtHandle raster, AIRealRect* bounds)
{
    return read(kRaster, "GetRasterBoundingBox", raster, kAIArtTypeRaster, bounds,
                &ArtRecord::placedBounds);
}

AIErr SetRasterBoundingBox(AIArtHandle raster, const AIRealRect* bounds)
{
    return write(kRaster, "SetRasterBoundingBox", raster, kAIArtTypeRaster, bounds,
                 &ArtRecord::placedBounds);
}

AIErr GetOverprint(AIArtHandle raster, AIBoolean* overprint)
{
    return read(kRaster, "GetOverprint", raster, kAIArtTypeRaster, overprint,
                &ArtRecord::overprint);
}

AIErr SetOverprint(AIArtHandle raster, AIBoolean overprint)
{
    // The flag is turned into a bool local first, because write copies from a pointer of the
    // member's type; an overprint of 2 is stored as true and read back as 1.
    const bool value = overprint != 0;
    return write(kRaster, "SetOverprint", raster, kAIArtTypeRaster, &value, &ArtRecord::overprint);
}

AIErr IsColorized(AIArtHandle raster, AIBoolean* colorized, AIBoolean* additive)
{
    SPErr err;
    ArtRecord* record = artOfType(kRaster, "IsColorized", raster, kAIArtTypeRaster, err);
    if (record == nullptr)
        return err;
    // Both outputs are required; a null one leaves the other unwritten.
    if (colorized == nullptr || additive == nullptr)
        return kBadParameterErr;
    *colorized = record->colorized ? 1 : 0;
    *additive = record->additiveColorization ? 1 : 0;
    return kNoErr;
}

AIErr ClearColorization(AIArtHandle raster)
{
    SPErr err;
    ArtRecord* record = artOfType(kRaster, "ClearColorization", raster, kAIArtTypeRaster, err);
    if (record == nullptr)
        return err;
    // Both colorization flags are cleared and the art marked modified, even when it was not
    // colorized.
    record->colorized = false;
    record->additiveColorization = false;
    record->modified = true;
    return kNoErr;
}

// ---- mesh art

const char* const kMesh = kAIMeshSuite;

AIErr InitCartesian(AIArtHandle mesh, int32_t i, int32_t j)
{
    SPErr err;
    ArtRecord* record = artOfType(kMesh, "InitCartesian", mesh, kAIArtTypeMesh, err);
    if (record == nullptr)
        return err;
    // For example, InitCartesian(mesh, 3, 2) stores 3 columns and 2 rows; a zero or negative count
    // on either axis is refused with the mesh unchanged.
    if (i < 1 || j < 1)
        return kBadParameterErr;
    record->meshKind = kAICartesianMesh;
    record->meshColumns = i;
    record->meshRows = j;
    record->modified = true;
    return kNoErr;
}

AIErr GetKind(AIArtHandle mesh, AIMeshKind* kind)
{
    return read(kMesh, "GetKind", mesh, kAIArtTypeMesh, kind, &ArtRecord::meshKind);
}

AIErr GetSize(AIArtHandle mesh, int32_t* i, int32_t* j)
{
    SPErr err;
    ArtRecord* record = artOfType(kMesh, "GetSize", mesh, kAIArtTypeMesh, err);
    if (record == nullptr)
        return err;
    // A mesh whose kind is not kAICartesianMesh is refused, so only a size set through
    // InitCartesian is ever reported.
    if (i == nullptr || j == nullptr || record->meshKind != kAICartesianMesh)
        return kBadParameterErr;
    *i = record->meshColumns;
    *j = record->meshRows;
    return kNoErr;
}

// ---- masks

const char* const kMask = kAIMaskSuite;

// The live mask a reference names in any open document.
MaskRecord* maskOf(const char* function, AIMaskRef mask, SPErr& err)
{
    Host* host = enter(kMask, function, err);
    if (host == nullptr)
        return nullptr;
    // Documents are searched in order and the first match wins; a reference found in none gives
    // kBadParameterErr.
    for (size_t i = 0; i < host->documents().size(); ++i)
        if (MaskRecord* found = host->documents().at(i)->findMask(mask))
            return found;
    err = kBadParameterErr;
    return nullptr;
}

AIErr GetMask(AIArtHandle object, AIMaskRef* mask)
{
    SPErr err;
    ArtRecord* record = artOf(kMask, "GetMask", object, err);
    if (record == nullptr)
        return err;
    if (mask == nullptr)
        return kBadParameterErr;
    *mask = nullptr;
    // Art without a mask reports a null reference with kNoErr. Art with one hands out a reference
    // that counts toward references, which the caller is to give back through Release.
    if (record->mask != nullptr)
    {
        ++record->mask->references;
        *mask = record->mask->handle();
    }
    return kNoErr;
}

int32_t AddRef(AIMaskRef mask)
{
    SPErr err;
    MaskRecord* record = maskOf("AddRef", mask, err);
    // The new count is returned; an unknown reference gives 0 and changes nothing.
    return record != nullptr ? ++record->references : 0;
}

int32_t Release(AIMaskRef mask)
{
    SPErr err;
    MaskRecord* record = maskOf("Release", mask, err);
    if (record == nullptr)
        return 0;
    // The count never drops below zero: a Release at zero is tallied in overReleases instead. For
    // example, starting at 1, the first Release returns 0 and the second returns 0 with
    // overReleases at 1.
    if (record->references == 0)
    {
        ++record->overReleases;
        return 0;
    }
    return --record->references;
}

AIErr CreateMask(AIArtHandle object)
{
    SPErr err;
    ArtRecord* record = artOf(kMask, "CreateMask", object, err);
    if (record == nullptr)
        return err;
    // A second mask on the same art is refused; the mask is made in the art's own document.
    if (record->mask != nullptr)
        return kBadParameterErr;
    record->document->addMask(record);
    return kNoErr;
}

AIErr DeleteMask(AIArtHandle object)
{
    SPErr err;
    ArtRecord* record = artOf(kMask, "DeleteMask", object, err);
    if (record == nullptr)
        return err;
    // Deleting from art without a mask is refused instead of ignored.
    if (record->mask == nullptr)
        return kBadParameterErr;
    record->document->deleteMask(record);
    return kNoErr;
}

template <bool MaskRecord::*Flag> AIBoolean getFlag(const char* function, AIMaskRef mask)
{
    SPErr err;
    MaskRecord* record = maskOf(function, mask, err);
    // An unknown reference reads as 0, the same as a flag that is false.
    return record != nullptr && record->*Flag ? 1 : 0;
}

template <bool MaskRecord::*Flag>
AIErr setFlag(const char* function, AIMaskRef mask, AIBoolean value)
{
    SPErr err;
    MaskRecord* record = maskOf(function, mask, err);
    if (record == nullptr)
        return err;
    // Any non-zero value sets the flag; an unknown reference answers the error maskOf set.
    record->*Flag = value != 0;
    return kNoErr;
}

AIBoolean GetLinked(AIMaskRef mask)
{
    return getFlag<&MaskRecord::linked>("GetLinked", mask);
}

AIErr SetLinked(AIMaskRef mask, AIBoolean linked)
{
    return setFlag<&MaskRecord::linked>("SetLinked", mask, linked);
}

AIBoolean GetDisabled(AIMaskRef mask)
{
    return getFlag<&MaskRecord::disabled>("GetDisabled", mask);
}

AIErr SetDisabled(AIMaskRef mask, AIBoolean disabled)
{
    return setFlag<&MaskRecord::disabled>("SetDisabled", mask, disabled);
}

AIBoolean GetInverted(AIMaskRef mask)
{
    return getFlag<&MaskRecord::inverted>("GetInverted", mask);
}

AIErr SetInverted(AIMaskRef mask, AIBoolean inverted)
{
    return setFlag<&MaskRecord::inverted>("SetInverted", mask, inverted);
}

AIBoolean GetClipping(AIMaskRef mask)
{
    return getFlag<&MaskRecord::clipping>("GetClipping", mask);
}

AIErr SetClipping(AIMaskRef mask, AIBoolean clipping)
{
    return setFlag<&MaskRecord::clipping>("SetClipping", mask, clipping);
}

AIErr Copy(AIArtHandle source, AIArtHandle destination)
{
    SPErr err;
    ArtRecord* from = artOf(kMask, "Copy", source, err);
    if (from == nullptr)
        return err;
    // The destination is looked up only in the source's document, so art of another document is
    // refused, as is a source without a mask or copying onto itself.
    ArtRecord* to = from->document->findArt(destination);
    if (to == nullptr || from->mask == nullptr || to == from)
        return kBadParameterErr;
    to->document->copyMask(from->mask, to);
    return kNoErr;
}

AIArtHandle GetArt(AIMaskRef mask)
{
    SPErr err;
    MaskRecord* record = maskOf("GetArt", mask, err);
    // Gives null for an unknown reference or a mask with no art; the reference count is not
    // touched.
    return record != nullptr && record->art != nullptr ? record->art->handle() : nullptr;
}

} // namespace

// The functions are listed in the order of the suite struct's fields, because aggregate
// initialisation assigns them by position.
const AIPlacedSuite gPlacedSuite = {GetPlacedFilePath,
                                    SetPlacedFilePath,
                                    GetPlacedMatrix,
                                    SetPlacedMatrix,
                                    GetPlacedBoundingBox,
                                    SetPlacedBoundingBox,
                                    ExecPlaceRequest,
                                    GetPlacedType,
                                    GetPlaceOptions,
                                    SetPlaceOptions};

const AIRasterSuite gRasterSuite = {GetRasterInfo,
                                    SetRasterInfo,
                                    GetRasterFilePath,
                                    SetRasterFilePath,
                                    GetRasterMatrix,
                                    SetRasterMatrix,
                                    GetRasterBoundingBox,
                                    SetRasterBoundingBox,
                                    GetOverprint,
                                    SetOverprint,
                                    IsColorized,
                                    ClearColorization};

const AIMeshSuite gMeshSuite = {InitCartesian, GetKind, GetSize};

const AIMaskSuite gMaskSuite = {GetMask,     AddRef,      Release,     CreateMask,  DeleteMask,
                                GetLinked,   SetLinked,   GetDisabled, SetDisabled, GetInverted,
                                SetInverted, GetClipping, SetClipping, Copy,        GetArt};

} // namespace host
} // namespace orv
