/*
 * Converts text alignment between the public codes 10, 20 and 30 and the platform text widget's
 * alignment enumeration, falling back to left in one direction and to 0 in the other.
 */
#include "core/bridge/AlignmentConverters.h"

namespace orv
{
namespace core
{

pui::TextWidget::AlignmentType __pubAlignmentToIntAlignment(int32_t alignment)
{
    // Any public value other than 20 or 30, including 0 and 10, falls through to left.
    if (alignment == 20)
        return pui::TextWidget::CenterAlignment;
    if (alignment == 30)
        return pui::TextWidget::RightAlignment;
    return pui::TextWidget::LeftAlignment;
}

int32_t __intAlignmentToPubAlignment(pui::TextWidget::AlignmentType alignment)
{
    switch (alignment)
    {
    case pui::TextWidget::LeftAlignment:
        return 10;
    case pui::TextWidget::CenterAlignment:
        return 20;
    case pui::TextWidget::RightAlignment:
        return 30;
    // An unknown platform value gives 0, which the forward converter reads back as left.
    default:
        return 0;
    }
}

} // namespace core
} // namespace orv
