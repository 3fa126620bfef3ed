// A view of the headless stand-in: a rectangle in its superview with ordered subviews, drawn
// by its drawRect into the current graphics context during its window's display pass, and
// hit by mouse events.
//
// Rules (platform/cocoa/README.md):
// - The frame is in the superview's coordinates; the bounds are (0, 0) and the frame's size.
//   A flipped view counts y downwards from its top edge, any other upwards from its bottom.
// - A superview retains its subviews; the last subview is drawn last and hit first.
// - setNeedsDisplay(true) marks the view (and counts the request); the window's display pass
//   draws every visible view and clears the marks.
#pragma once

#include "platform/cocoa/Geometry.h"
#include "platform/cocoa/Graphics.h"
#include "platform/cocoa/Responder.h"
#include "platform/cocoa/Slot.h"

#include <string>
#include <vector>

namespace cocoa
{

class BitmapImageRep;
class GestureRecognizer;
class Data;
class DraggingInfo;
class DraggingItem;
class DraggingSession;
class View;
class Window;

// Options of a tracking area, as AppKit numbers them.
enum TrackingAreaOptions : unsigned long
{
    TrackingMouseEnteredAndExited = 0x01,
    TrackingMouseMoved = 0x02,
    TrackingCursorUpdate = 0x04,
    TrackingActiveWhenFirstResponder = 0x10,
    TrackingActiveInKeyWindow = 0x20,
    TrackingActiveInActiveApp = 0x40,
    TrackingActiveAlways = 0x80,
};

// A region of a view whose owner hears the mouse enter, move in and leave.
class TrackingArea : public Object
{
public:
    ~TrackingArea() override;
    // Owned by the caller. The owner is not retained (a slot: Slot.h); one handed in while a
    // refusal picks the caller is refused, and the area has none.
    [[gnu::noinline]] TrackingArea(NSRect rect, unsigned long options, View* owner);
    NSRect rect() const { return __rect; }
    unsigned long options() const { return __options; }
    View* owner() const { return __owner.get(); }

private:
    friend class View;
    NSRect __rect;
    unsigned long __options;
    ObjectSlot<View> __owner;

public:
    // Lists every member above that holds or names another's (Census.h).
    void __holdings(Holdings& holdings) const override;
    // Every member above, by type (Layout.h).
    void __layout(Layout& layout) const override;
};

class View : public Responder
{
public:
    // initWithFrame: a new view owned by the caller.
    explicit View(NSRect frame);
    ~View() override;

    // The class as AppKit would name it; subclasses answer their own.
    virtual const char* className() const { return "NSView"; }

    NSRect frame() const { return __frame; }
    virtual void setFrame(NSRect frame);
    void setFrameOrigin(NSPoint origin);
    virtual void setFrameSize(NSSize size);
    NSRect bounds() const { return NSMakeRect(0, 0, __frame.size.width, __frame.size.height); }
    virtual bool isFlipped() const { return false; }

    bool isHidden() const { return __hidden; }
    void setHidden(bool hidden);
    bool isHiddenOrHasHiddenAncestor() const;

    const std::string& toolTip() const { return __toolTip; }
    void setToolTip(const std::string& toolTip) { __toolTip = toolTip; }
    // The identifier under which a view-based outline view keeps the view for reuse.
    const std::string& identifier() const { return __identifier; }
    void setIdentifier(const std::string& identifier) { __identifier = identifier; }

    // The part of the bounds that the superviews' bounds leave in sight (all of them for a
    // view without a superview), in the view's own coordinates.
    NSRect visibleRect() const;

    const std::vector<View*>& subviews() const { return __subviews; }
    View* superview() const { return __superview; }
    Window* window() const { return __window; }
    // Retains the view; a view that has a superview leaves it first. The view itself or an
    // ancestor of this one is refused (nothing changes), and so is a view handed in while a
    // refusal picks the caller (Provenance.h).
    [[gnu::noinline]] void addSubview(View* view);
    // The frameworks' own: what they add of their own accord, or for a caller they asked.
    void __addSubview(View* view);
    // Releases the view held by the superview; the caller's own references stay.
    virtual void removeFromSuperview();
    bool isDescendantOf(const View* view) const;

    // Marks the view for drawing; every call with true is counted.
    virtual void setNeedsDisplay(bool flag);
    // Marks a part of the view for drawing (counted as above); AppKit's own changes of the
    // view tree, such as a subview leaving, come this way and not through setNeedsDisplay.
    virtual void setNeedsDisplayInRect(NSRect rect);
    bool needsDisplay() const { return __needsDisplay; }
    long displayRequests() const { return __displayRequests; }
    // Draws the view's own content into the current graphics context; nothing by default.
    virtual void drawRect(NSRect dirtyRect);
    // Asks the window for a display pass.
    void display();
    // Drawing outside a display pass: between lockFocus and unlockFocus the view's drawing is
    // added on top of its window's last display record (the next pass replaces it); nothing is
    // recorded for a view outside a window.
    void lockFocus();
    void unlockFocus();

    // Conversions between this view's coordinates and its window's base coordinates (origin at
    // the bottom left of the content area, y up), and between two views of one window (null:
    // the window's base coordinates).
    NSPoint convertPointToBase(NSPoint point) const;
    NSPoint convertPointFromBase(NSPoint point) const;
    NSPoint convertPoint(NSPoint point, const View* fromView) const;
    NSPoint convertPointToView(NSPoint point, const View* toView) const;
    NSRect convertRectToView(NSRect rect, const View* toView) const;
    NSRect convertRectFromView(NSRect rect, const View* fromView) const;

