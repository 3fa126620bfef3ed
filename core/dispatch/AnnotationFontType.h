// The public font types of annotation text, a font and a size each (see
// orv::aip::annotate::FontType for the table), and their converter to the host-side type.
#pragma once

#include "aip/dispatch/Annotate.h"

#include <cstdint>

namespace orv
{
namespace core
{
namespace annotate
{

enum FontType : int32_t
{
    FontType0 = 0,
    FontType1 = 1,
    FontType2 = 2,
    FontType3 = 3,
    FontType4 = 4,
    FontType5 = 5,
    FontType6 = 6,
    FontType7 = 7,
    FontType8 = 8
};

} // namespace annotate

// 1 to 8 keep their number; any other value gives 0.
orv::aip::annotate::FontType __pubAnnoFontTypeToIntAnnoFontType(annotate::FontType type);

} // namespace core
} // namespace orv
