/*
 * Keeps the view tree and everything a view holds. A view retains its subviews, tracking areas and
 * gesture recognizers, but only names its superview and window. Points move between views through
 * each view's base transform, built from the frames up the superview chain, with a sign flip
 * wherever a view's flippedness differs from its superview's; hit testing, drawing and rect
 * conversion all use the same arithmetic. __setWindow carries the window down a subtree. Teardown
 * and __letGoOf clear the window's and the application's records of a view before releasing
 * anything, and skip closed code.
 */
#include "platform/cocoa/View.h"

#include "platform/cocoa/Application.h"
#include "platform/cocoa/Bitmap.h"
#include "platform/cocoa/Census.h"
#include "platform/cocoa/ClosedCode.h"
#include "platform/cocoa/Data.h"
#include "platform/cocoa/Drag.h"
#include "platform/cocoa/GestureRecognizer.h"
#include "platform/cocoa/Image.h"
#include "platform/cocoa/Renderer.h"
#include "platform/cocoa/Window.h"

#include <algorithm>
#include <cmath>

namespace cocoa
{

void TrackingArea::__holdings(Holdings& holdings) const
{
    Object::__holdings(holdings);
    holdings.slot(__owner, "TrackingArea::__owner");
}

void TrackingArea::__layout(Layout& layout) const
{
    Object::__layout(layout);
    ORV_LAYOUT(layout, TrackingArea, __rect, __options, __owner);
}

// The owner goes into a slot with the caller's return address as provenance, so it is recorded in
// the name of whoever built the area.
TrackingArea::TrackingArea(NSRect rect, unsigned long options, View* owner)
    : __rect(rect), __options(options), __owner(this, "a tracking area's owner")
{
    __owner.set(owner, Provenance::here(__builtin_return_address(0)));
}

// Only the superview and window are named rather than retained; this matches __addSubview
// retaining a subview and removeFromSuperview releasing it.
void View::__holdings(Holdings& holdings) const
{
    Responder::__holdings(holdings);
    holdings.retainsEach(__subviews, "View::__subviews");
    holdings.names(__superview, "View::__superview");
    holdings.names(__window, "View::__window");
    holdings.retainsEach(__trackingAreas, "View::__trackingAreas");
    holdings.retainsEach(__gestureRecognizers, "View::__gestureRecognizers");
}

void View::__layout(Layout& layout) const
{
    Responder::__layout(layout);
    ORV_LAYOUT(layout, View, __frame, __hidden, __toolTip, __identifier, __subviews, __superview,
               __window, __needsDisplay, __displayRequests, __trackingAreas, __gestureRecognizers,
               __draggedTypes, __focusContext);
}

View::View(NSRect frame)
    : __frame(frame), __hidden(false), __superview(nullptr), __window(nullptr),
      __needsDisplay(true), __displayRequests(0)
{
    // A chain whose next link is forgotten goes on at the superview, as a view's does.
    __whenNextResponderForgotten([this] { __linkNextResponder(__superview); });
}

// Focus, the application's records and the window's records are cleared first, while this view is
// still whole.
View::~View()
{
    unlockFocus();
    Application::sharedApplication()->__forgetView(this);
    if (__window != nullptr)
        __window->__viewDying(this);
    // Every subview leaves before any is released: a subview's destructor may take a sibling
    // out, or add one, and finds this view holding nothing.
    std::vector<View*> subviews;
    subviews.swap(__subviews);
    for (View* view : subviews)
    {
        view->__superview = nullptr;
        view->__linkNextResponder(nullptr);
    }
    // A subview re-added elsewhere by what an earlier one triggered has a superview again and
    // keeps its new window.
    for (View* view : subviews)
        if (view->__superview == nullptr)
            view->__setWindow(nullptr);
    std::vector<TrackingArea*> areas;
    areas.swap(__trackingAreas);
    std::vector<GestureRecognizer*> recognizers;
    recognizers.swap(__gestureRecognizers);
    // Recognizers lose their view before any release, so none of them points at this dying view.
    for (GestureRecognizer* recognizer : recognizers)
        recognizer->__setView(nullptr);
    for (View* view : subviews)
        view->release();
    for (TrackingArea* area : areas)
        area->release();
    for (GestureRecognizer* recognizer : recognizers)
        recognizer->release();
}

// The refusal check uses the caller's address. A recognizer added twice is listed and retained
// twice, and each removeGestureRecognizer call takes out one entry.
void View::addGestureRecognizer(GestureRecognizer* recognizer)
{
    if (recognizer == nullptr || refusedHere(__builtin_return_address(0)))
        return;
    recognizer->retain();
    recognizer->__setView(this);
    __gestureRecognizers.push_back(recognizer);
}

void View::removeGestureRecognizer(GestureRecognizer* recognizer)
{
    auto it = std::find(__gestureRecognizers.begin(), __gestureRecognizers.end(), recognizer);
    if (it == __gestureRecognizers.end())
        return;
    __gestureRecognizers.erase(it);
    recognizer->__setView(nullptr);
    recognizer->release();
}

void View::setFrame(NSRect frame)
{
    __frame = frame;
}

// Both frame setters go through setFrame, so a subclass that overrides setFrame sees every frame
// change.
void View::setFrameOrigin(NSPoint origin)
{
    NSRect frame = __frame;
    frame.origin = origin;
    setFrame(frame);
}

void View::setFrameSize(NSSize size)
{
    NSRect frame = __frame;
    frame.size = size;
    setFrame(frame);
}

// Hiding tells the window only about this view. Showing marks it for display. Setting the current
// value again does nothing.
void View::setHidden(bool hidden)
{
    if (hidden == __hidden)
        return;
    __hidden = hidden;
    if (hidden && __window != nullptr)
        __window->__viewLeaving(this);
    if (!hidden)
        setNeedsDisplay(true);
}

bool View::isHiddenOrHasHiddenAncestor() const
{
    for (const View* view = this; view != nullptr; view = view->__superview)
        if (view->__hidden)
            return true;
    return false;
}

void View::addSubview(View* view)
{
    if (view != nullptr && !refusedHere(__builtin_return_address(0)))
        __addSubview(view);
}

void View::__addSubview(View* view)
{
    // A view never holds itself or an ancestor: view trees stay trees.
    if (view == nullptr || isDescendantOf(view))
        return;
    // The retain comes before removeFromSuperview, which releases; without it a view held only by
    // its old superview would be freed before it is added here.
    view->retain();
    if (view->__superview != nullptr)
        view->removeFromSuperview();
    __subviews.push_back(view);
    // The superview and responder link are set before __setWindow, so viewDidMoveToWindow already
    // sees the new parent.
    view->__superview = this;
    view->__linkNextResponder(this);
    view->__setWindow(__window);
    view->setNeedsDisplay(true);
}

void View::removeFromSuperview()
{
    // The superview is kept in a local because __superview is cleared before the superview is
    // marked for display.
    View* superview = __superview;
    if (superview == nullptr)
        return;
    superview->willRemoveSubview(this);
    auto it = std::find(superview->__subviews.begin(), superview->__subviews.end(), this);
    if (it != superview->__subviews.end())
        superview->__subviews.erase(it);
    __superview = nullptr;
    __linkNextResponder(nullptr);
    __setWindow(nullptr);
    // As in AppKit, the area the view leaves is marked, which does not call the superview's
    // setNeedsDisplay.
    superview->setNeedsDisplayInRect(__frame);
    // Last step: this release may free the view, so nothing may touch members after it.
    release();
}

bool View::isDescendantOf(const View* view) const
{
    for (const View* v = this; v != nullptr; v = v->__superview)
        if (v == view)
            return true;
    return false;
}

void View::setNeedsDisplay(bool flag)
{
    // Passing false clears the flag without counting; each true, and each setNeedsDisplayInRect,
    // adds one request.
    if (flag)
        ++__displayRequests;
    __needsDisplay = flag;
}

void View::setNeedsDisplayInRect(NSRect)
{
    ++__displayRequests;
    __needsDisplay = true;
}

// Bounds are cut by each ancestor's bounds, converted into this view's coordinates. Example:
// bounds 0,0,200,100 inside a superview whose bounds map to -50,0,150,100 give 0,0,100,100.
NSRect View::visibleRect() const
{
    NSRect visible = bounds();
    for (const View* ancestor = __superview; ancestor != nullptr; ancestor = ancestor->__superview)
        visible = NSIntersectionRect(visible, convertRectFromView(ancestor->bounds(), ancestor));
    return visible;
}

void View::drawRect(NSRect) {}

void View::display()
{
    if (__window != nullptr)
        __window->display();
}

// Maps this view's coordinates to the root's as x + tx, sy·y + ty (convertPointFromBase inverts
// exactly that). Example: with a parent of tx 0, ty 0, sy 1, a flipped view framed at
// (10,20,100,50) in an unflipped superview gets localSy -1, c 70, giving tx 10, sy -1, ty 70. Its
// top, local y 0, then lands at y 70, the top of the frame.
DeviceTransform View::__baseTransform() const
{
    DeviceTransform parent;
    bool superFlipped = false;
    if (__superview != nullptr)
    {
        parent = __superview->__baseTransform();
        superFlipped = __superview->isFlipped();
    }
    const double localSy = isFlipped() == superFlipped ? 1.0 : -1.0;
    const double c = localSy > 0 ? __frame.origin.y : __frame.origin.y + __frame.size.height;
    DeviceTransform t;
    t.tx = __frame.origin.x + parent.tx;
    t.sy = parent.sy * localSy;
    t.ty = parent.sy * c + parent.ty;
    return t;
}

// Turns base coordinates into top-down device ones against the root's maximum Y. Example: root
// height 300, base point y 70 gives device y 230 with sy negated.
DeviceTransform View::deviceTransform() const
{
    const View* root = this;
    while (root->__superview != nullptr)
        root = root->__superview;
    const double height = NSMaxY(root->__frame);
    const DeviceTransform base = __baseTransform();
    DeviceTransform t;
    t.tx = base.tx;
    t.sy = -base.sy;
    t.ty = height - base.ty;
    return t;
}

NSPoint View::convertPointToBase(NSPoint point) const
{
    return __baseTransform().apply(point);
}

NSPoint View::convertPointFromBase(NSPoint point) const
{
    const DeviceTransform t = __baseTransform();
    return NSMakePoint(point.x - t.tx, (point.y - t.ty) / t.sy);
}

NSPoint View::convertPoint(NSPoint point, const View* fromView) const
{
    const NSPoint base = fromView != nullptr ? fromView->convertPointToBase(point) : point;
    return convertPointFromBase(base);
}

NSPoint View::convertPointToView(NSPoint point, const View* toView) const
{
    const NSPoint base = convertPointToBase(point);
    return toView != nullptr ? toView->convertPointFromBase(base) : base;
}

// Two opposite corners are converted and sorted with min/abs, so a flip between the views still
// gives a positive size. Example: corners mapping to y 70 and y 20 give origin y 20, height 50.
NSRect View::convertRectToView(NSRect rect, const View* toView) const
{
    const NSPoint a = convertPointToView(rect.origin, toView);
    const NSPoint b = convertPointToView(NSMakePoint(NSMaxX(rect), NSMaxY(rect)), toView);
    return NSMakeRect(std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x),
                      std::abs(b.y - a.y));
}

