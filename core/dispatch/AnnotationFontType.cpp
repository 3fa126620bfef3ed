/*
 * Converts public annotation font types to host ones.
 */
#include "core/dispatch/AnnotationFontType.h"

namespace orv
{
namespace core
{

orv::aip::annotate::FontType __pubAnnoFontTypeToIntAnnoFontType(annotate::FontType type)
{
    // Both enums share the numbers 1 to 8, so the cast keeps FontType3 as 3.
    if (type >= annotate::FontType1 && type <= annotate::FontType8)
        return static_cast<orv::aip::annotate::FontType>(static_cast<int32_t>(type));
    return orv::aip::annotate::FontType0;
}

} // namespace core
} // namespace orv
