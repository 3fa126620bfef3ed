/*
 * Runs one drag at a time. A session writes its items' writers to a pasteboard of its own, becomes
 * the drag in progress and keeps a reference to itself until __end gives it back. moveTo asks the
 * source for its operation mask, finds the registered view nearest the point's hit view, and tells
 * that view of entering, staying or leaving; drop asks it to prepare and perform before the source
 * hears the outcome. Forgetting the source or an item calls __forgotten, which cancels a drag in
 * progress and empties every slot. Every callback into the source or destination runs under an
 * OwnerScope of that view's maker.
 */
#include "platform/cocoa/Drag.h"

#include "platform/cocoa/Census.h"
#include "platform/cocoa/Image.h"
#include "platform/cocoa/Layout.h"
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

// Shared by every session, and returned by reference so it can be both read and reset. A new
// session ends the previous one unperformed, so at most one is ever set.
DraggingSession*& inProgress()
{
    static DraggingSession* session = nullptr;
    return session;
}

// Whether the frameworks may call the view: not when its code closed (ClosedCode.h). A slot's
// holder hears of a forgotten slot without knowing whether the code that goes is still there.
bool mayCall(const View* view)
{
    return view != nullptr && !Census::isClosed(view);
}

// True when any type the view registered is among the drag's types; a view registered for no types
// never takes the drag.
bool takes(const View* view, const std::vector<std::string>& types)
{
    for (const std::string& type : view->registeredDraggedTypes())
        if (std::find(types.begin(), types.end(), type) != types.end())
            return true;
    return false;
}

} // namespace

void DraggingImageComponent::__holdings(Holdings& holdings) const
{
    Object::__holdings(holdings);
    holdings.retains(__contents, "DraggingImageComponent::__contents");
}

void DraggingImageComponent::__layout(Layout& layout) const
{
    Object::__layout(layout);
    ORV_LAYOUT(layout, DraggingImageComponent, __key, __contents, __frame);
}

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
    // Retaining before releasing keeps the image alive when the same image is set again.
    retained(image);
    releaseAndClear(__contents);
    __contents = image;
}

size_t DraggingImageComponent::__letGoOf(const Going& going)
{
    // Only released, which calls nothing of it: both ways are the same.
    return Object::__letGoOf(going) + releaseIfGoing(going, __contents);
}

void DraggingItem::__holdings(Holdings& holdings) const
{
    Object::__holdings(holdings);
    holdings.slot(__writer, "DraggingItem::__writer");
    holdings.slot(__provider, "DraggingItem::__provider");
}

void DraggingItem::__layout(Layout& layout) const
{
    Object::__layout(layout);
    ORV_LAYOUT(layout, DraggingItem, __writer, __frame, __provider);
}

// The provenance comes from the return address, which is the code that called this constructor.
DraggingItem::DraggingItem(Object* pasteboardWriter)
    : DraggingItem(pasteboardWriter, Provenance::here(__builtin_return_address(0)))
{
}

DraggingItem::DraggingItem(Object* pasteboardWriter, const Provenance& handedIn)
    : __writer(this, "a dragging item's pasteboard writer"), __frame(NSMakeRect(0, 0, 0, 0)),
      __provider(this, "a dragging item's image components provider")
{
    __writer.set(pasteboardWriter, handedIn);
}

DraggingItem::~DraggingItem() = default;

void DraggingItem::setImageComponentsProvider(ImageComponentsProvider provider)
{
    __provider.set(std::move(provider), Provenance::here(__builtin_return_address(0)));
}

std::vector<DraggingImageComponent*> DraggingItem::imageComponents() const
{
    // With no provider there are no components; otherwise the provider runs in the name of whoever
    // handed it in.
    if (!__provider)
        return {};
    OwnerScope provider(__provider.content().handedIn.owner);
    return __provider();
}

DraggingSession* DraggingSession::current()
{
    return inProgress();
}

