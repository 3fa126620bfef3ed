/*
 * Implements the gradient handle over the host-side gradient wrapper. Every handle points at one
 * counted record: copies retain it, and assignment and destruction go through the shared-record
 * helpers. The private constructor binds a host object to a new record or joins the record the
 * registry already holds for its handle. Each query first goes through _impl(), so an empty handle
 * answers with a failure value and never reaches the host. Stops cross the boundary through
 * publicStop and the host stop constructor, and their numbers are clamped on the public side.
 */
#include "core/paint/Gradient.h"

#include "aip/paint/Gradient.h"
#include "core/plugin/SharedRecord.h"
#include "utils/Numeric.h"

namespace orv
{
namespace core
{

using HostGradient = orv::aip::Gradient;
using GradientRecord = SharedRecord<__IntGradientData, &Globals::gradientRegistry>;

namespace
{
// Holds a stop number to the unit range through utils::checkRange; the Stop constructor applies it
// to the mid-point, the ramp point and the opacity.
double unit(double value)
{
    return utils::checkRange(value, 0.0, 1.0);
}
} // namespace

aip::Gradient* __accessImpl(const Gradient& gradient)
{
    return gradient._impl();
}

Gradient __accessCtor(aip::Gradient*& gradient)
{
    return Gradient(gradient);
}

// A new record counts its one creating handle and holds no host gradient and no handle, which is
// what an empty handle looks like.
__IntGradientData::__IntGradientData() : refCount(1), handle(nullptr), impl(nullptr) {}

__IntGradientData::~__IntGradientData()
{
    delete impl;
}

Gradient::Stop::Stop() : midPoint(0), rampPoint(0), color(), opacity(1) {}

Gradient::Stop::Stop(double mid, double ramp, const ArtColor& c, double o)
    : midPoint(unit(mid)), rampPoint(unit(ramp)), color(c), opacity(unit(o))
{
}

Gradient::Stop::Stop(const Stop& other) = default;
Gradient::Stop::~Stop() = default;
Gradient::Stop& Gradient::Stop::operator=(const Stop& other) = default;

Gradient::Gradient() : __data(new __IntGradientData()) {}

// Shares the other handle's record; a source without a record gives this handle a fresh empty
// record rather than a null pointer.
Gradient::Gradient(const Gradient& other)
    : __data(other.__data != nullptr ? other.__data : new __IntGradientData())
{
    // Only a shared record gains a reference, because the fresh one already starts at a count of
    // one.
    if (other.__data != nullptr)
        GradientRecord::retain(__data);
}

Gradient::Gradient(HostGradient*& gradient) : __data(new __IntGradientData())
{
    // Without globals, a host object or its gradient handle, the fresh record stays empty and the
    // caller keeps its object.
    if (globals() == nullptr || gradient == nullptr || gradient->gradientHandle() == nullptr)
        return;
    GradientRecord::bindOrJoin(__data, gradient, gradient->gradientHandle());
}

Gradient::~Gradient()
{
    // Gives up this handle's share of the record; the record's destructor deletes the host-side
    // object.
    GradientRecord::drop(__data);
}

std::unique_ptr<Gradient> Gradient::create()
{
    HostGradient* made = HostGradient::create();
    if (made == nullptr || made->gradientHandle() == nullptr)
    {
        // The host made no gradient: nothing to hold on to.
        delete made;
        return std::unique_ptr<Gradient>(new Gradient());
    }
    std::unique_ptr<Gradient> handle(new Gradient(made));
    if (handle->__data->impl != made)
        delete made; // the handle could not take it (no plug-in object)
    return handle;
}

HostGradient* Gradient::_impl() const
{
    return __data != nullptr ? __data->impl : nullptr;
}

Gradient& Gradient::operator=(const Gradient& other)
{
    GradientRecord::assign(__data, other.__data);
    return *this;
}

bool Gradient::dispose()
{
    // False for an empty handle or when the host refuses; in either case the record and the
    // registry are left as they were.
    if (_impl() == nullptr || !_impl()->dispose())
        return false;
    // The host may hand the gone gradient's handle out again for a new one: the record leaves
    // the registry now, so that a handle on the new one is not bound to this record.
    Globals* g = globals();
    if (g != nullptr && record::bound(__data->handle))
    {
        g->gradientRegistry.erase(__data->handle);
        __data->handle = nullptr;
    }
    return true;
}

AIGradientHandle Gradient::aiGradientHandle() const
{
    return _impl() != nullptr ? _impl()->gradientHandle() : nullptr;
}

bool Gradient::isEmpty() const
{
    return _impl() == nullptr;
}

bool Gradient::valid() const
{
    return _impl() != nullptr && _impl()->valid();
}

Gradient::Type Gradient::gradientType() const
{
    const int32_t type = _impl() != nullptr ? _impl()->gradientType() : 0;
    // Any host type other than 10 or 20 yields 0, and so does an empty handle, which reads as 0
    // before the check.
    return type == LinearType || type == RadialType ? static_cast<Type>(type)
                                                    : static_cast<Type>(0);
}

void Gradient::setGradientType(Type type)
{
    if (_impl() != nullptr && (type == LinearType || type == RadialType))
        _impl()->setGradientType(type);
}

bool Gradient::operator==(const Gradient& other) const
{
    // A handle without a record equals only another handle without one.
    if (__data == nullptr || other.__data == nullptr)
        return __data == nullptr && other.__data == nullptr;
    if (__data == other.__data)
        return true;
    // Two records without host objects are equal; a record with one and a record without one are
    // not.
    if (__data->impl == nullptr || other.__data->impl == nullptr)
        return __data->impl == nullptr && other.__data->impl == nullptr;
    // The records differ here but may stand for the same host gradient, so this record's host
    // handle is compared with the handle the other record was bound under.
    return __data->impl->gradientHandle() == other.__data->handle;
}

bool Gradient::operator!=(const Gradient& other) const
{
    return !(*this == other);
}

std::string Gradient::name() const
{
    return _impl() != nullptr ? _impl()->name() : std::string();
}

void Gradient::setName(const std::string& name)
{
    if (_impl() != nullptr)
        _impl()->setName(name);
}

int16_t Gradient::stopCount() const
{
    return _impl() != nullptr ? _impl()->stopCount() : 0;
}

namespace
{
// Rebuilds a public stop from a host stop; the Stop constructor clamps its numbers, so values the
// host reports outside 0 to 1 come back clamped.
Gradient::Stop publicStop(const HostGradient::Stop& stop)
{
    return Gradient::Stop(stop.midPoint, stop.rampPoint, __accessCtor(stop.color), stop.opacity);
}
} // namespace

std::unique_ptr<Gradient::Stop> Gradient::stopAtIndex(int16_t index) const
{
    HostGradient::Stop stop;
    // The local stop is read only when the host reports success; otherwise null tells the caller
    // that nothing was read.
    if (_impl() == nullptr || !_impl()->stopAtIndex(index, stop))
        return nullptr;
    return std::unique_ptr<Stop>(new Stop(publicStop(stop)));
}

bool Gradient::setStopAtIndex(int16_t index, const Stop& stop)
{
    // A stop whose colour has no host-side colour cannot be passed on, so it fails before the host
    // is asked.
    const aip::ArtColor* color = __accessImpl(stop.color);
    if (_impl() == nullptr || color == nullptr)
        return false;
    return _impl()->setStopAtIndex(
        index, HostGradient::Stop(stop.midPoint, stop.rampPoint, *color, stop.opacity));
}

bool Gradient::insertStopAtIndex(int16_t index, Stop& stop)
{
    HostGradient::Stop made;
    // The caller's stop is overwritten only when the host made a stop.
    if (_impl() == nullptr || !_impl()->insertStopAtIndex(index, made))
        return false;
    stop = publicStop(made);
    return true;
}

bool Gradient::removeStopAtIndex(int16_t index, Stop& stop)
{
    HostGradient::Stop removed;
    if (_impl() == nullptr || !_impl()->removeStopAtIndex(index, removed))
        return false;
    stop = publicStop(removed);
    return true;
}

bool Gradient::colorAtPosition(double position, ArtColor& color) const
{
    // Starts from the none colour; the caller's colour is written only when the host reports
    // success.
    aip::ArtColor found(kNoneColor);
    if (_impl() == nullptr || !_impl()->colorAtPosition(position, found))
        return false;
    color = __accessCtor(found);
    return true;
}

} // namespace core
} // namespace orv
