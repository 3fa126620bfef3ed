// Drawing over the document window. invalidateAll marks the whole visible area of every
// document view, so that the host runs the annotators of every view again.
#pragma once

namespace orv
{
namespace aip
{
namespace annotate
{

void invalidateAll();

} // namespace annotate
} // namespace aip
} // namespace orv