NSRect View::convertRectFromView(NSRect rect, const View* fromView) const
{
    const NSPoint a = convertPoint(rect.origin, fromView);
    const NSPoint b = convertPoint(NSMakePoint(NSMaxX(rect), NSMaxY(rect)), fromView);
    return NSMakeRect(std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x),
                      std::abs(b.y - a.y));
}

// The point is in the superview's coordinates. A hidden view hides its whole subtree from hits.
View* View::hitTest(NSPoint point)
{
    if (__hidden)
        return nullptr;
    const bool superFlipped = __superview != nullptr && __superview->isFlipped();
    if (!NSMouseInRect(point, __frame, superFlipped))
        return nullptr;
    const double localSy = isFlipped() == superFlipped ? 1.0 : -1.0;
    const double c = localSy > 0 ? __frame.origin.y : __frame.origin.y + __frame.size.height;
    // The same localSy and c as in __baseTransform, inverted, turn the point into this view's
    // coordinates before the subviews are asked.
    const NSPoint local = NSMakePoint(point.x - __frame.origin.x, (point.y - c) / localSy);
    // Subviews may be removed by what hit testing triggers elsewhere; walk a copy.
    const std::vector<View*> subviews = __subviews;
    // Last subview first: later subviews draw on top (see __drawTree), so they take the hit first.
    // With no subview hit, this view is the answer.
    for (auto it = subviews.rbegin(); it != subviews.rend(); ++it)
        if (View* hit = (*it)->hitTest(local))
            return hit;
    return this;
}

