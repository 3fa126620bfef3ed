// A picture of a document view as a person would see it after an annotation pass: the view's
// visible area (its bounds × zoom, in pixels) on white, the document's artboards outlined in
// grey, and on top what the annotators drew in that pass over that view, in order, each with
// the drawer's colour, opacity, line width and font. The Cocoa stand-in's renderer paints it,
// so texts take the widths the drawer measured (0.6 × size per column, bold and italic faces
// of the one fixed-pitch font).
#pragma once

#include "platform/cocoa/Bitmap.h"
#include "platform/host/Annotators.h"
#include "platform/host/Document.h"

#include <memory>
#include <string>
#include <vector>

namespace orv
{
namespace host
{

class AnnotationPicture
{
public:
    // The drawings of the pass over the view, taken from every drawing recorded.
    static std::shared_ptr<cocoa::Bitmap> render(const ViewRecord& view,
                                                 const std::vector<Drawing>& drawings,
                                                 int64_t pass);
    // render written to a PNG file; false when it cannot be written.
    static bool write(const ViewRecord& view, const std::vector<Drawing>& drawings, int64_t pass,
                      const std::string& path);
};

} // namespace host
} // namespace orv