DraggingSession* DraggingSession::beginFromOutside(const std::vector<std::string>& strings)
{
    // Another application's: handed in by nobody here.
    const Provenance outside{};
    std::vector<DraggingItem*> items;
    // Each item starts with one reference held here; the session's slots retain their own, so the
    // releases below leave the session as their holder.
    for (const std::string& text : strings)
        items.push_back(new DraggingItem(String::stringWithUTF8String(text.c_str()), outside));
    DraggingSession* session = new DraggingSession(items, nullptr, outside);
    for (DraggingItem* item : items)
        item->release();
    session->autorelease();
    return session;
}

void DraggingSession::__holdings(Holdings& holdings) const
{
    Object::__holdings(holdings);
    for (const std::unique_ptr<RetainedSlot<DraggingItem>>& item : __itemSlots)
        holdings.slot(*item, "DraggingSession::__itemSlots");
    holdings.slot(__source, "DraggingSession::__source");
    holdings.slot(__window, "DraggingSession::__window");
    holdings.slot(__destination, "DraggingSession::__destination");
}

void DraggingSession::__layout(Layout& layout) const
{
    Object::__layout(layout);
    layout.table(static_cast<const DraggingInfo*>(this));
    ORV_LAYOUT(layout, DraggingSession, __items, __itemSlots, __source, __pasteboard, __window,
               __location, __mask, __destination, __entered, __operation);
}

namespace
{

// The drag's own pasteboard, whoever began the drag.
Pasteboard* ownPasteboard()
{
    OwnerScope frameworks(nullptr);
    return Pasteboard::pasteboardWithUniqueName();
}

} // namespace

DraggingSession::DraggingSession(const std::vector<DraggingItem*>& items, View* source,
                                 const Provenance& handedIn)
    : __source(this, "a drag's source"), __pasteboard(ownPasteboard()),
      __window(this, "the window a drag is over"), __location(NSMakePoint(0, 0)),
      __mask(DragOperationNone), __destination(this, "the view a drag is over"),
      __entered(DragOperationNone), __operation(DragOperationNone)
{
    // Retained even on refusal, so the destructor's release always balances; a refused session
    // returns here holding no items and never becomes the drag in progress.
    __pasteboard->retain();
    if (HandInRefusal::refuses(handedIn))
        return;
    __items = items;
    // The source first, so that a source forgotten with its items is forgotten before them
    // and hears nothing.
    __source.whenForgotten([this] { __forgotten(); });
    __source.set(source, handedIn);
    std::vector<Object*> writers;
    for (DraggingItem* item : __items)
    {
        // As with the source, each item slot gets its forget callback before it is filled.
        __itemSlots.push_back(std::make_unique<RetainedSlot<DraggingItem>>(this, "a drag's item"));
        __itemSlots.back()->whenForgotten([this] { __forgotten(); });
        __itemSlots.back()->set(item, handedIn);
        if (item->item() != nullptr)
            writers.push_back(item->item());
    }
    __pasteboard->__write(writers, handedIn);
    // A drag in progress that was never let go ends unperformed.
    if (inProgress() != nullptr)
        inProgress()->__end(DragOperationNone);
    // The session keeps itself alive while in progress; __end gives this reference back.
    inProgress() = this;
    retain();
}

DraggingSession::~DraggingSession()
{
    releaseAndClear(__pasteboard);
}

View* DraggingSession::__findDestination(Window* window, NSPoint point) const
{
    if (window == nullptr || window->contentView() == nullptr)
        return nullptr;
    std::vector<std::string> types;
    for (PasteboardItem* item : __pasteboard->pasteboardItems())
        for (const std::string& type : item->types())
            types.push_back(type);
    View* content = window->contentView();
    View* hit = nullptr;
    {
        // Hit testing is view code, so it runs in the name of the content view's maker.
        OwnerScope maker(content->madeBy());
        hit = content->hitTest(point);
    }
    // Walking up from the hit view means the deepest view that takes the types wins over its
    // ancestors.
    for (View* view = hit; view != nullptr; view = view->superview())
        if (takes(view, types))
            return view;
    return nullptr;
}

