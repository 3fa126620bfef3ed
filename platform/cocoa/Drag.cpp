#include "platform/cocoa/Drag.h"

#include "platform/cocoa/Image.h"
#include "platform/cocoa/Pasteboard.h"
#include "platform/cocoa/String.h"
#include "platform/cocoa/View.h"
#include "platform/cocoa/Window.h"

#include <algorithm>

namespace cocoa
{

const std::string DraggingImageComponentIconKey = "icon";

namespace
{

DraggingSession*& inProgress()
{
    static DraggingSession* session = nullptr;
    return session;
}

bool takes(const View* view, const std::vector<std::string>& types)
{
    for (const std::string& type : view->registeredDraggedTypes())
        if (std::find(types.begin(), types.end(), type) != types.end())
            return true;
    return false;
}

} // namespace

DraggingImageComponent::DraggingImageComponent(const std::string& key)
    : __key(key), __contents(nullptr), __frame(NSMakeRect(0, 0, 0, 0))
{
}

DraggingImageComponent::~DraggingImageComponent()
{
    releaseAndClear(__contents);
}

void DraggingImageComponent::setContents(Image* image)
{
    retained(image);
    releaseAndClear(__contents);
    __contents = image;
}

DraggingItem::DraggingItem(Object* pasteboardWriter)
    : __writer(retained(pasteboardWriter)), __frame(NSMakeRect(0, 0, 0, 0))
{
}

DraggingItem::~DraggingItem()
{
    releaseAndClear(__writer);
}

std::vector<DraggingImageComponent*> DraggingItem::imageComponents() const
{
    return __provider ? __provider() : std::vector<DraggingImageComponent*>();
}

DraggingSession* DraggingSession::current()
{
    return inProgress();
}

DraggingSession* DraggingSession::beginFromOutside(const std::vector<std::string>& strings)
{
    std::vector<DraggingItem*> items;
    for (const std::string& text : strings)
        items.push_back(new DraggingItem(String::stringWithUTF8String(text.c_str())));
    DraggingSession* session = new DraggingSession(items, nullptr);
    for (DraggingItem* item : items)
        item->release();
    session->autorelease();
    return session;
}

DraggingSession::DraggingSession(const std::vector<DraggingItem*>& items, View* source)
    : __items(items), __source(retained(source)),
      __pasteboard(Pasteboard::pasteboardWithUniqueName()), __window(nullptr),
      __location(NSMakePoint(0, 0)), __mask(DragOperationNone), __destination(nullptr),
      __entered(DragOperationNone), __operation(DragOperationNone)
{
    __pasteboard->retain();
    std::vector<Object*> writers;
    for (DraggingItem* item : __items)
    {
        item->retain();
        if (item->item() != nullptr)
            writers.push_back(item->item());
    }
    __pasteboard->writeObjects(writers);
    // A drag in progress that was never let go ends unperformed.
    if (inProgress() != nullptr)
        inProgress()->__end(DragOperationNone);
    inProgress() = this;
    retain();
}

DraggingSession::~DraggingSession()
{
    for (DraggingItem* item : __items)
        item->release();
    releaseAndClear(__source);
    releaseAndClear(__pasteboard);
    releaseAndClear(__window);
    releaseAndClear(__destination);
}

View* DraggingSession::__findDestination(Window* window, NSPoint point) const
{
    if (window == nullptr || window->contentView() == nullptr)
        return nullptr;
    std::vector<std::string> types;
    for (PasteboardItem* item : __pasteboard->pasteboardItems())
        for (const std::string& type : item->types())
            types.push_back(type);
    for (View* view = window->contentView()->hitTest(point); view != nullptr;
         view = view->superview())
        if (takes(view, types))
            return view;
    return nullptr;
}

void DraggingSession::moveTo(Window* window, NSPoint pointInWindow)
{
    if (inProgress() != this)
        return;
    retained(window);
    releaseAndClear(__window);
    __window = window;
    __location = pointInWindow;
    // Another application allows everything; the source says what it allows here.
    if (__source == nullptr)
        __mask = DragOperationEvery;
    else
        __mask = __source->draggingSessionSourceOperationMask(
            this, window != nullptr ? DraggingContextWithinApplication
                                    : DraggingContextOutsideApplication);
    View* target = __findDestination(window, pointInWindow);
    unsigned long answer = DragOperationNone;
    if (target != __destination)
    {
        if (__destination != nullptr)
            __destination->draggingExited(this);
        retained(target);
        releaseAndClear(__destination);
        __destination = target;
        __entered = target != nullptr ? target->draggingEntered(this) : DragOperationNone;
        answer = __entered;
    }
    else if (target != nullptr)
        answer = target->draggingUpdated(this);
    __operation = answer & __mask;
}

unsigned long DraggingSession::drop()
{
    if (inProgress() != this)
        return DragOperationNone;
    unsigned long done = DragOperationNone;
    if (__destination != nullptr && __operation != DragOperationNone)
    {
        View* target = __destination;
        target->retain();
        if (target->prepareForDragOperation(this) && target->performDragOperation(this))
        {
            done = __operation;
            target->concludeDragOperation(this);
        }
        target->release();
    }
    else if (__destination != nullptr)
        __destination->draggingExited(this);
    __end(done);
    return done;
}

void DraggingSession::__end(unsigned long operation)
{
    if (inProgress() != this)
        return;
    inProgress() = nullptr;
    if (__source != nullptr)
    {
        const NSPoint screen =
            __window != nullptr ? __window->convertPointToScreen(__location) : __location;
        __source->draggingSessionEnded(this, screen, operation);
    }
    release();
}

} // namespace cocoa
