/*
 * Drag-and-drop helpers for views that carry strings. On the drag side, one dragging item is built
 * from the text, and a PDF rendering of the view is made lazily to serve as its picture. On the
 * drop side, the helpers decide whether a copy is offered, read the first pasteboard string and
 * pass it, with a location divided by the UI scaling factor, to a DroppableWidget. offerCopy and
 * dropString both go through firstString, so a drag with no readable string is turned away both on
 * entering and on dropping.
 */
#include "orv_pui/Sources/cocoa/DragSupport.h"

#include "aip/plugin/Illustrator.h"
#include "orv_pui/Sources/DroppableWidget.h"
#include "platform/cocoa/Data.h"
#include "platform/cocoa/Drag.h"
#include "platform/cocoa/Image.h"
#include "platform/cocoa/Pasteboard.h"
#include "platform/cocoa/String.h"
#include "platform/cocoa/View.h"

#include <vector>

namespace orv
{
namespace pui
{
namespace drag
{

void beginStringDrag(cocoa::View* view, cocoa::Event* event, const std::string& text)
{
    if (view == nullptr)
        return;
    cocoa::String* string = cocoa::String::stringWithUTF8String(text.c_str());
    if (string == nullptr)
        return;
    // The item carries the string as its content. The reference made by new is dropped at the end
    // of the function, once the session has begun.
    cocoa::DraggingItem* item = new cocoa::DraggingItem(string);
    item->setDraggingFrame(
        cocoa::NSMakeRect(0, 0, view->bounds().size.width, view->bounds().size.height));
    // The provider keeps a raw copy of the view pointer and runs later. It returns an empty list
    // when the view gives no PDF or the PDF yields no image, and the drag then shows no picture.
    item->setImageComponentsProvider(
        [view]()
        {
            std::vector<cocoa::DraggingImageComponent*> components;
            cocoa::Data* pdf = view->dataWithPDFInsideRect(view->bounds());
            cocoa::Image* image = pdf != nullptr
                                      ? cocoa::Image::createWithData(pdf->bytes(), pdf->length())
                                      : nullptr;
            if (image == nullptr)
                return components;
            cocoa::DraggingImageComponent* component =
                new cocoa::DraggingImageComponent(cocoa::DraggingImageComponentIconKey);
            component->setContents(image);
            component->setFrame(cocoa::NSMakeRect(0, 0, image->size().width, image->size().height));
            // The component now holds the image, so this function's own reference is released.
            image->release();
            components.push_back(component);
            return components;
        });
    view->beginDraggingSession({item}, event, view);
    item->release();
}

unsigned long copyWithinApplication(long context)
{
    // Only the within-application context gets DragOperationCopy. Every other context, such as a
    // drop into another application, gets DragOperationNone.
    return context == cocoa::DraggingContextWithinApplication ? cocoa::DragOperationCopy
                                                              : cocoa::DragOperationNone;
}

bool firstString(cocoa::DraggingInfo* info, std::string& text)
{
    cocoa::Pasteboard* pasteboard = info != nullptr ? info->draggingPasteboard() : nullptr;
    if (pasteboard == nullptr)
        return false;
    const std::vector<cocoa::String*> strings = pasteboard->readStrings();
    // Only the front string is used. If its UTF8String is null, that also counts as no string.
    // Whenever false is returned, text is left as it was.
    if (strings.empty() || strings.front()->UTF8String() == nullptr)
        return false;
    text = strings.front()->UTF8String();
    return true;
}

aip::Point dropLocation(cocoa::View* view, cocoa::DraggingInfo* info)
{
    // The window-based location is converted into the view, then divided by the scaling factor, or
    // by 1 when there is no facade. For example, a local point of (200, 90) at factor 2 becomes
    // (100, 45).
    const cocoa::NSPoint local = view->convertPointFromBase(info->draggingLocation());
    aip::Illustrator* facade = aip::Illustrator::instance();
    const double s = facade != nullptr ? facade->uiScalingFactor() : 1.0;
    return aip::Point(local.x / s, local.y / s);
}

unsigned long offerCopy(cocoa::View* view, const DroppableWidget* widget, cocoa::DraggingInfo* info)
{
    std::string text;
    // A drag whose source is this same view is refused, so a view cannot drop onto itself. The
    // text read here only serves as a check and is then discarded.
    if (info == nullptr || info->draggingSource() == view || widget == nullptr ||
        !widget->droppable() || !firstString(info, text))
        return cocoa::DragOperationNone;
    return cocoa::DragOperationCopy;
}

bool dropString(cocoa::View* view, DroppableWidget* widget, cocoa::DraggingInfo* info)
{
    std::string text;
    // Unlike offerCopy, this function does not check the drag source. It checks only the widget
    // and the string.
    if (widget == nullptr || !widget->droppable() || !firstString(info, text))
        return false;
    widget->drop(text, dropLocation(view, info));
    return true;
}

void registerForStrings(cocoa::View* view, bool registered)
{
    if (view == nullptr)
        return;
    // Passing false calls unregisterDraggedTypes, which removes every registered type and not only
    // the string type.
    if (registered)
        view->registerForDraggedTypes({cocoa::PasteboardTypeString});
    else
        view->unregisterDraggedTypes();
}

} // namespace drag
} // namespace pui
} // namespace orv
