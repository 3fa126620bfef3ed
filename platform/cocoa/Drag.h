// Drag and drop in the headless stand-in. A view begins a dragging session from a mouse-dragged
// event with one or more dragging items (each a pasteboard writer, a dragging frame and the
// image components of its drag image); the session's pasteboard holds what the items write.
// There is no window server to move the drag: the driver (UserDriver::dragAndDrop, dropOutside,
// dropFromOutside) moves it over a view of a window, or out of the application, and lets go.
//
// Rules (platform/cocoa/README.md, Drag and drop):
// - Destinations are the views registered for a pasteboard type the drag carries: the deepest
//   visible view under the mouse, or its nearest registered ancestor.
// - Entering a destination asks draggingEntered; staying over it asks draggingUpdated (a view
//   that does not answer it keeps the entered answer); leaving tells draggingExited.
// - The source is asked for its operation mask for the context: within the application over a
//   window of the application, outside it otherwise. A drag from another application allows
//   every operation. The operation is the destination's answer within that mask.
// - Letting go over a destination with an operation asks prepareForDragOperation, then
//   performDragOperation, then tells concludeDragOperation; the source hears the end with the
//   operation done (none when refused or dropped outside).
// - Every call into a source or destination runs in the name of the view's maker.
// - The session holds its source, items, destination and window in slots (Slot.h). A session
//   whose source or one of whose items is forgotten ends as a cancelled drag does (the
//   destination is told the drag left it, a source still held hears the end with no
//   operation) and lets go of everything it holds; a forgotten source hears nothing more, and
//   nothing of closed code (ClosedCode.h) is told. The drag's pasteboard is its own.
// - An image component lets go of a picture that goes (Census.h).
#pragma once

#include "platform/cocoa/Geometry.h"
#include "platform/cocoa/Object.h"
#include "platform/cocoa/Slot.h"
#include "platform/cocoa/View.h"
#include "platform/cocoa/Window.h"

#include <functional>
#include <memory>
#include <vector>

namespace cocoa
{

class Event;
class Image;
class Pasteboard;

enum DragOperation : unsigned long
{
    DragOperationNone = 0,
    DragOperationCopy = 1,
    DragOperationLink = 2,
    DragOperationGeneric = 4,
    DragOperationPrivate = 8,
    DragOperationMove = 16,
    DragOperationDelete = 32,
    DragOperationEvery = ~0ul
};

enum DraggingContext : long
{
    DraggingContextOutsideApplication = 0,
    DraggingContextWithinApplication = 1
};

// One piece of a drag image: a key (the icon key for the picture), the contents and its frame.
class DraggingImageComponent : public Object
{
public:
    // Owned by the caller.
    explicit DraggingImageComponent(const std::string& key);
    ~DraggingImageComponent() override;
    const std::string& key() const { return __key; }
    Image* contents() const { return __contents; }
    // Retained.
    void setContents(Image* image);
    NSRect frame() const { return __frame; }
    void setFrame(NSRect frame) { __frame = frame; }

    // Lets go of contents that go (Census.h).
    size_t __letGoOf(const Going& going) override;

private:
    std::string __key;
    // Retained.
    Image* __contents;
    NSRect __frame;

public:
    // Lists every member above that holds or names another's (Census.h).
    void __holdings(Holdings& holdings) const override;
    // Every member above, by type (Layout.h).
    void __layout(Layout& layout) const override;
};

extern const std::string DraggingImageComponentIconKey;

class DraggingItem : public Object
{
public:
    using ImageComponentsProvider = std::function<std::vector<DraggingImageComponent*>()>;

    // Owned by the caller; the writer (a String) is retained (a slot: Slot.h).
    [[gnu::noinline]] explicit DraggingItem(Object* pasteboardWriter);
    ~DraggingItem() override;
    Object* item() const { return __writer.get(); }
    NSRect draggingFrame() const { return __frame; }
    void setDraggingFrame(NSRect frame) { __frame = frame; }
    // Components the provider makes (each with one reference, given to the caller); the
    // provider is kept in a slot, and runs in the name of whoever handed it in.
    [[gnu::noinline]] void setImageComponentsProvider(ImageComponentsProvider provider);
    std::vector<DraggingImageComponent*> imageComponents() const;

private:
    friend class DraggingSession;
    DraggingItem(Object* pasteboardWriter, const Provenance& handedIn);

