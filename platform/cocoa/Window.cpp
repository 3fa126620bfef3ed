/*
 * Implements a window that owns a content view tree, sends mouse and key events to views while
 * each runs under its maker's owner scope, tracks the first responder in a slot, and records
 * drawing into a DrawingRecord. The shared Application is told when a listed window is made or
 * dies, is ordered front or out, is restacked, or becomes key. The mouse view, the pressed gesture
 * view and the field editor are held in plain pointers, and __viewLeaving, __viewDying,
 * __lostViews and __letGoOf clear them when views go. Every first-responder change runs through
 * __makeFirstResponder, whose __changingResponder flag lets only the outermost change reset it.
 */
#include "platform/cocoa/Window.h"

#include "platform/cocoa/Application.h"
#include "platform/cocoa/Color.h"
#include "platform/cocoa/Event.h"
#include "platform/cocoa/GestureRecognizer.h"
#include "platform/cocoa/Layout.h"
#include "platform/cocoa/Screen.h"
#include "platform/cocoa/TextField.h"
#include "platform/cocoa/TextView.h"
#include "platform/cocoa/View.h"

#include <algorithm>
#include <atomic>

namespace cocoa
{

namespace
{

// Hands each window its own number, starting at 1; being atomic, windows made on different threads
// still get distinct numbers.
std::atomic<long> nextWindowNumber{1};

// The views of the tree in drawing order (the view first, then each subview's tree).
void collect(View* view, std::vector<View*>& out)
{
    out.push_back(view);
    for (View* sub : view->subviews())
        collect(sub, out);
}

// The content view: flipped or not as its class says, at the window's origin.
class ContentView : public View
{
public:
    explicit ContentView(NSRect frame) : View(frame) {}