    // The deepest visible view under the point (in the superview's coordinates), or null.
    virtual View* hitTest(NSPoint point);
    // Whether a click that activates the window also reaches the view; the stand-in delivers
    // every such click (see the README), so only code that asks sees the answer.
    virtual bool acceptsFirstMouse(Event* event);

    // Retained; refused (nothing changes) while a refusal picks the caller.
    [[gnu::noinline]] void addTrackingArea(TrackingArea* area);
    void removeTrackingArea(TrackingArea* area);
    const std::vector<TrackingArea*>& trackingAreas() const { return __trackingAreas; }

    // Gesture recognizers (retained; refused, with nothing changed, while a refusal picks the
    // caller). A click that a click recognizer of the view takes never reaches the view's
    // mouseDown and mouseUp (see GestureRecognizer.h).
    [[gnu::noinline]] void addGestureRecognizer(GestureRecognizer* recognizer);
    void removeGestureRecognizer(GestureRecognizer* recognizer);
    const std::vector<GestureRecognizer*>& gestureRecognizers() const
    {
        return __gestureRecognizers;
    }

    // Whether Tab may move the keyboard focus here.
    virtual bool canBecomeKeyView() const;

    // By default the subviews are asked in order; true when one of them handled the key.
    bool performKeyEquivalent(Event* event) override;

    // A new representation (owned by the caller) sized for the rectangle at the window's
    // backing scale (1 outside a window), and the view's drawing inside the rectangle painted
    // into it.
    BitmapImageRep* bitmapImageRepForCachingDisplayInRect(NSRect rect) const;
    void cacheDisplayInRect(NSRect rect, BitmapImageRep* rep);

    // PDF data of the view's drawing inside the rectangle (autoreleased); in the stand-in the
    // "PDF" is a PNG picture at one pixel per point, which Image::createWithData reads. Null
    // for an empty rectangle.
    Data* dataWithPDFInsideRect(NSRect rect);

    // Drag and drop (Drag.h). The pasteboard types the view takes drops of.
    void registerForDraggedTypes(const std::vector<std::string>& types);
    void unregisterDraggedTypes();
    const std::vector<std::string>& registeredDraggedTypes() const { return __draggedTypes; }
    // Begins a drag of the items from the event with the source (retained by the session in
    // a slot, which becomes the drag in progress); answers it.
    [[gnu::noinline]] DraggingSession* beginDraggingSession(const std::vector<DraggingItem*>& items,
                                                            Event* event, View* source);
    // Source side: the operations allowed in the context (none by default), whether modifier
    // keys leave them alone, and the end of the drag.
    virtual unsigned long draggingSessionSourceOperationMask(DraggingSession* session,
                                                             long context);
    virtual bool ignoreModifierKeysForDraggingSession(DraggingSession* session);
    virtual void draggingSessionEnded(DraggingSession* session, NSPoint screenPoint,
                                      unsigned long operation);
    // Destination side: by default none is taken, an update keeps the entered answer, and
    // preparing agrees.
    virtual unsigned long draggingEntered(DraggingInfo* info);
    virtual unsigned long draggingUpdated(DraggingInfo* info);
    virtual void draggingExited(DraggingInfo* info);
    virtual bool prepareForDragOperation(DraggingInfo* info);
    virtual bool performDragOperation(DraggingInfo* info);
    virtual void concludeDragOperation(DraggingInfo* info);

    // The view's mapping to its window's device space (what drawing records use).
    DeviceTransform deviceTransform() const;

    // The window's display pass: draws this view and its subviews.
    void __drawTree(GraphicsContext& context);
    // Set by the window (or the superview) for the whole subtree.
    void __setWindow(Window* window);

    // Lets go of the subviews, click recognizers and tracking areas that go (with their owners
    // or targets), and leaves a superview or window that goes (Census.h).
    size_t __letGoOf(const Going& going) override;
    // Takes the subview out without calling it (its code is closed); the reference this view
    // held goes back, which keeps a closed object (ClosedCode).
    void __abandonSubview(View* view);

protected:
    // Called after the view joined or left a window.
    virtual void viewDidMoveToWindow() {}
    // Called before a subview leaves this view, whoever takes it out.
    virtual void willRemoveSubview(View*) {}

private:
    // Its window's code closed: the view and everything inside it leave it unasked.
    void __leaveClosedWindow();
    // The view's mapping to its window's base coordinates: x + tx, sy · y + ty.
    DeviceTransform __baseTransform() const;

    NSRect __frame;
    bool __hidden;
    std::string __toolTip;
    std::string __identifier;
    std::vector<View*> __subviews;
    View* __superview;
    Window* __window;
    bool __needsDisplay;
    long __displayRequests;
    std::vector<TrackingArea*> __trackingAreas;
    std::vector<GestureRecognizer*> __gestureRecognizers;
    std::vector<std::string> __draggedTypes;
    // The frameworks' own context between lockFocus and unlockFocus: it names the window's
    // drawing record, which holds nothing of anyone's.
    GraphicsContext* __focusContext = nullptr;

public:
    // Lists every member above that holds or names another's (Census.h).
    void __holdings(Holdings& holdings) const override;
    // Every member above, by type (Layout.h).
    void __layout(Layout& layout) const override;
};

// Its slot's table lies in this library (Slot.h).
extern template class ObjectSlot<View>;

} // namespace cocoa