    RetainedSlot<Object> __writer;
    NSRect __frame;
    CallableSlot<std::vector<DraggingImageComponent*>()> __provider;

public:
    // Lists every member above that holds or names another's (Census.h).
    void __holdings(Holdings& holdings) const override;
    // Every member above, by type (Layout.h).
    void __layout(Layout& layout) const override;
};

class DraggingSession;

// What a destination learns of the drag (NSDraggingInfo).
class DraggingInfo
{
public:
    virtual ~DraggingInfo();
    // The source view; null for a drag from another application.
    virtual View* draggingSource() const = 0;
    virtual Pasteboard* draggingPasteboard() const = 0;
    // The mouse in the destination window's base coordinates.
    virtual NSPoint draggingLocation() const = 0;
    virtual Window* draggingDestinationWindow() const = 0;
    virtual unsigned long draggingSourceOperationMask() const = 0;
    // What the destination answered on entering (what draggingUpdated keeps by default).
    virtual unsigned long __enteredOperation() const = 0;
};

// Only the frameworks make sessions (a view's beginDraggingSession, a drag from outside).
class DraggingSession final : public Object, public DraggingInfo
{
public:
    // The drag in progress (begun and not yet let go), or null.
    static DraggingSession* current();
    // A drag from another application carrying the strings (autoreleased; it becomes the
    // drag in progress).
    static DraggingSession* beginFromOutside(const std::vector<std::string>& strings);

    const std::vector<DraggingItem*>& items() const { return __items; }
    View* draggingSource() const override { return __source.get(); }
    Pasteboard* draggingPasteboard() const override { return __pasteboard; }
    NSPoint draggingLocation() const override { return __location; }
    Window* draggingDestinationWindow() const override { return __window.get(); }
    unsigned long draggingSourceOperationMask() const override { return __mask; }
    unsigned long __enteredOperation() const override { return __entered; }
    // The view the drag is over (registered for its types), or null.
    View* destination() const { return __destination.get(); }
    // The destination's last answer within the source's mask.
    unsigned long operation() const { return __operation; }

    // Moves the drag to the point of the window's base coordinates (null window: out of the
    // application); nothing moves when the window's hand-in is refused.
    [[gnu::noinline]] void moveTo(Window* window, NSPoint pointInWindow);
    // Lets go; answers the operation performed (none when nothing took the drop). The session
    // is over afterwards.
    unsigned long drop();

    ~DraggingSession() override;

private:
    friend class View;
    // The session, handed in as the provenance says (View::beginDraggingSession: by its
    // caller). One that a refusal picks never begins: it holds nothing and is not the drag in
    // progress.
    DraggingSession(const std::vector<DraggingItem*>& items, View* source,
                    const Provenance& handedIn);

    View* __findDestination(Window* window, NSPoint point) const;
    void __end(unsigned long operation);
    // A source or an item was forgotten: the drag ends, and everything goes.
    void __forgotten();

    // The items as the slots below hold them (what items() answers), emptied with them: listed
    // by the slots.
    std::vector<DraggingItem*> __items;
    std::vector<std::unique_ptr<RetainedSlot<DraggingItem>>> __itemSlots;
    RetainedSlot<View> __source;
    // Retained; the drag's own, made in nobody's name (what it holds of the items' sits in its
    // own slots): not listed.
    Pasteboard* __pasteboard;
    RetainedSlot<Window> __window;
    NSPoint __location;
    unsigned long __mask;
    RetainedSlot<View> __destination;
    unsigned long __entered;
    unsigned long __operation;

public:
    // Lists every member above that holds or names another's (Census.h).
    void __holdings(Holdings& holdings) const override;
    // Every member above, by type (Layout.h).
    void __layout(Layout& layout) const override;
};

} // namespace cocoa
