/*
 * Implements the artboard object over the host artboard suite. Reads go through a properties
 * record fetched under a short-lived ArtboardListHold. Writes fetch the record, change it in
 * __update and write it back at the same index. Geometry crosses to and from the host scaled by
 * Art::documentScale(): multiplied on the way out, divided on the way in.
 */
#include "aip/document/Artboard.h"

#include "aip/document/Art.h"
#include "aip/document/ArtboardListHold.h"
#include "aip/plugin/Runtime.h"
#include "aip/plugin/Suite.h"
#include "aip/plugin/Suites.h"

#include <memory>

namespace orv
{
namespace aip
{

namespace
{
const AIArtboardSuite* artboards()
{
    return __orvplugin_sAIArtboard;
}
} // namespace

// The flag is set even when the suite is missing; the methods test artboards() separately.
Artboard::Artboard(int32_t index) : __valid(false), __index(index)
{
    Suite::AcquireIfMissing(kAIArtboardSuite, kAIArtboardSuiteVersion, __orvplugin_sAIArtboard);
    Suite::AcquireIfMissing(kAIUnicodeStringSuite, kAIUnicodeStringSuiteVersion,
                            __orvplugin_sAIUnicodeString);
    __valid = true;
}

Artboard::Artboard(const Artboard& other) : __valid(other.__valid), __index(other.__index) {}

Artboard::~Artboard() {}

Artboard* Artboard::clone() const
{
    // The clone is built from the index alone, so its flag is set again even when this object was
    // disposed.
    return new Artboard(__index);
}

int32_t Artboard::artboardID() const
{
    return __index;
}

ai::ArtboardProperties* Artboard::properties() const
{
    // Always a new record. It is default-constructed without the suite, holds the host's defaults
    // while invalid, and holds the artboard's values otherwise; if the list cannot be fetched it
    // stays default-constructed.
    ai::ArtboardProperties* properties = new ai::ArtboardProperties();
    if (artboards() == nullptr)
        return properties;
    if (!__valid)
    {
        artboards()->InitProperties(*properties);
        return properties;
    }
    ArtboardListHold hold;
    if (hold.ok())
        artboards()->GetArtboardProperties(hold.list(), __index, *properties);
    return properties;
}

bool Artboard::dispose()
{
    ArtboardListHold hold;
    // hold.ok() is true only with the suite pointer filled, so Delete is reached only with a
    // suite. The flag is cleared only when the host deletes the artboard.
    if (!__valid || !hold.ok() || artboards()->Delete(hold.list(), __index) != kNoErr)
        return false;
    __valid = false;
    return true;
}

bool Artboard::sameAs(const Artboard* other) const
{
    // Only indexes are compared, so any two objects at the same index count as the same, disposed
    // or not.
    return other != nullptr && other->artboardID() == __index;
}

ArtboardRect Artboard::bounds() const
{
    if (!__valid || artboards() == nullptr)
        return ArtboardRect();
    // properties() takes its own list hold and the unique_ptr deletes the record. GetPosition's
    // error is not checked, which leaves zeros.
    std::unique_ptr<ai::ArtboardProperties> properties(this->properties());
    AIRealRect position = {0, 0, 0, 0};
    artboards()->GetPosition(*properties, position);
    // With a scale of 2, a host left edge of 10 becomes 20.
    const double s = Art::documentScale();
    return ArtboardRect(
        AIRealRect{position.left * s, position.top * s, position.right * s, position.bottom * s});
}

template <class Change> void Artboard::__update(Change change)
{
    if (!__valid || artboards() == nullptr)
        return;
    // A fetched record is the artboard's values; the change reaches the document only when the
    // record is written back into the list.
    ArtboardListHold hold;
    ai::ArtboardProperties properties;
    if (!hold.ok() ||
        artboards()->GetArtboardProperties(hold.list(), __index, properties) != kNoErr)
        return;
    change(properties);
    // Update's result is not checked, and the change is dropped silently when the record cannot be
    // fetched.
    artboards()->Update(hold.list(), __index, properties);
}

void Artboard::setBounds(const ArtboardRect& bounds)
{
    const double s = Art::documentScale();
    ArtboardRect scaled(bounds);
    // The inverse of bounds(): with a scale of 2, an origin x of 20 is handed to the host as 10.
    scaled.origin = ArtboardPoint(bounds.origin.x / s, bounds.origin.y / s);
    scaled.size.width = bounds.size.width / s;
    scaled.size.height = bounds.size.height / s;
    const AIRealRect position = scaled.toAIRealRect();
    __update([&position](ai::ArtboardProperties& p) { artboards()->SetPosition(p, position); });
}

ArtboardPoint Artboard::rulerOrigin() const
{
    if (!__valid || artboards() == nullptr)
        return ArtboardPoint();
    std::unique_ptr<ai::ArtboardProperties> properties(this->properties());
    AIRealPoint origin = {0, 0};
    artboards()->GetRulerOrigin(*properties, origin);
    const double s = Art::documentScale();
    return ArtboardPoint(origin.h * s, origin.v * s);
}

void Artboard::setRulerOrigin(const ArtboardPoint& origin)
{
    const double s = Art::documentScale();
    // Divided like setBounds, with the vertical coordinate passed as given.
    const AIRealPoint host = {origin.x / s, origin.y / s};
    __update([&host](ai::ArtboardProperties& p) { artboards()->SetRulerOrigin(p, host); });
}

std::string Artboard::name() const
{
    if (!__valid || artboards() == nullptr)
        return std::string();
    std::unique_ptr<ai::ArtboardProperties> properties(this->properties());
    ai::UnicodeString name;
    artboards()->GetName(*properties, name);
    return uStringToStdString(name);
}

void Artboard::setName(const std::string& name)
{
    const ai::UnicodeString text = stdStringToUString(name);
    __update([&text](ai::ArtboardProperties& p) { artboards()->SetName(p, text); });
}

bool Artboard::active() const
{
    if (!__valid)
        return false;
    ArtboardListHold hold;
    // Starting at -1 keeps an unset value from matching index 0; hold.ok() also implies the suite
    // is present.
    ai::ArtboardID active = -1;
    return hold.ok() && artboards()->GetActive(hold.list(), active) == kNoErr &&
           active == __index;
}

} // namespace aip
} // namespace orv