BitmapImageRep* View::bitmapImageRepForCachingDisplayInRect(NSRect rect) const
{
    const double scale = __window != nullptr ? __window->backingScaleFactor() : 1.0;
    // Pixel size is the point size times the window's backing scale, rounded. Example: width 100.4
    // at scale 2 gives 201 pixels.
    return new BitmapImageRep(int(std::lround(rect.size.width * scale)),
                              int(std::lround(rect.size.height * scale)), rect.size);
}

void View::cacheDisplayInRect(NSRect rect, BitmapImageRep* rep)
{
    if (rep == nullptr || rect.size.width <= 0)
        return;
    // The scale comes from the rep itself: 200 pixels wide over a 100-point rect renders at 2.
    const double scale = double(rep->pixelsWide()) / rect.size.width;
    rep->setBitmap(Renderer::renderView(this, rect, scale > 0 ? scale : 1.0));
}

void View::lockFocus()
{
    // Locking again while locked, or with no window, does nothing, so a single unlockFocus ends
    // any number of lockFocus calls.
    if (__window == nullptr || __focusContext != nullptr)
        return;
    // The context draws on the window's last display, with this view's device transform and a clip
    // to its bounds, as __drawTree sets them.
    __focusContext = new GraphicsContext(__window->__lastDisplayForDrawing());
    __focusContext->setTransform(deviceTransform());
    __focusContext->clipToRect(bounds());
    __focusContext->setDrawer(className());
    GraphicsContext::pushContext(__focusContext);
}

