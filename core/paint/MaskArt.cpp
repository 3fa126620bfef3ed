/*
 * Implements the mask facet by resolving the art handle through the shared record and calling the
 * host's mask suite, which the constructor acquires if it is not yet present. HeldMask fetches the
 * mask once for each call and releases it when it leaves scope, so no mask reference outlives a
 * call. The flag helpers wrap one HeldMask around a single read or write made through a suite
 * function pointer. When the suite or the art is missing, HeldMask holds no mask, so the readers
 * give false or null and the setters do nothing.
 */
#include "core/paint/MaskArt.h"

#include "aip/plugin/Suite.h"
#include "aip/plugin/Suites.h"
#include "core/document/Art.h"
#include "core/paint/ArtFacetSupport.h"

namespace orv
{
namespace core
{

namespace
{

const AIMaskSuite* suite()
{
    return __orvplugin_sAIMask;
}

// The art's mask for the length of one call: given back when it goes.
class HeldMask
{
public:
    // Asks for the mask only when there is art and a mask suite; __reported records whether
    // GetMask returned no error, whether or not a mask came back.
    explicit HeldMask(const void* record) : __mask(nullptr), __reported(false)
    {
        AIArtHandle art = facetArtHandle(record);
        if (art != nullptr && suite() != nullptr)
            __reported = suite()->GetMask(art, &__mask) == kNoErr;
    }
    ~HeldMask()
    {
        // Only a mask that was actually received is released.
        if (__mask != nullptr)
            suite()->Release(__mask);
    }

    // Whether the host answered at all.
    bool reported() const { return __reported; }
    AIMaskRef get() const { return __mask; }

private:
    HeldMask(const HeldMask&) = delete;
    HeldMask& operator=(const HeldMask&) = delete;

    AIMaskRef __mask;
    bool __reported;
};

// Reads one flag through the given suite getter; when there is no mask, the flag reads as false.
bool flag(const void* record, AIBoolean (*read)(AIMaskRef))
{
    HeldMask mask(record);
    return mask.get() != nullptr && read(mask.get()) != 0;
}

// Writes one flag through the given suite setter, and drops the host's error code.
void setFlag(const void* record, AIErr (*write)(AIMaskRef, AIBoolean), bool value)
{
    HeldMask mask(record);
    if (mask.get() != nullptr)
        write(mask.get(), value ? 1 : 0);
}

} // namespace

MaskArt::MaskArt(void* record) : __record(record)
{
    orv::aip::Suite::AcquireIfMissing(kAIMaskSuite, kAIMaskSuiteVersion, __orvplugin_sAIMask);
}

MaskArt::~MaskArt() {}

bool MaskArt::exists() const
{
    return HeldMask(__record).get() != nullptr;
}

bool MaskArt::create()
{
    AIArtHandle art = facetArtHandle(__record);
    if (art == nullptr || suite() == nullptr)
        return false;
    // Checked first, so an existing mask is kept and the call reports success without asking the
    // host to make another.
    if (exists())
        return true;
    return suite()->CreateMask(art) == kNoErr;
}

bool MaskArt::dispose()
{
    AIArtHandle art = facetArtHandle(__record);
    if (art == nullptr || suite() == nullptr)
        return false;
    {
        // A host that cannot say whether there is a mask has not removed one.
        HeldMask mask(__record);
        if (!mask.reported())
            return false;
        if (mask.get() == nullptr)
            return true;
    }
    // The inner scope has already released the held mask by the time DeleteMask runs.
    return suite()->DeleteMask(art) == kNoErr;
}

bool MaskArt::linked() const
{
    return suite() != nullptr && flag(__record, suite()->GetLinked);
}

bool MaskArt::inverted() const
{
    return suite() != nullptr && flag(__record, suite()->GetInverted);
}

bool MaskArt::clipped() const
{
    return suite() != nullptr && flag(__record, suite()->GetClipping);
}

bool MaskArt::enabled() const
{
    HeldMask mask(__record);
    // Enabled is the negation of the host's disabled flag; no mask reads as not enabled.
    return mask.get() != nullptr && suite()->GetDisabled(mask.get()) == 0;
}

void MaskArt::setLinked(bool linked)
{
    if (suite() != nullptr)
        setFlag(__record, suite()->SetLinked, linked);
}

void MaskArt::setInverted(bool inverted)
{
    if (suite() != nullptr)
        setFlag(__record, suite()->SetInverted, inverted);
}

void MaskArt::setClipped(bool clipped)
{
    if (suite() != nullptr)
        setFlag(__record, suite()->SetClipping, clipped);
}

void MaskArt::setEnabled(bool enabled)
{
    // The host stores a disabled flag, so the value is negated before it is written.
    if (suite() != nullptr)
        setFlag(__record, suite()->SetDisabled, !enabled);
}

bool MaskArt::copy(const Art& target)
{
    AIArtHandle art = facetArtHandle(__record);
    AIArtHandle to = target.aiArtHandle();
    // Needs both art handles and the suite, and fails for an empty target even when that target
    // still yields a handle.
    return art != nullptr && to != nullptr && suite() != nullptr && !target.isEmpty() &&
           suite()->Copy(art, to) == kNoErr;
}

std::unique_ptr<Art> MaskArt::maskArt() const
{
    HeldMask mask(__record);
    // The mask's art is read while the mask is still held, and the mask is released only when this
    // call returns.
    AIArtHandle art = mask.get() != nullptr ? suite()->GetArt(mask.get()) : nullptr;
    return art != nullptr ? std::unique_ptr<Art>(new Art(art)) : nullptr;
}

} // namespace core
} // namespace orv
