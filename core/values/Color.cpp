/*
 * Implements the public colour over an owned raw pointer to a host colour. Every constructor
 * builds the host colour first and copies its components into r, g, b and a with __takeImpl.
 * Lighten and darken run the round trip: they push the fields in with __syncImpl, let the host
 * colour change them and pull the results back. __accessImpl syncs the same way before handing the
 * host colour out, so direct edits to the fields are not lost. Assignment copies only the fields.
 */
#include "core/values/Color.h"

#include "aip/values/Color.h"
#include "utils/Numeric.h"

namespace orv
{
namespace core
{

Color::Color() : __impl(new aip::Color())
{
    __takeImpl();
}

Color::Color(double red, double green, double blue, double alpha)
    : __impl(new aip::Color(red, green, blue, alpha))
{
    __takeImpl();
}

// Built from the other's public fields, not its host colour, which may lag behind them.
Color::Color(const Color& other) : __impl(new aip::Color(other.r, other.g, other.b, other.a))
{
    __takeImpl();
}

Color::Color(const aip::Color& color) : __impl(new aip::Color(color))
{
    __takeImpl();
}

// Each object builds its own host colour in every constructor, so this delete never frees one
// shared with another colour.
Color::~Color()
{
    delete __impl;
}

void Color::__syncImpl() const
{
    __impl->r = r;
    __impl->g = g;
    __impl->b = b;
    __impl->a = a;
}

void Color::__takeImpl()
{
    r = __impl->r;
    g = __impl->g;
    b = __impl->b;
    a = __impl->a;
}

void Color::lighten(double factor)
{
    // Without this sync the host colour would lighten stale components, and __takeImpl would then
    // overwrite any direct edits to the fields.
    __syncImpl();
    __impl->lighten(factor);
    __takeImpl();
}

void Color::darken(double factor)
{
    __syncImpl();
    __impl->darken(factor);
    __takeImpl();
}

// Only the fields are copied; the host colour catches up at the next sync.
Color& Color::operator=(const Color& other)
{
    if (this != &other)
    {
        r = other.r;
        g = other.g;
        b = other.b;
        a = other.a;
    }
    return *this;
}

bool Color::operator==(const Color& other) const
{
    return utils::equalWithinRelTol(r, other.r) && utils::equalWithinRelTol(g, other.g) &&
           utils::equalWithinRelTol(b, other.b) && utils::equalWithinRelTol(a, other.a);
}

bool Color::operator!=(const Color& other) const
{
    return !(*this == other);
}

// Each named colour takes its components from the host's colour of the same name.
Color Color::red()
{
    return Color(aip::Color::red());
}
Color Color::orange()
{
    return Color(aip::Color::orange());
}
Color Color::yellow()
{
    return Color(aip::Color::yellow());
}
Color Color::green()
{
    return Color(aip::Color::green());
}
Color Color::cyan()
{
    return Color(aip::Color::cyan());
}
Color Color::blue()
{
    return Color(aip::Color::blue());
}
Color Color::purple()
{
    return Color(aip::Color::purple());
}
Color Color::magenta()
{
    return Color(aip::Color::magenta());
}
Color Color::white()
{
    return Color(aip::Color::white());
}
Color Color::lightGray()
{
    return Color(aip::Color::lightGray());
}
Color Color::gray()
{
    return Color(aip::Color::gray());
}
Color Color::darkGray()
{
    return Color(aip::Color::darkGray());
}
Color Color::black()
{
    return Color(aip::Color::black());
}

aip::Color* __accessImpl(const Color& color)
{
    // Allowed in a const function because only the pointer member is const, not the colour it
    // points to.
    color.__syncImpl();
    return color.__impl;
}

Color __accessCtor(const aip::Color& impl)
{
    return Color(impl);
}

} // namespace core
} // namespace orv