    // Reports View's layout, then a ContentView entry that adds no members of its own.
    void __layout(Layout& layout) const override
    {
        View::__layout(layout);
        ORV_LAYOUT(layout, ContentView);
    }
};

} // namespace

void WindowDelegate::windowDidBecomeKey(Window*) {}

void WindowDelegate::windowDidResignKey(Window*) {}

// By default a close is allowed, so performClose stops only for a delegate that overrides this and
// returns false.
bool WindowDelegate::windowShouldClose(Window*)
{
    return true;
}

void WindowDelegate::windowWillClose(Window*) {}

// Owned pointers are reported as retains, the delegate and first responder as slots, and the mouse
// view, which is kept without a retain, only as named.
void Window::__holdings(Holdings& holdings) const
{
    Responder::__holdings(holdings);
    holdings.retains(__contentView, "Window::__contentView");
    holdings.retains(__background, "Window::__background");
    holdings.slot(__delegate, "Window::__delegate");
    holdings.slot(__firstResponder, "Window::__firstResponder");
    holdings.retains(__fieldEditor, "Window::__fieldEditor");
    holdings.names(__mouseView, "Window::__mouseView");
    holdings.retains(__gestureView, "Window::__gestureView");
}

void Window::__layout(Layout& layout) const
{
    Responder::__layout(layout);
    ORV_LAYOUT(layout, Window, __number, __titlebarMenuButton, __styleMask, __frame, __contentView,
               __title, __level, __background, __releasedWhenClosed, __hidesOnDeactivate,
               __hiddenByDeactivation, __hasShadow, __shadowInvalidations, __delegate, __visible,
               __firstResponder, __listed, __changingResponder, __fieldEditor, __mouseView,
               __gestureView, __lastDisplay, __displayPasses, __stamp);
}

// The backing and defer arguments are ignored. __styleMask is set in the initializer list before
// frameRectForContentRect reads it: a titled 400x300 content rectangle gives a 400x322 frame.
Window::Window(NSRect contentRect, unsigned long styleMask, unsigned long, bool)
    : __number(nextWindowNumber++), __styleMask(styleMask), __frame{}, __contentView(nullptr),
      __level(NormalWindowLevel), __background(nullptr), __releasedWhenClosed(true),
      __hidesOnDeactivate(false), __hiddenByDeactivation(false), __hasShadow(true),
      __shadowInvalidations(0), __delegate(this, "a window's delegate"), __visible(false),
      __firstResponder(this, "a window's first responder"), __changingResponder(false),
      __fieldEditor(nullptr), __mouseView(nullptr), __displayPasses(0), __stamp(0)
{
    __frame = frameRectForContentRect(contentRect);
    // __setContentView retains the new view, so the release below drops the construction reference
    // and leaves the window as its only owner.
    View* content = new ContentView(NSMakeRect(0, 0, contentRect.size.width, contentRect.size.height));
    __setContentView(content);
    content->release();
    // A window made while a refusal picks its maker's code is never the application's: it is
    // not listed, shown or given key status.
    __listed = !refusedHere(__builtin_return_address(0));
    if (__listed)
        Application::sharedApplication()->__windowMade(this);
}

// Only a listed window tells the application, matching the constructor. The first responder slot
// is emptied without asking anyone to resign, and the content view is unlinked from the chain and
// the window before its release, so it never points back at a dying window.
Window::~Window()
{
    if (__listed)
        Application::sharedApplication()->__windowDying(this);
    __firstResponder.clear();
    if (__contentView != nullptr)
    {
        __contentView->__linkNextResponder(nullptr);
        __contentView->__setWindow(nullptr);
        __contentView->release();
    }
    releaseAndClear(__gestureView);
    releaseAndClear(__fieldEditor);
    releaseAndClear(__background);
}

// Only the height changes and the origin stays, so with y up the content shares the frame's bottom
// edge: a titled frame (0,0,400,322) gives content (0,0,400,300).
NSRect Window::contentRectForFrameRect(NSRect frame) const
{
    if (__styleMask & WindowStyleMaskTitled)
        frame.size.height -= titleBarHeight;
    return frame;
}

NSRect Window::frameRectForContentRect(NSRect content) const
{
    if (__styleMask & WindowStyleMaskTitled)
        content.size.height += titleBarHeight;
    return content;
}

// The content view always resizes to the content size at (0,0); a redraw happens only when asked
// for and the window is visible.
void Window::setFrame(NSRect frame, bool display)
{
    __frame = frame;
    if (__contentView != nullptr)
    {
        const NSRect content = contentRectForFrameRect(frame);
        __contentView->setFrame(NSMakeRect(0, 0, content.size.width, content.size.height));
    }
    if (display && __visible)
        this->display();
}

void Window::setFrameOrigin(NSPoint origin)
{
    NSRect frame = __frame;
    frame.origin = origin;
    setFrame(frame, false);
}

void Window::setContentSize(NSSize size)
{
    // Example: a titled frame (100,100,400,322) has content (100,100,400,300); a new size of
    // 400x200 moves origin.y by 300-200 to 200, giving frame (100,200,400,222), whose top stays at
    // 422.
    NSRect content = contentRectForFrameRect(__frame);
    // The top edge stays where it is.
    content.origin.y += content.size.height - size.height;
    content.size = size;
    setFrame(frameRectForContentRect(content), false);
}

void Window::center()
{
    // Without a main screen the window does not move. Example: screen 1440x900 at (0,0) and window
    // 400x322 give x = 1040/2 = 520 and y = 578*2/3, about 385.3.
    Screen* main = Screen::mainScreen();
    if (main == nullptr)
        return;
    const NSRect screen = main->frame();
    const double freeWidth = screen.size.width - __frame.size.width;
    const double freeHeight = screen.size.height - __frame.size.height;
    setFrameOrigin(NSMakePoint(screen.origin.x + freeWidth / 2,
                               screen.origin.y + freeHeight * 2 / 3));
}

void Window::setContentView(View* view)
{
    // Only installing a view can be refused; clearing the content view never is.
    if (view != nullptr && refusedHere(__builtin_return_address(0)))
        return;
    __setContentView(view);
}

void Window::__setContentView(View* view)
{
    // Setting the same view again returns before it is removed from its superview or given a new
    // frame.
    if (view == __contentView)
        return;
    if (view != nullptr)
    {
        // The retain comes before the removal, so a superview that held the view cannot free it
        // while it is being moved.
        view->retain();
        view->removeFromSuperview();
    }
    if (__contentView != nullptr)
    {
        __contentView->__linkNextResponder(nullptr);
        __contentView->__setWindow(nullptr);
        __contentView->release();
    }
    __contentView = view;
    if (view != nullptr)
    {
        const NSRect content = contentRectForFrameRect(__frame);
        view->setFrame(NSMakeRect(0, 0, content.size.width, content.size.height));
        // The window becomes the content view's next responder, which makes it the end of the
        // responder chain.
        view->__linkNextResponder(this);
        view->__setWindow(this);
    }
}

void Window::__letGoOfContentView()
{
    // The frameworks' own, whoever's code is going.
    OwnerScope frameworks(nullptr);
    // The empty view fills the current content area; it is released after installing so the window
    // holds its only reference.
    const NSRect area = contentRectForFrameRect(__frame);
    View* empty = new View(NSMakeRect(0, 0, area.size.width, area.size.height));
    __setContentView(empty);
    empty->release();
}

size_t Window::__letGoOf(const Going& going)
{
    // Returns how many of its references went. mayCall says whether the going objects may be
    // called: if so, the ordinary paths (resigning, replacing the view) run; if not, references
    // are dropped without calling them.
    size_t let = Responder::__letGoOf(going);
    const bool mayCall = going.mayCall();
    HeldObjects self(std::vector<Window*>{this});
    Responder* first = __firstResponder.get();
    if (going.goes(first))
    {
        // Without calls the slot is simply emptied; with calls the window takes the status itself,
        // and a responder that refuses to resign is reported to the going.
        if (!mayCall)
            __firstResponder.clear();
        else if (!__makeFirstResponder(this))
            going.cannotLetGo(this, first, "keeps a first responder that will not resign");
        ++let;
    }
    if (going.goes(__contentView))
    {
        // Without calls the pointer is detached before anything else, so the later
        // __setContentView finds no old view to call; __lostViews drops references into that tree
        // and the application forgets it before its release.
        if (mayCall)
            __letGoOfContentView();
        else
        {
            View* gone = __contentView;
            __contentView = nullptr;
            __lostViews();
            Application::sharedApplication()->__forgetView(gone);
            gone->release();
            __letGoOfContentView();
        }
        ++let;
    }
    if (going.goes(__mouseView))
    {
        __mouseView = nullptr;
        ++let;
    }
    let += releaseIfGoing(going, __gestureView);
    if (going.goes(__fieldEditor))
    {
        // With calls the editor is detached from its delegate and superview; without calls only
        // the first responder slot is cleared if the editor holds it. The editor is released
        // either way.
        if (mayCall)
            __abandonFieldEditor();
        else if (firstResponder() == __fieldEditor)
            __firstResponder.clear();
        releaseAndClear(__fieldEditor);
        ++let;
    }
    return let + releaseIfGoing(going, __background);
}

void Window::setLevel(long level)
{
    __level = level;
    // The application restacks on every call, even when the level is unchanged.
    Application::sharedApplication()->__restack();
}

void Window::setBackgroundColor(Color* color)
{
    // The new colour is retained before the old one is released, so setting the same colour again
    // cannot free it.
    retained(color);
    releaseAndClear(__background);
    __background = color;
}

void Window::orderFront(Object*)
{
    // An unlisted window can never be shown, and so it can never become key either.
    if (!__listed)
        return;
    __visible = true;
    __hiddenByDeactivation = false;
    Application::sharedApplication()->__orderFront(this);
}

void Window::orderOut(Object*)
{
    // Ordering out a hidden window does nothing, so the application hears each hide once.
    if (!__visible)
        return;
    __visible = false;
    Application::sharedApplication()->__orderOut(this);
}

void Window::makeKeyAndOrderFront(Object* sender)
{
    orderFront(sender);
    // makeKeyWindow needs __visible, so it has to run after orderFront.
    makeKeyWindow();
}

void Window::makeKeyWindow()
{
    if (!__visible || !canBecomeKeyWindow())
        return;
    Application::sharedApplication()->__setKeyWindow(this);
}

bool Window::isKeyWindow() const
{
    return Application::sharedApplication()->keyWindow() == this;
}

bool Window::isMainWindow() const
{
    return Application::sharedApplication()->mainWindow() == this;
}

bool Window::canBecomeKeyWindow() const
{
    // Only the titled bit counts; a borderless mask of 0 gives false.
    return (__styleMask & WindowStyleMaskTitled) != 0;
}

bool Window::canBecomeMainWindow() const
{
    return (__styleMask & WindowStyleMaskTitled) != 0;
}

void Window::setDelegate(WindowDelegate* delegate)
{
    // The slot records the caller's return address as the delegate's provenance.
    __delegate.set(delegate, Provenance::here(__builtin_return_address(0)));
}

Responder* Window::firstResponder() const
{
    // An empty slot is the window itself: a first responder forgotten gives the status back.
    Responder* first = __firstResponder.get();
    return first != nullptr ? first : const_cast<Window*>(this);
}

void Window::__setKey(bool key)
{
    // Sends key status changes to the delegate; with no delegate nothing happens.
    WindowDelegate* delegate = __delegate.get();
    if (delegate == nullptr)
        return;
    if (key)
        delegate->windowDidBecomeKey(this);
    else
        delegate->windowDidResignKey(this);
}

void Window::performClose(Object*)
{
    WindowDelegate* delegate = __delegate.get();
    if (delegate != nullptr && !delegate->windowShouldClose(this))
        return;
    close();
}

void Window::close()
{
    // The retain keeps the window alive through orderOut and the delegate call.
    // __releasedWhenClosed is read before the balancing release, because the second release may
    // free the window: a count of 1 goes 2, 1, 0.
    retain();
    orderOut(nullptr);
    if (WindowDelegate* delegate = __delegate.get())
        delegate->windowWillClose(this);
    const bool releaseNow = __releasedWhenClosed;
    release();
    if (releaseNow)
        release();
}

bool Window::makeFirstResponder(Responder* responder)
{
    // Only other responders can be refused; null and the window itself always go through.
    if (responder != nullptr && responder != this && refusedHere(__builtin_return_address(0)))
        return false;
    return __makeFirstResponder(responder);
}

bool Window::__makeFirstResponder(Responder* responder)
{
    // Null means the window. outer is true only in the outermost call, so a nested change, such as
    // a text field handing over to the field editor, leaves __changingResponder set until the
    // outer change ends.
    if (responder == nullptr)
        responder = this;
    if (responder == firstResponder())
        return true;
    const bool outer = !__changingResponder;
    __changingResponder = true;
    Responder* old = firstResponder();
    // If the old responder will not resign, nothing changes and false is returned.
    if (!old->resignFirstResponder())
    {
        if (outer)
            __changingResponder = false;
        return false;
    }
    // A responder may hand the status on while it becomes first responder (a text field to
    // the field editor); what it handed on to stays.
    if (responder == this)
        __firstResponder.clear();
    else
        __firstResponder.set(responder, Provenance());
    // The window always accepts; any other responder must both accept and become.
    bool accepted = responder == this ||
                    (responder->acceptsFirstResponder() && responder->becomeFirstResponder());
    // A refusal empties the slot only if it still names the refuser, which leaves the window as
    // first responder. The responder that resigned is not put back.
    if (!accepted && __firstResponder.get() == responder)
        __firstResponder.clear();
    if (outer)
        __changingResponder = false;
    return accepted;
}

void Window::__lostViews()
{
    // Which views were inside the lost ones is not asked of them: everything named here goes.
    __mouseView = nullptr;
    releaseAndClear(__gestureView);
    __firstResponder.clear();
}

TextView* Window::fieldEditor(bool create, Object*)
{
    // Made only on demand, with a zero rectangle; the window keeps the reference and releases it
    // when destroyed.
    if (__fieldEditor == nullptr && create)
    {
        // The window's own part, whoever's code first edits in it: keys typed into it run
        // in the window's maker's name.
        OwnerScope maker(madeBy());
        __fieldEditor = new TextView(NSMakeRect(0, 0, 0, 0));
        __fieldEditor->setFieldEditor(true);
    }
    return __fieldEditor;
}

Screen* Window::screen() const
{
    // Picks the screen with the largest overlap. Because the comparison is strict, a tie keeps the
    // earlier screen; with no overlap at all it falls back to mainScreen, which may be null.
    Screen* best = nullptr;
    double bestArea = 0;
    for (Screen* s : Screen::screens())
    {
        const NSRect common = NSIntersectionRect(s->frame(), __frame);
        const double area = common.size.width * common.size.height;
        if (area > bestArea)
        {
            bestArea = area;
            best = s;
        }
    }
    return best != nullptr ? best : Screen::mainScreen();
}

double Window::backingScaleFactor() const
{
    Screen* s = screen();
    return s != nullptr ? s->backingScaleFactor() : 1.0;
}

// Window coordinates are relative to the content origin: a titled frame (100,100,400,322) has
// content origin (100,100), so (10,20) maps to (110,120).
NSPoint Window::convertPointToScreen(NSPoint point) const
{
    const NSRect content = contentRectForFrameRect(__frame);
    return NSMakePoint(point.x + content.origin.x, point.y + content.origin.y);
}

NSPoint Window::convertPointFromScreen(NSPoint point) const
{
    const NSRect content = contentRectForFrameRect(__frame);
    return NSMakePoint(point.x - content.origin.x, point.y - content.origin.y);
}

NSRect Window::convertRectToScreen(NSRect rect) const
{
    rect.origin = convertPointToScreen(rect.origin);
    return rect;
}

NSRect Window::convertRectFromScreen(NSRect rect) const
{
    rect.origin = convertPointFromScreen(rect.origin);
    return rect;
}

void Window::sendEvent(Event* event)
{
    // The retain keeps the window alive through handlers that close or release it; it is balanced
    // at the end.
    retain();
    switch (event->type())
    {
    case EventTypeLeftMouseDown:
    case EventTypeRightMouseDown:
    {
        // A click on a window that is not key makes it key and brings it to the front before the
        // hit test.
        if (!isKeyWindow() && canBecomeKeyWindow())
            makeKeyAndOrderFront(nullptr);
        View* hit = __contentView != nullptr ? __contentView->hitTest(event->locationInWindow())
                                             : nullptr;
        // Kept without a retain for later drags and releases; __viewLeaving and __viewDying clear
        // it.
        __mouseView = hit;
        if (hit == nullptr)
            break;
        // The view may go while it handles its own press (its handler rebuilds what holds it).
        hit->retain();
        // Only left clicks go to a click recognizer; right clicks always reach the view.
        if (event->type() == EventTypeLeftMouseDown && __clickRecognizer(hit) != nullptr)
        {
            // The recognizer takes the click; the view hears nothing of it.
            releaseAndClear(__gestureView);
            __gestureView = retained(hit);
            __mouseView = nullptr;
        }
        else
        {
            OwnerScope maker(hit->madeBy());
            if (event->type() == EventTypeLeftMouseDown)
                hit->mouseDown(event);
            else
                hit->rightMouseDown(event);
        }
        hit->release();
        break;
    }
    case EventTypeLeftMouseUp:
    case EventTypeRightMouseUp:
    {
        // A held press fires the recognizer only if the view is still in this window and the
        // release lands inside its bounds; otherwise the press is dropped. __gestureView is
        // cleared first, so events arriving during recognize do not see it.
        if (event->type() == EventTypeLeftMouseUp && __gestureView != nullptr)
        {
            View* view = __gestureView;
            __gestureView = nullptr;
            const NSPoint local = view->convertPointFromBase(event->locationInWindow());
            GestureRecognizer* recognizer = __clickRecognizer(view);
            if (recognizer != nullptr && view->window() == this &&
                NSPointInRect(local, view->bounds()))
            {
                recognizer->retain();
                recognizer->recognize();
                recognizer->release();
            }
            view->release();
            break;
        }
        // The release goes to the view that was pressed, or else to whatever is under the pointer.
        // __mouseView is cleared before the handler runs.
        View* target = __mouseView;
        if (target == nullptr && __contentView != nullptr)
            target = __contentView->hitTest(event->locationInWindow());
        __mouseView = nullptr;
        if (target != nullptr)
        {
            target->retain();
            {
                OwnerScope maker(target->madeBy());
                if (event->type() == EventTypeLeftMouseUp)
                    target->mouseUp(event);
                else
                    target->rightMouseUp(event);
            }
            target->release();
        }
        break;
    }
    case EventTypeLeftMouseDragged:
    case EventTypeRightMouseDragged:
        // Drags reach only the pressed view, so none are sent after a press that missed or went to
        // a recognizer.
        if (View* view = __mouseView)
        {
            OwnerScope maker(view->madeBy());
            if (event->type() == EventTypeLeftMouseDragged)
                view->mouseDragged(event);
            else
                view->rightMouseDragged(event);
        }
        break;
    case EventTypeKeyDown:
        // Key equivalents are offered to the content view tree first; if one is handled, the first
        // responder never gets the keyDown.
        if (View* content = __contentView)
        {
            OwnerScope maker(content->madeBy());
            if (content->performKeyEquivalent(event))
                break;
        }
        {
            // firstResponder never returns null, because an empty slot answers the window.
            Responder* first = firstResponder();
            OwnerScope maker(first->madeBy());
            first->keyDown(event);
        }
        break;
    case EventTypeKeyUp:
    {
        Responder* first = firstResponder();
        OwnerScope maker(first->madeBy());
        first->keyUp(event);
        break;
    }
    default:
        break;
    }
    release();
}

void Window::keyDown(Event* event)
{
    // Any other key stops here unhandled.
    if (event->characters() == TabCharacter)
        selectNextKeyView(nullptr);
    else if (event->characters() == BackTabCharacter)
        selectPreviousKeyView(nullptr);
}

// Key views are taken in tree order, skipping the field editor, and the search wraps: with 3 key
// views, forward from index 2 gives 0 and back from 0 gives (0+3-1)%3 = 2. A from that is not a
// key view gives the first or the last.
View* Window::__keyViewAfter(View* from, bool forward) const
{
    if (__contentView == nullptr)
        return nullptr;
    std::vector<View*> all;
    collect(__contentView, all);
    std::vector<View*> keyViews;
    for (View* view : all)
        if (view != __fieldEditor && view->canBecomeKeyView())
            keyViews.push_back(view);
    if (keyViews.empty())
        return nullptr;
    auto it = std::find(keyViews.begin(), keyViews.end(), from);
    if (it == keyViews.end())
        return forward ? keyViews.front() : keyViews.back();
    const size_t index = size_t(it - keyViews.begin());
    const size_t count = keyViews.size();
    return keyViews[forward ? (index + 1) % count : (index + count - 1) % count];
}

namespace
{
View* focusedView(Responder* first, TextView* editor)
{
    // While the field editor is first responder, the view it edits (its delegate) counts as the
    // focused view.
    if (first == editor && editor != nullptr && editor->delegate() != nullptr)
        return editor->delegate();
    return dynamic_cast<View*>(first);
}
} // namespace

void Window::selectNextKeyView(Object* sender)
{
    View* from = dynamic_cast<View*>(sender);
    if (from == nullptr)
        from = focusedView(firstResponder(), __fieldEditor);
    View* next = __keyViewAfter(from, true);
    if (next == nullptr)
        return;
    // When the only key view is the current one, the window takes the status first, so the
    // equality check in __makeFirstResponder cannot skip making that view first responder again.
    if (next == from)
        makeFirstResponder(this);
    makeFirstResponder(next);
}

void Window::selectPreviousKeyView(Object* sender)
{
    View* from = dynamic_cast<View*>(sender);
    if (from == nullptr)
        from = focusedView(firstResponder(), __fieldEditor);
    View* previous = __keyViewAfter(from, false);
    if (previous == nullptr)
        return;
    if (previous == from)
        makeFirstResponder(this);
    makeFirstResponder(previous);
}

const DrawingRecord& Window::display()
{
    // Each pass draws into a fresh record sized to the content area, with a white fill when there
    // is no background colour. The context is pushed so views draw into it, then popped. The
    // returned reference is valid until the next pass replaces __lastDisplay.
    const NSRect content = contentRectForFrameRect(__frame);
    DrawingRecord record;
    record.size = content.size;
    record.backingScale = backingScaleFactor();
    GraphicsContext context(&record);
    GraphicsContext::pushContext(&context);
    context.setDrawer(className());
    if (__background != nullptr)
        __background->set();
    else
        context.setFillColor(RGBA{1, 1, 1, 1});
    context.fillRect(NSMakeRect(0, 0, content.size.width, content.size.height));
    if (__contentView != nullptr)
        __contentView->__drawTree(context);
    GraphicsContext::popContext(&context);
    __lastDisplay = std::move(record);
    ++__displayPasses;
    return __lastDisplay;
}

void Window::__viewLeaving(View* view)
{
    // Clears references to the leaving view or to any view inside it.
    if (__mouseView != nullptr && __mouseView->isDescendantOf(view))
        __mouseView = nullptr;
    // The view that a click recognizer holds the press for leaves: no release reaches it now.
    if (__gestureView != nullptr && __gestureView->isDescendantOf(view))
        releaseAndClear(__gestureView);
    // A first responder of closed code is not asked anything.
    if (Census::isClosed(__firstResponder.get()))
    {
        __firstResponder.clear();
        return;
    }
    View* first = dynamic_cast<View*>(firstResponder());
    // No responder change starts from inside another one, including while __abandonFieldEditor
    // removes the editor.
    if (first == nullptr || !first->isDescendantOf(view) || __changingResponder)
        return;
    // The window tries to take the status. If the responder refuses to resign and is still inside
    // the leaving view, the slot is emptied anyway.
    __makeFirstResponder(this);
    Responder* now = firstResponder();
    if (now != this && dynamic_cast<View*>(now) != nullptr &&
        dynamic_cast<View*>(now)->isDescendantOf(view))
        __firstResponder.clear();
}

GestureRecognizer* Window::__clickRecognizer(View* view)
{
    // Returns the first ClickGestureRecognizer in the order the view lists them.
    for (GestureRecognizer* recognizer : view->gestureRecognizers())
        if (dynamic_cast<ClickGestureRecognizer*>(recognizer) != nullptr)
            return recognizer;
    return nullptr;
}

void Window::__viewDying(View* view)
{
    // Unlike __viewLeaving, this compares only the dying view itself, not views inside it.
    if (__mouseView == view)
        __mouseView = nullptr;
    if (firstResponder() == view)
        __firstResponder.clear();
}

void Window::__abandonFieldEditor()
{
    if (__fieldEditor == nullptr)
        return;
    // The slot is emptied without asking the editor to resign. The flag is set while the editor
    // leaves its superview, so __viewLeaving starts no responder change, and its earlier value is
    // restored so that an outer change keeps it set.
    if (firstResponder() == __fieldEditor)
        __firstResponder.clear();
    __fieldEditor->setDelegate(nullptr);
    const bool changing = __changingResponder;
    __changingResponder = true;
    __fieldEditor->removeFromSuperview();
    __changingResponder = changing;
}

} // namespace cocoa