void DraggingSession::moveTo(Window* window, NSPoint pointInWindow)
{
    // A session that has ended or been replaced no longer moves.
    if (inProgress() != this)
        return;
    // The window is handed in by whoever moves the drag (the person's mouse, through the
    // frameworks); what the drag is over is the drag's own finding.
    if (!__window.set(window, Provenance::here(__builtin_return_address(0))))
        return;
    // Nobody's provenance: the destination is the drag's own finding.
    const Provenance mover{};
    __location = pointInWindow;
    // Another application allows everything; the source says what it allows here.
    if (View* source = __source.get())
    {
        OwnerScope maker(source->madeBy());
        // A null window means the point is outside the application, and the source is asked for
        // that context.
        __mask = source->draggingSessionSourceOperationMask(
            this, window != nullptr ? DraggingContextWithinApplication
                                    : DraggingContextOutsideApplication);
    }
    else
        __mask = DragOperationEvery;
    View* target = __findDestination(window, pointInWindow);
    unsigned long answer = DragOperationNone;
    // Only a change of destination sends exited and then entered; the entered answer is kept for
    // __enteredOperation and is also this move's answer.
    if (target != __destination.get())
    {
        if (View* left = __destination.get())
        {
            OwnerScope maker(left->madeBy());
            left->draggingExited(this);
        }
        __destination.set(target, mover);
        if (target != nullptr)
        {
            OwnerScope maker(target->madeBy());
            __entered = target->draggingEntered(this);
        }
        else
            __entered = DragOperationNone;
        answer = __entered;
    }
    else if (target != nullptr)
    {
        OwnerScope maker(target->madeBy());
        answer = target->draggingUpdated(this);
    }
    // For example, an answer of Copy and Move (17) within a mask of Copy (1) gives Copy (1); under
    // the Every mask the answer stays whole.
    __operation = answer & __mask;
}

unsigned long DraggingSession::drop()
{
    // Any session other than the one in progress answers none and ends nothing.
    if (inProgress() != this)
        return DragOperationNone;
    unsigned long done = DragOperationNone;
    if (View* target = __destination.get())
    {
        // The extra reference keeps the destination alive across its own callbacks.
        target->retain();
        {
            OwnerScope maker(target->madeBy());
            // With no operation the view only hears that the drag left; performDragOperation is
            // asked only after prepareForDragOperation agrees, and concludeDragOperation is called
            // only after both succeed.
            if (__operation == DragOperationNone)
                target->draggingExited(this);
            else if (target->prepareForDragOperation(this) && target->performDragOperation(this))
            {
                done = __operation;
                target->concludeDragOperation(this);
            }
        }
        target->release();
    }
    __end(done);
    return done;
}

void DraggingSession::__end(unsigned long operation)
{
    // Only the drag in progress ends, so a second end does nothing.
    if (inProgress() != this)
        return;
    // Cleared before the source is told, so no drag is in progress during draggingSessionEnded.
    inProgress() = nullptr;
    View* source = __source.get();
    if (mayCall(source))
    {
        Window* window = __window.get();
        // With a window, the last point is converted to screen coordinates; outside the
        // application it is passed on as given.
        const NSPoint screen =
            window != nullptr ? window->convertPointToScreen(__location) : __location;
        OwnerScope maker(source->madeBy());
        source->draggingSessionEnded(this, screen, operation);
    }
    // Gives back the constructor's self-reference, which may destroy the session.
    release();
}

void DraggingSession::__forgotten()
{
    // Ending may give back the session's last reference.
    retain();
    // A drag still in progress is cancelled: a callable destination hears that the drag left, and
    // then the source hears the end with no operation.
    if (inProgress() == this)
    {
        View* left = __destination.get();
        if (mayCall(left))
        {
            OwnerScope maker(left->madeBy());
            left->draggingExited(this);
        }
        __end(DragOperationNone);
    }
    // Every slot is emptied so that the session holds nothing more, and items() answers empty from
    // here on.
    __source.clear();
    __destination.clear();
    __window.clear();
    __items.clear();
    __itemSlots.clear();
    release();
}

DraggingInfo::~DraggingInfo() = default;

} // namespace cocoa
