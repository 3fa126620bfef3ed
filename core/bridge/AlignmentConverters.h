// Text alignments between the public text controls (10 left, 20 centre, 30 right) and the
// platform's (1, 2, 3).
#pragma once

#include "orv_pui/Sources/TextWidget.h"

#include <cstdint>

namespace orv
{
namespace core
{

// 20 centre, 30 right, anything else left.
pui::TextWidget::AlignmentType __pubAlignmentToIntAlignment(int32_t alignment);
// 1, 2, 3 as 10, 20, 30; anything else 0.
int32_t __intAlignmentToPubAlignment(pui::TextWidget::AlignmentType alignment);

} // namespace core
} // namespace orv
