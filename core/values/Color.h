// The public interface colour: red, green, blue and alpha from 0 to 1 as public fields,
// which may be written directly. It owns a host-side colour to which the fields are handed
// before each operation, and compares its components with a relative tolerance of ten
// machine epsilons.
#pragma once

namespace orv
{
namespace aip
{
class Color;
}

namespace core
{

class Color;

aip::Color* __accessImpl(const Color& color);
Color __accessCtor(const aip::Color& impl);

class Color
{
public:
    // Opaque black.
    Color();
    Color(double red, double green, double blue, double alpha);
    Color(const Color& other);
    explicit Color(const aip::Color& color);
    virtual ~Color();

    // Red, green and blue multiplied by 1 + factor and capped at 1; alpha is kept.
    virtual void lighten(double factor);
    // Red, green and blue multiplied by 1 - factor and floored at 0; alpha is kept.
    virtual void darken(double factor);
    virtual Color& operator=(const Color& other);
    // Each pair of components within 2.220446049250313e-15 times the larger magnitude.
    virtual bool operator==(const Color& other) const;
    virtual bool operator!=(const Color& other) const;

    static Color red();
    static Color orange();
    static Color yellow();
    static Color green();
    static Color cyan();
    static Color blue();
    static Color purple();
    static Color magenta();
    static Color white();
    static Color lightGray();
    static Color gray();
    static Color darkGray();
    static Color black();

    double r;
    double g;
    double b;
    double a;

private:
    friend aip::Color* __accessImpl(const Color& color);
    friend Color __accessCtor(const aip::Color& impl);

    // Hands the public fields to the implementation.
    void __syncImpl() const;
    // Takes the implementation's components into the public fields.
    void __takeImpl();

    aip::Color* __impl;
};

} // namespace core
} // namespace orv