void View::unlockFocus()
{
    if (__focusContext == nullptr)
        return;
    GraphicsContext::popContext(__focusContext);
    delete __focusContext;
    __focusContext = nullptr;
}

// The bytes returned are a PNG of a render at scale 1. Null comes back for an empty rect, a failed
// render or an empty encoding.
Data* View::dataWithPDFInsideRect(NSRect rect)
{
    if (rect.size.width <= 0 || rect.size.height <= 0)
        return nullptr;
    std::shared_ptr<Bitmap> picture = Renderer::renderView(this, rect, 1.0);
    if (!picture)
        return nullptr;
    const std::vector<uint8_t> png = picture->encodePNG();
    return png.empty() ? nullptr : Data::dataWithBytes(png.data(), png.size());
}

void View::registerForDraggedTypes(const std::vector<std::string>& types)
{
    // Types already registered are skipped, so the list keeps first-registration order without
    // duplicates.
    for (const std::string& type : types)
        if (std::find(__draggedTypes.begin(), __draggedTypes.end(), type) == __draggedTypes.end())
            __draggedTypes.push_back(type);
}

void View::unregisterDraggedTypes()
{
    __draggedTypes.clear();
}

DraggingSession* View::beginDraggingSession(const std::vector<DraggingItem*>& items, Event*,
                                            View* source)
{
    // The event argument is not used. The session carries the caller's provenance and is handed
    // back autoreleased.
    DraggingSession* session =
        new DraggingSession(items, source, Provenance::here(__builtin_return_address(0)));
    session->autorelease();
    return session;
}

unsigned long View::draggingSessionSourceOperationMask(DraggingSession*, long)
{
    return DragOperationNone;
}

bool View::ignoreModifierKeysForDraggingSession(DraggingSession*)
{
    return false;
}

void View::draggingSessionEnded(DraggingSession*, NSPoint, unsigned long) {}

unsigned long View::draggingEntered(DraggingInfo*)
{
    return DragOperationNone;
}

unsigned long View::draggingUpdated(DraggingInfo* info)
{
    return info != nullptr ? info->__enteredOperation() : DragOperationNone;
}

