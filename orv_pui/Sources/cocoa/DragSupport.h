// What the framework's views share in drag and drop of plain strings (labels, text fields,
// custom widgets, colour wells): a drag of one string with the view's picture as its image, a
// copy allowed only inside the application, and the reading of a string drop.
#pragma once

#include "aip/values/Point.h"

#include <string>

namespace cocoa
{
class DraggingInfo;
class Event;
class View;
} // namespace cocoa

namespace orv
{
namespace pui
{

class DroppableWidget;

namespace drag
{

// Begins a drag of the text from the view: one item whose frame is the view's bounds and whose
// image is the view's own picture (none when no picture comes back).
void beginStringDrag(cocoa::View* view, cocoa::Event* event, const std::string& text);
// A copy within the application, nothing outside it.
unsigned long copyWithinApplication(long context);
// The first string the drag carries; false when it carries none.
bool firstString(cocoa::DraggingInfo* info, std::string& text);
// The drop location in the view's coordinates divided by the interface scaling factor.
aip::Point dropLocation(cocoa::View* view, cocoa::DraggingInfo* info);
// What a string destination answers on entering and preparing: a copy when the drag comes
// from elsewhere, the widget is droppable and the drag carries a string; else none.
unsigned long offerCopy(cocoa::View* view, const DroppableWidget* widget,
                        cocoa::DraggingInfo* info);
// What it does on performing: the widget's drop with the first string and the location;
// false when it is not droppable or no string comes.
bool dropString(cocoa::View* view, DroppableWidget* widget, cocoa::DraggingInfo* info);
// Registers the view for string drops, or takes every registration away.
void registerForStrings(cocoa::View* view, bool registered);

} // namespace drag
} // namespace pui
} // namespace orv
