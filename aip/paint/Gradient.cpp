/*
 * Wraps a host gradient handle together with a usable flag. Every operation first checks the flag
 * and the suite pointer, and answers 0, "", false or nothing when either fails. Copies share the
 * same host gradient: dispose deletes it and clears the flag only on the object disposed. Stop
 * positions are 0..1 here and percent on the host, and they are converted both ways; opacity is
 * 0..1 on both sides.
 */
#include "aip/paint/Gradient.h"

#include "aip/plugin/Runtime.h"
#include "aip/plugin/Suite.h"
#include "aip/plugin/Suites.h"
#include "utils/Numeric.h"

#include <cstring>

namespace orv
{
namespace aip
{

namespace
{

const AIGradientSuite* gradients()
{
    return __orvplugin_sAIGradient;
}

// Clamps into 0..1. Used for positions, opacity and the lookup position.
double unit(double value)
{
    return utils::checkRange(value, 0.0, 1.0);
}

} // namespace

// A stop at position 0 with no paint and full opacity.
Gradient::Stop::Stop() : midPoint(0), rampPoint(0), color(ArtColor::none()), opacity(1) {}

// Positions and opacity are clamped; the colour is kept as given.
Gradient::Stop::Stop(double mid, double ramp, const ArtColor& c, double o)
    : midPoint(unit(mid)), rampPoint(unit(ramp)), color(c), opacity(unit(o))
{
}

Gradient::Stop::Stop(const Stop& other) = default;
Gradient::Stop::~Stop() = default;
Gradient::Stop& Gradient::Stop::operator=(const Stop& other) = default;

// Also acquires the Unicode string suite for the name conversions. The flag starts true, so each
// constructor decides what it ends as.
void Gradient::__constructCommon()
{
    Suite::AcquireIfMissing(kAIGradientSuite, kAIGradientSuiteVersion, __orvplugin_sAIGradient);
    Suite::AcquireIfMissing(kAIUnicodeStringSuite, kAIUnicodeStringSuiteVersion,
                            __orvplugin_sAIUnicodeString);
    __gradient = nullptr;
    __usable = true;
}

// Usable only when the host makes a gradient and hands back a non-null handle.
Gradient::Gradient()
{
    __constructCommon();
    __usable = gradients() != nullptr && gradients()->NewGradient(&__gradient) == kNoErr &&
               __gradient != nullptr;
}

// Wraps the handle without asking the host; valid() is the check.
Gradient::Gradient(AIGradientHandle gradient)
{
    __constructCommon();
    __gradient = gradient;
}

// __constructCommon runs first so that the suites are acquired, then the handle and flag are
// shared.
Gradient::Gradient(const Gradient& other)
{
    __constructCommon();
    *this = other;
}

Gradient& Gradient::operator=(const Gradient& other)
{
    __usable = other.__usable;
    __gradient = other.__gradient;
    return *this;
}

Gradient::~Gradient() = default;

Gradient* Gradient::create()
{
    return new Gradient();
}

AIGradientHandle Gradient::gradientHandle() const
{
    return __gradient;
}

// A new wrapper on the same host gradient, not a copy of the gradient in the host.
Gradient* Gradient::clone() const
{
    return new Gradient(*this);
}

// On success the flag is cleared, so every later call on this object does nothing.
bool Gradient::dispose()
{
    if (!__usable || gradients() == nullptr || gradients()->DeleteGradient(__gradient) != kNoErr)
        return false;
    __usable = false;
    return true;
}

// Stores the host's answer in the flag, so a failed validation disables every later call.
bool Gradient::valid() const
{
    if (!__usable || gradients() == nullptr)
        return false;
    __usable = gradients()->ValidateGradient(__gradient) != 0;
    return __usable;
}

// The host's linear and radial types answer 10 and 20; any other type, or a failed call, answers
// 0.
int32_t Gradient::gradientType() const
{
    int16_t type = -1;
    if (!__usable || gradients() == nullptr ||
        gradients()->GetGradientType(__gradient, &type) != kNoErr)
        return 0;
    return type == kLinearGradient ? 10 : type == kRadialGradient ? 20 : 0;
}

// Only 10 and 20 are accepted; any other value is ignored.
void Gradient::setGradientType(int32_t type)
{
    if (!__usable || gradients() == nullptr || (type != 10 && type != 20))
        return;
    gradients()->SetGradientType(__gradient, type == 10 ? kLinearGradient : kRadialGradient);
}

std::string Gradient::name() const
{
    ai::UnicodeString name;
    if (!__usable || gradients() == nullptr ||
        gradients()->GetGradientName(__gradient, name) != kNoErr)
        return std::string();
    return uStringToStdString(name);
}

void Gradient::setName(const std::string& name)
{
    if (__usable && gradients() != nullptr)
        gradients()->SetGradientName(__gradient, stdStringToUString(name));
}

int16_t Gradient::stopCount() const
{
    int16_t count = 0;
    if (!__usable || gradients() == nullptr ||
        gradients()->GetGradientStopCount(__gradient, &count) != kNoErr)
        return 0;
    return count;
}

// The host keeps positions in percent, so a midPoint of 50 becomes 0.5.
void Gradient::__readStop(const AIGradientStop& record, Stop& stop)
{
    stop.midPoint = unit(record.midPoint / 100);
    stop.rampPoint = unit(record.rampPoint / 100);
    stop.color = ArtColor(record.color);
    stop.opacity = unit(record.opacity);
}

bool Gradient::stopAtIndex(int16_t index, Stop& stop) const
{
    if (!__usable || gradients() == nullptr || index < 0 || index >= stopCount())
        return false;
    AIGradientStop record;
    std::memset(&record, 0, sizeof(record));
    if (gradients()->GetNthGradientStop(__gradient, index, &record) != kNoErr)
        return false;
    __readStop(record, stop);
    return true;
}

bool Gradient::setStopAtIndex(int16_t index, const Stop& stop)
{
    if (!__usable || gradients() == nullptr || index < 0 || index >= stopCount())
        return false;
    AIGradientStop record;
    std::memset(&record, 0, sizeof(record));
    // Back to percent, clamped: 0.25 becomes 25.
    record.midPoint = utils::checkRange(stop.midPoint * 100, 0.0, 100.0);
    record.rampPoint = utils::checkRange(stop.rampPoint * 100, 0.0, 100.0);
    record.color = stop.color.toAIColor();
    record.opacity = unit(stop.opacity);
    return gradients()->SetNthGradientStop(__gradient, index, &record) == kNoErr;
}

// index may equal the count, which appends. The host fills the new stop's record and it is read
// back, so stop is an output here, not an input.
bool Gradient::insertStopAtIndex(int16_t index, Stop& stop)
{
    if (!__usable || gradients() == nullptr || index < 0 || index > stopCount())
        return false;
    AIGradientStop record;
    std::memset(&record, 0, sizeof(record));
    if (gradients()->InsertGradientStop(__gradient, index, &record) != kNoErr)
        return false;
    __readStop(record, stop);
    return true;
}

// The removed stop's values are handed back in stop.
bool Gradient::removeStopAtIndex(int16_t index, Stop& stop)
{
    if (!__usable || gradients() == nullptr || index < 0 || index >= stopCount())
        return false;
    AIGradientStop record;
    std::memset(&record, 0, sizeof(record));
    if (gradients()->DeleteGradientStop(__gradient, index, &record) != kNoErr)
        return false;
    __readStop(record, stop);
    return true;
}

// The position goes to the host in percent. The colour is replaced only when the host succeeds.
bool Gradient::colorAtPosition(double position, ArtColor& color) const
{
    if (!__usable || gradients() == nullptr)
        return false;
    AIColor record;
    std::memset(&record, 0, sizeof(record));
    record.kind = kNoneColor;
    if (gradients()->GetGradientColorAt(__gradient, unit(position) * 100, &record) != kNoErr)
        return false;
    color = ArtColor(record);
    return true;
}

} // namespace aip
} // namespace orv
