/*
 * Implements the public Bezier value by forwarding each call to a host-side segment it owns
 * through a unique_ptr. Public points, angles and rectangles are translated to and from host-side
 * values with the __accessImpl and __accessCtor pairs. Constructors and copy-assignment deep-copy
 * the host segment, so two public values never share one. Segments the host hands back as new
 * objects, from divide and section, are either taken over or copied into fresh public values.
 */
#include "core/paint/Bezier.h"

#include "aip/paint/Bezier.h"
#include "aip/values/PathSegPoint.h"

namespace orv
{
namespace core
{

namespace
{
// Dereferences the host-side point behind a public one without copying it; each caller passes the
// reference straight into a host call within the same expression.
const aip::ArtboardPoint& host(const ArtboardPoint& point)
{
    return *__accessImpl(point);
}
} // namespace

aip::Bezier* __accessImpl(const Bezier& bezier)
{
    return bezier.__impl.get();
}

Bezier __accessCtor(const aip::Bezier& impl)
{
    return Bezier(impl);
}

Bezier::Bezier() : __impl(new aip::Bezier()) {}

Bezier::Bezier(const ArtboardSegPoint& a, const ArtboardSegPoint& b)
    : __impl(new aip::Bezier(*__accessImpl(a), *__accessImpl(b)))
{
}

Bezier::Bezier(const ArtboardPoint& p0, const ArtboardPoint& p1, const ArtboardPoint& p2,
               const ArtboardPoint& p3)
    : __impl(new aip::Bezier(host(p0), host(p1), host(p2), host(p3)))
{
}

Bezier::Bezier(const Bezier& other) : __impl(new aip::Bezier(*other.__impl)) {}

Bezier::Bezier(const aip::Bezier& other) : __impl(new aip::Bezier(other)) {}

Bezier::~Bezier() = default;

Bezier& Bezier::operator=(const Bezier& other)
{
    // Copies the other's segment into this value's existing host object rather than replacing the
    // pointer.
    if (this != &other)
        *__impl = *other.__impl;
    return *this;
}

ArtboardPoint Bezier::startPoint() const
{
    return __accessCtor(__impl->startPoint());
}

ArtboardPoint Bezier::startOutPoint() const
{
    return __accessCtor(__impl->startOutPoint());
}

ArtboardPoint Bezier::endInPoint() const
{
    return __accessCtor(__impl->endInPoint());
}

ArtboardPoint Bezier::endPoint() const
{
    return __accessCtor(__impl->endPoint());
}

Bezier::AdjustmentResult Bezier::adjustThruPoint(const ArtboardPoint& point, double t)
{
    return static_cast<AdjustmentResult>(__impl->adjustThruPoint(host(point), t));
}

void Bezier::divide(double t, Bezier& first, Bezier& second) const
{
    aip::Bezier *a = nullptr, *b = nullptr;
    // The host allocates both halves and hands them over through a and b.
    __impl->divide(t, a, b);
    // reset takes ownership of each half and frees the segment that first and second held before.
    first.__impl.reset(a);
    second.__impl.reset(b);
}

Bezier Bezier::section(double t1, double t2) const
{
    // The host returns a newly allocated piece; the unique_ptr frees it once the returned value
    // has made its own copy.
    std::unique_ptr<aip::Bezier> piece(__impl->section(t1, t2));
    return Bezier(*piece);
}

ArtboardPoint Bezier::evaluate(double t) const
{
    return __accessCtor(__impl->evaluate(t));
}

double Bezier::length() const
{
    return __impl->length();
}

double Bezier::sublength(double t1, double t2) const
{
    return __impl->sublength(t1, t2);
}

double Bezier::tAtLength(double length) const
{
    return __impl->tAtLength(length);
}

void Bezier::setPoints(const ArtboardPoint& p0, const ArtboardPoint& p1, const ArtboardPoint& p2,
                       const ArtboardPoint& p3)
{
    __impl->setPoints(host(p0), host(p1), host(p2), host(p3));
}

Angle Bezier::tangentAngle(double t) const
{
    return __accessCtor(__impl->tangentAngle(t));
}

Angle Bezier::normalAngle(double t) const
{
    return __accessCtor(__impl->normalAngle(t));
}

bool Bezier::radius(double t, double& radius) const
{
    return __impl->radius(t, radius);
}

bool Bezier::center(double t, ArtboardPoint& center) const
{
    aip::ArtboardPoint found;
    const bool result = __impl->center(t, found);
    // center is assigned whatever the host left in found, whether result is true or false.
    center = __accessCtor(found);
    return result;
}

bool Bezier::radiusAndCenter(double t, double& radius, ArtboardPoint& center) const
{
    aip::ArtboardPoint found;
    const bool result = __impl->radiusAndCenter(t, radius, found);
    center = __accessCtor(found);
    return result;
}

bool Bezier::curved() const
{
    return __impl->curved();
}

bool Bezier::isCircularArc() const
{
    return __impl->isCircularArc();
}

ArtboardRect Bezier::bounds() const
{
    return __accessCtor(__impl->bounds());
}

bool Bezier::operator==(const Bezier& other) const
{
    return __impl->sameAs(other.__impl.get());
}

bool Bezier::operator!=(const Bezier& other) const
{
    return !(*this == other);
}

Bezier::AdjustmentResult operator|(Bezier::AdjustmentResult a, Bezier::AdjustmentResult b)
{
    // The enumerators are OR-ed as int32_t and the result is cast back, so combined flags such as
    // 1 | 8 = 9 are kept even though no enumerator names them.
    return static_cast<Bezier::AdjustmentResult>(static_cast<int32_t>(a) | static_cast<int32_t>(b));
}

Bezier::AdjustmentResult& operator|=(Bezier::AdjustmentResult& a, Bezier::AdjustmentResult b)
{
    return a = a | b;
}

} // namespace core
} // namespace orv
