// The opacity-mask facet of an art handle (Art::mask()): whether the art has a mask, making
// and removing it, its flags, copying it to other art and the mask's own art. Each call asks
// the host for the mask afresh and gives it back before returning. Without host art every
// operation gives false or null and asks the host nothing.
#pragma once

#include <memory>

namespace orv
{
namespace core
{

class Art;

class MaskArt
{
public:
    // record: the art's shared record (an __IntArtData).
    explicit MaskArt(void* record);
    ~MaskArt();

    bool exists() const;
    // True when the art has a mask afterwards (one it had already counts).
    bool create();
    // True when the art has no mask afterwards (none to begin with counts); false when the
    // host cannot say whether it has one.
    bool dispose();
    bool linked() const;
    bool inverted() const;
    bool clipped() const;
    bool enabled() const;
    // Each changes nothing when the art has no mask.
    void setLinked(bool linked);
    void setInverted(bool inverted);
    void setClipped(bool clipped);
    void setEnabled(bool enabled);
    // Gives the target a copy of this art's mask.
    bool copy(const Art& target);
    // A new handle on the mask's art; null without a mask.
    std::unique_ptr<Art> maskArt() const;

private:
    MaskArt(const MaskArt&) = delete;
    MaskArt& operator=(const MaskArt&) = delete;

    void* __record;
};

} // namespace core
} // namespace orv
