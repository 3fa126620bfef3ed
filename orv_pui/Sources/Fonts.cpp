/*
 * Builds the fonts of the controls at their point size times the host's scaling factor. The plain
 * and bold faces come from the first family in a fixed list that the system can load, and fall
 * back to the system font. The italic faces are the upright faces sheared by a transform matrix,
 * after which the font manager is asked for the bold or italic trait. Panels use 10 points (9 in
 * text fields) and modal dialogs 12.
 */
#include "orv_pui/Sources/Fonts.h"

#include "aip/plugin/Illustrator.h"
#include "utils/Numeric.h"

namespace orv
{
namespace pui
{

const cocoa::AffineTransformStruct __fakeItalTransformStruct = {
    1, 0, utils::tan(0.19198621771937624, 1e-10), 1, 0, 0};

namespace
{

const char* const plainFamilies[] = {"LucidaGrandeUI", "LucidaGrande",
                                     "HelveticaNeueDeskInterface-Regular", "HelveticaNeue-Regular"};
const char* const boldFamilies[] = {"LucidaGrandeUI-Bold", "LucidaGrande-Bold",
                                    "HelveticaNeueDeskInterface-Bold", "HelveticaNeue-Bold"};

// Without a host facade the factor is 1.0, so fonts still build at their nominal size.
double scaling()
{
    aip::Illustrator* facade = aip::Illustrator::instance();
    return facade != nullptr ? facade->uiScalingFactor() : 1.0;
}

// The text transform also carries the size: the shear is set first, and the scale is applied to it
// after. For example, size 10 at factor 1.5 gives a 15-point slanted face whatever size the
// upright font had.
cocoa::Font* skewed(cocoa::Font* upright, double size)
{
    cocoa::AffineTransform* transform = cocoa::AffineTransform::transform();
    transform->setTransformStruct(__fakeItalTransformStruct);
    transform->scaleBy(size * scaling());
    return cocoa::Font::fontWithDescriptor(upright->fontDescriptor(), transform);
}

cocoa::Font* withTrait(cocoa::Font* font, unsigned long trait)
{
    return cocoa::FontManager::sharedFontManager()->convertFontToHaveTrait(font, trait);
}

cocoa::Font* bold(double size)
{
    // The face already comes from the bold list, and the trait request also covers the system-font
    // fallback.
    return withTrait(baseBoldFontMac(size), cocoa::Font::BoldFontMask);
}

cocoa::Font* italic(double size)
{
    return withTrait(skewed(basePlainFontMac(size), size), cocoa::Font::ItalicFontMask);
}

cocoa::Font* boldItalic(double size)
{
    // The bold face is slanted first; then the bold trait and after it the italic trait are asked
    // for, one conversion each.
    cocoa::Font* font = withTrait(skewed(baseBoldFontMac(size), size), cocoa::Font::BoldFontMask);
    return withTrait(font, cocoa::Font::ItalicFontMask);
}

} // namespace

cocoa::Font* basePlainFontMac(double size)
{
    const double points = size * scaling();
    // Each name is tried in order and the first font that loads wins; only when all four fail is
    // the system font used at the same scaled size.
    for (const char* family : plainFamilies)
        if (cocoa::Font* font = cocoa::Font::fontWithName(family, points))
            return font;
    return cocoa::Font::systemFontOfSize(points);
}

cocoa::Font* baseBoldFontMac(double size)
{
    const double points = size * scaling();
    for (const char* family : boldFamilies)
        if (cocoa::Font* font = cocoa::Font::fontWithName(family, points))
            return font;
    return cocoa::Font::boldSystemFontOfSize(points);
}

cocoa::Font* panelPlainFontMac()
{
    return basePlainFontMac(10);
}

cocoa::Font* panelPlainTextFieldFontMac()
{
    // Text fields in panels are one point smaller than the other panel controls.
    return basePlainFontMac(9);
}

cocoa::Font* panelBoldFontMac()
{
    return bold(10);
}

cocoa::Font* panelItalicFontMac()
{
    return italic(10);
}

cocoa::Font* panelBoldItalicFontMac()
{
    return boldItalic(10);
}

cocoa::Font* modalPlainFontMac()
{
    return basePlainFontMac(12);
}

cocoa::Font* modalBoldFontMac()
{
    return bold(12);
}

cocoa::Font* modalItalicFontMac()
{
    return italic(12);
}

cocoa::Font* modalBoldItalicFontMac()
{
    return boldItalic(12);
}

} // namespace pui
} // namespace orv