void View::draggingExited(DraggingInfo*) {}

// By default a view agrees to prepare but refuses to perform, so a view that does not override
// performDragOperation does not take the drop.
bool View::prepareForDragOperation(DraggingInfo*)
{
    return true;
}

bool View::performDragOperation(DraggingInfo*)
{
    return false;
}

void View::concludeDragOperation(DraggingInfo*) {}

bool View::acceptsFirstMouse(Event*)
{
    return false;
}

// As with gesture recognizers, the refusal check uses the caller's address and no duplicate check
// is made.
void View::addTrackingArea(TrackingArea* area)
{
    if (area == nullptr || refusedHere(__builtin_return_address(0)))
        return;
    area->retain();
    __trackingAreas.push_back(area);
}

void View::removeTrackingArea(TrackingArea* area)
{
    auto it = std::find(__trackingAreas.begin(), __trackingAreas.end(), area);
    if (it == __trackingAreas.end())
        return;
    __trackingAreas.erase(it);
    // The application forgets the area before the release, so it keeps no record of an area that
    // may be freed.
    Application::sharedApplication()->__forgetTrackingArea(area);
    area->release();
}

bool View::canBecomeKeyView() const
{
    return acceptsFirstResponder() && !isHiddenOrHasHiddenAncestor();
}

bool View::performKeyEquivalent(Event* event)
{
    // Subviews are asked first to last over a copy, so one taken out during the walk is still
    // asked and the loop stays valid. A hidden subview's whole subtree is skipped.
    const std::vector<View*> subviews = __subviews;
    for (View* view : subviews)
        if (!view->isHidden() && view->performKeyEquivalent(event))
            return true;
    return false;
}

// A hidden view draws nothing, not even its subviews. Saving and restoring graphics state keeps
// each view's transform and clip from reaching its siblings.
void View::__drawTree(GraphicsContext& context)
{
    if (__hidden)
        return;
    GraphicsContext::saveGraphicsState();
    context.setTransform(deviceTransform());
    context.clipToRect(bounds());
    context.setDrawer(className());
    {
        // A view's drawing is its maker's code.
        OwnerScope maker(madeBy());
        // The scope runs drawRect in the name of the view's maker, not of whoever asked for the
        // display.
        drawRect(bounds());
    }
    // The flag is cleared only after drawRect has run, so a display request made inside drawRect
    // is cleared too.
    __needsDisplay = false;
    const std::vector<View*> subviews = __subviews;
    // Subviews draw after their superview and in list order, so later ones paint over earlier
    // ones.
    for (View* view : subviews)
        view->__drawTree(context);
    GraphicsContext::restoreGraphicsState();
}

void View::__setWindow(Window* window)
{
    if (window == __window)
        return;
    // Down the subtree one view at a time, each before its subviews and these in order, never by
    // recursion: a tree may be deep. Each is held until it has moved, since what a view hears of
    // its move may take any view out and release it; a closed one is not called, nor what it
    // holds looked at.
    std::vector<View*> pending{retained(this)};
    // pending is a stack. Subviews are pushed in reverse, so the first subview is popped first.
    while (!pending.empty())
    {
        View* view = pending.back();
        pending.pop_back();
        // A view already in the target window is not descended into, and its subtree is left as it
        // is.
        if (view->__window != window)
        {
            if (view->__window != nullptr)
            {
                view->__window->__viewLeaving(view);
                // Out of its window, the mouse is inside none of its areas.
                Application::sharedApplication()->__forgetView(view);
            }
            view->__window = window;
            // __window is set before viewDidMoveToWindow, so the view sees its new window when
            // told.
            view->viewDidMoveToWindow();
            for (auto it = view->__subviews.rbegin(); it != view->__subviews.rend(); ++it)
                if (!Census::isClosed(*it))
                    pending.push_back(retained(*it));
        }
        view->release();
    }
}

// The window gets __lostViews rather than __viewLeaving, because nothing on the removed view may
// be called.
void View::__abandonSubview(View* view)
{
    auto it = std::find(__subviews.begin(), __subviews.end(), view);
    if (it == __subviews.end())
        return;
    __subviews.erase(it);
    // Only this view's own bookkeeping and that of its window and the application, which name
    // it or a view inside it; the view itself is not called.
    if (__window != nullptr)
        __window->__lostViews();
    Application::sharedApplication()->__forgetView(view);
    setNeedsDisplayInRect(bounds());
    releaseOrKeep(view);
}

size_t View::__letGoOf(const Going& going)
{
    // let counts each subview, recognizer, area and link given up, added to what Responder let go.
    size_t let = Responder::__letGoOf(going);
    // When mayCall holds, the ordinary removal paths run with their callbacks; otherwise only this
    // side's bookkeeping changes.
    const bool mayCall = going.mayCall();
    // Each is held while it is let go of: what goes may take anything out as it goes.
    std::vector<View*> goingSubviews;
    for (View* view : __subviews)
        if (going.goes(view))
            goingSubviews.push_back(view);
    HeldObjects heldSubviews(goingSubviews);
    for (View* view : goingSubviews)
    {
        // A closed subview is not read: its memory may have gone with its code.
        const bool stillHere =
            mayCall ? view->__superview == this
                    : std::find(__subviews.begin(), __subviews.end(), view) != __subviews.end();
        if (!stillHere)
            continue;
        if (mayCall)
            view->removeFromSuperview();
        else
            __abandonSubview(view);
        ++let;
    }
    std::vector<GestureRecognizer*> goingRecognizers;
    // A recognizer also goes when its target goes, and an area when its owner goes.
    for (GestureRecognizer* recognizer : __gestureRecognizers)
        if (going.goes(recognizer) || going.names(recognizer->__target))
            goingRecognizers.push_back(recognizer);
    HeldObjects heldRecognizers(goingRecognizers);
    for (GestureRecognizer* recognizer : goingRecognizers)
    {
        auto it = std::find(__gestureRecognizers.begin(), __gestureRecognizers.end(), recognizer);
        if (it == __gestureRecognizers.end())
            continue;
        if (mayCall)
            removeGestureRecognizer(recognizer);
        else
        {
            __gestureRecognizers.erase(it);
            recognizer->release();
        }
        ++let;
    }
    std::vector<TrackingArea*> goingAreas;
    for (TrackingArea* area : __trackingAreas)
        if (going.goes(area) || going.names(area->__owner))
            goingAreas.push_back(area);
    HeldObjects heldAreas(goingAreas);
    for (TrackingArea* area : goingAreas)
    {
        auto it = std::find(__trackingAreas.begin(), __trackingAreas.end(), area);
        if (it == __trackingAreas.end())
            continue;
        __trackingAreas.erase(it);
        Application::sharedApplication()->__forgetTrackingArea(area);
        area->release();
        ++let;
    }
    // A superview or window that goes is left: the view stays, out of what goes.
    if (going.goes(__superview))
    {
        // This view is held while leaving, since removeFromSuperview releases it.
        HeldObjects self(std::vector<View*>{this});
        if (mayCall)
            removeFromSuperview();
        else
        {
            __superview = nullptr;
            __linkNextResponder(nullptr);
            __leaveClosedWindow();
        }
        ++let;
    }
    else if (__superview == nullptr && going.goes(__window))
    {
        // The content view of a window that goes.
        HeldObjects self(std::vector<View*>{this});
        if (mayCall)
            __window->__letGoOfContentView();
        else
        {
            __linkNextResponder(nullptr);
            __leaveClosedWindow();
        }
        ++let;
    }
    return let;
}

// Clears __window down the subtree with no retains, no __viewLeaving and no viewDidMoveToWindow.
void View::__leaveClosedWindow()
{
    // The window is of closed code: it is not told, and neither is anything inside this view.
    // Down the subtree without recursion; what is closed inside it is not touched.
    std::vector<View*> pending{this};
    while (!pending.empty())
    {
        View* view = pending.back();
        pending.pop_back();
        view->__window = nullptr;
        for (View* subview : view->__subviews)
            if (!Census::isClosed(subview))
                pending.push_back(subview);
    }
}

TrackingArea::~TrackingArea() = default;

// Explicit instantiation: the code of ObjectSlot<View> is emitted in this file.
template class ObjectSlot<View>;

} // namespace cocoa
