/*
 * Simulates a user for tests by building mouse and key events and sending them through the shared
 * application, moving the pointer first so hover tracking sees it. A click posts its up event
 * ahead in the queue, then sends the down, so a control that tracks the mouse can take the up;
 * otherwise the up is sent afterwards. Drags go through the current DraggingSession, and the
 * outline helpers turn rows and cells into window points. Constructing a driver installs it as the
 * application's modal stepper, so scripts queued by onNextModal run one step per call inside modal
 * sessions; destruction removes it.
 */
#include "platform/cocoa/UserDriver.h"

#include "platform/cocoa/Application.h"
#include "platform/cocoa/Button.h"
#include "platform/cocoa/ComboBox.h"
#include "platform/cocoa/Drag.h"
#include "platform/cocoa/OutlineView.h"
#include "platform/cocoa/Pasteboard.h"
#include "platform/cocoa/PopUpButton.h"
#include "platform/cocoa/RunLoop.h"
#include "platform/cocoa/Screen.h"
#include "platform/cocoa/ScrollView.h"
#include "platform/cocoa/String.h"
#include "platform/cocoa/View.h"
#include "platform/cocoa/Window.h"

#include <algorithm>

namespace cocoa
{

namespace
{

// Depth-first, pre-order search: a view is tested before its subviews, and once found is set every
// remaining call returns at once, so the first match in that order wins.
void collect(View* view, const std::function<bool(View*)>& match, View*& found)
{
    if (found != nullptr)
        return;
    if (match(view))
    {
        found = view;
        return;
    }
    for (View* sub : view->subviews())
        collect(sub, match, found);
}

Application* app()
{
    return Application::sharedApplication();
}

} // namespace

// The stepper lambda captures this; the destructor resets the stepper to null so it is not called
// through a destroyed driver.
UserDriver::UserDriver() : __steps(0), __clickCount(0)
{
    app()->setModalStepper([this](Window* window, long session)
                           { return __step(window, session); });
}

UserDriver::~UserDriver()
{
    app()->setModalStepper(nullptr);
}

// Returns false for a null or hidden window without sending anything; both events share one
// timestamp and click count.
bool UserDriver::clickAt(Window* window, NSPoint point, long clickCount, uint64_t modifiers)
{
    if (window == nullptr || !window->isVisible())
        return false;
    app()->activate();
    moveMouseTo(window->convertPointToScreen(point));
    Event::setCurrentModifierFlags(modifiers);
    Event::setPressedMouseButtons(1);
    const double now = RunLoop::now();
    Event* down = Event::mouseEvent(EventTypeLeftMouseDown, point, modifiers, now,
                                    window->windowNumber(), clickCount);
    Event* up = Event::mouseEvent(EventTypeLeftMouseUp, point, modifiers, now,
                                  window->windowNumber(), clickCount);
    // Held for the rest of the method, since the down's handling may take it from the queue before
    // it is sent or released here.
    up->retain();
    // Posted ahead of other queued events before the down is sent, so a control tracking the mouse
    // during the down finds it as its next event.
    app()->postEvent(up, true);
    app()->sendEvent(down);
    // The button state is cleared before the up is delivered, as a real release would leave it.
    Event::setPressedMouseButtons(0);
    // No control tracked the mouse: the up goes to the window as the next event.
    if (app()->__unqueue(up))
        app()->sendEvent(up);
    up->release();
    Event::setCurrentModifierFlags(0);
    return true;
}

bool UserDriver::click(View* view, uint64_t modifiers)
{
    if (view == nullptr || view->window() == nullptr || view->isHiddenOrHasHiddenAncestor())
        return false;
    const NSRect b = view->bounds();
    // Clicks the centre of the view's bounds, converted to window coordinates.
    return clickAt(view->window(), view->convertPointToBase(NSMakePoint(NSMidX(b), NSMidY(b))), 1,
                   modifiers);
}

bool UserDriver::doubleClick(View* view)
{
    if (view == nullptr || view->window() == nullptr || view->isHiddenOrHasHiddenAncestor())
        return false;
    const NSRect b = view->bounds();
    const NSPoint point = view->convertPointToBase(NSMakePoint(NSMidX(b), NSMidY(b)));
    // Two separate clicks, the second with click count 2, so the view sees the single click first
    // and then the double; the second is sent only if the first succeeded.
    return clickAt(view->window(), point, 1) && clickAt(view->window(), point, 2);
}

// Sends only the down and leaves the button pressed, so a test can hold it; unlike clickAt it
// neither activates the application nor sets modifiers.
bool UserDriver::mouseDown(View* view)
{
    if (view == nullptr || view->window() == nullptr || !view->window()->isVisible())
        return false;
    const NSRect b = view->bounds();
    const NSPoint point = view->convertPointToBase(NSMakePoint(NSMidX(b), NSMidY(b)));
    Window* window = view->window();
    moveMouseTo(window->convertPointToScreen(point));
    Event::setPressedMouseButtons(1);
    app()->sendEvent(Event::mouseEvent(EventTypeLeftMouseDown, point, 0, RunLoop::now(),
                                       window->windowNumber(), 1));
    return true;
}

// Unlike mouseDown it needs no visible window, so a press can still be ended after its window was
// hidden.
bool UserDriver::mouseUp(View* view)
{
    if (view == nullptr || view->window() == nullptr)
        return false;
    const NSRect b = view->bounds();
    const NSPoint point = view->convertPointToBase(NSMakePoint(NSMidX(b), NSMidY(b)));
    Window* window = view->window();
    Event::setPressedMouseButtons(0);
    app()->sendEvent(Event::mouseEvent(EventTypeLeftMouseUp, point, 0, RunLoop::now(),
                                       window->windowNumber(), 1));
    return true;
}

namespace
{

// Button 1 maps to the right-button event; every other number, 0 included, to the left one.
EventType mouseType(long button, EventType left, EventType right)
{
    return button == 1 ? right : left;
}

// Needs a visible window but, unlike click, does not check hidden ancestors.
bool usable(View* view)
{
    return view != nullptr && view->window() != nullptr && view->window()->isVisible();
}

NSPoint centreOf(View* view)
{
    const NSRect b = view->bounds();
    return NSMakePoint(NSMidX(b), NSMidY(b));
}

// Empty when there is no session, no pasteboard, no string, or the first string gives no UTF-8
// text.
std::string firstString(DraggingSession* session)
{
    Pasteboard* pasteboard = session != nullptr ? session->draggingPasteboard() : nullptr;
    std::vector<String*> strings =
        pasteboard != nullptr ? pasteboard->readStrings() : std::vector<String*>();
    return strings.empty() || strings.front()->UTF8String() == nullptr
               ? std::string()
               : strings.front()->UTF8String();
}

} // namespace

bool UserDriver::pressAt(View* view, NSPoint local, long button, uint64_t modifiers)
{
    if (!usable(view))
        return false;
    app()->activate();
    Window* window = view->window();
    const NSPoint point = view->convertPointToBase(local);
    moveMouseTo(window->convertPointToScreen(point));
    Event::setCurrentModifierFlags(modifiers);
    // Button n sets bit n of the pressed-buttons mask: button 0 gives 1, button 1 gives 2.
    Event::setPressedMouseButtons(1ul << button);
    app()->sendEvent(
        Event::mouseEvent(mouseType(button, EventTypeLeftMouseDown, EventTypeRightMouseDown), point,
                          modifiers, RunLoop::now(), window->windowNumber(), 1));
    return true;
}

bool UserDriver::releaseAt(View* view, NSPoint local, long button, uint64_t modifiers)
{
    if (!usable(view))
        return false;
    Window* window = view->window();
    const NSPoint point = view->convertPointToBase(local);
    Event::setPressedMouseButtons(0);
    app()->sendEvent(
        Event::mouseEvent(mouseType(button, EventTypeLeftMouseUp, EventTypeRightMouseUp), point,
                          modifiers, RunLoop::now(), window->windowNumber(), 1));
    // Clears the modifiers set by pressAt; the pressed buttons go to 0 whichever button was held.
    Event::setCurrentModifierFlags(0);
    return true;
}

bool UserDriver::dragTo(View* view, NSPoint local, long button, uint64_t modifiers)
{
    if (!usable(view))
        return false;
    Window* window = view->window();
    const NSPoint point = view->convertPointToBase(local);
    moveMouseTo(window->convertPointToScreen(point));
    // Dragged events carry a click count of 0 and leave the pressed buttons as pressAt set them.
    app()->sendEvent(
        Event::mouseEvent(mouseType(button, EventTypeLeftMouseDragged, EventTypeRightMouseDragged),
                          point, modifiers, RunLoop::now(), window->windowNumber(), 0));
    return true;
}

// Presses at from, sends steps dragged events at evenly spaced points ending at to, then releases
// at to; with 4 steps from x 0 to x 8 the drags fall at 2, 4, 6 and 8. A steps of 0 or less sends
// no drag, and only the press and release decide the result.
bool UserDriver::dragMouse(View* view, NSPoint from, NSPoint to, int steps, long button)
{
    if (!pressAt(view, from, button))
        return false;
    for (int i = 1; i <= steps; ++i)
    {
        const double t = double(i) / double(steps);
        dragTo(view, NSMakePoint(from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t),
               button);
    }
    return releaseAt(view, to, button);
}

// Uses button 1 at the view's centre, holding the modifiers from press to release.
bool UserDriver::rightClick(View* view, uint64_t modifiers)
{
    return usable(view) && pressAt(view, centreOf(view), 1, modifiers) &&
           releaseAt(view, centreOf(view), 1, modifiers);
}

UserDriver::DragResult UserDriver::dragAndDrop(View* source, View* target)
{
    return dragAndDrop(source, target, target != nullptr ? centreOf(target) : NSMakePoint(0, 0));
}

UserDriver::DragResult UserDriver::dragAndDrop(View* source, View* target, NSPoint inTarget)
{
    DragResult result;
    if (!usable(source))
        return result;
    // A press and a 3-point diagonal move are what may start a DraggingSession from the source.
    const NSPoint start = centreOf(source);
    pressAt(source, start);
    dragTo(source, NSMakePoint(start.x + 3, start.y + 3));
    DraggingSession* session = DraggingSession::current();
    // No session began: the press is released where the mouse now is and the result reports
    // nothing began.
    if (session == nullptr)
    {
        releaseAt(source, NSMakePoint(start.x + 3, start.y + 3));
        return result;
    }
    // The drag takes the mouse from here on: the press ends with it.
    Event::setPressedMouseButtons(0);
    result.began = true;
    result.carried = firstString(session);
    // Over the target the drag enters, then rests a moment before it is let go.
    for (int step = 0; step < 2; ++step)
        if (usable(target))
            session->moveTo(target->window(), target->convertPointToBase(inTarget));
        else
            session->moveTo(nullptr, NSMakePoint(-100000, -100000));
    // With no usable target the session was moved far beyond every screen, so the operation and
    // drop describe a drag that left every window.
    result.operation = session->operation();
    result.performed = session->drop();
    return result;
}

// A null target takes the unusable-target branch of dragAndDrop, ending the drag far off screen.
UserDriver::DragResult UserDriver::dragOutside(View* source)
{
    return dragAndDrop(source, nullptr, NSMakePoint(0, 0));
}

// The session starts with the given strings and no source view; an unusable target gets no moves
// at all before the drop.
UserDriver::DragResult
UserDriver::dropFromOutside(View* target, const std::vector<std::string>& strings, NSPoint inTarget)
{
    DragResult result;
    DraggingSession* session = DraggingSession::beginFromOutside(strings);
    result.began = true;
    result.carried = firstString(session);
    for (int step = 0; step < 2; ++step)
        if (usable(target))
            session->moveTo(target->window(), target->convertPointToBase(inTarget));
    result.operation = session->operation();
    result.performed = session->drop();
    return result;
}

// Only moves the pointer to the view's centre; no button event is sent.
bool UserDriver::hover(View* view)
{
    if (view == nullptr || view->window() == nullptr || !view->window()->isVisible())
        return false;
    const NSRect b = view->bounds();
    moveMouseTo(view->window()->convertPointToScreen(
        view->convertPointToBase(NSMakePoint(NSMidX(b), NSMidY(b)))));
    return true;
}

void UserDriver::leave()
{
    // Far beyond every screen.
    moveMouseTo(NSMakePoint(-100000, -100000));
}

void UserDriver::moveMouseTo(NSPoint screenPoint)
{
    app()->__mouseMovedTo(screenPoint);
}

// The down goes to window number 0 at the pointer's new far-off location, then the application is
// left without a key window.
void UserDriver::clickOutside()
{
    leave();
    Event* down =
        Event::mouseEvent(EventTypeLeftMouseDown, Event::mouseLocation(), 0, RunLoop::now(), 0, 1);
    app()->sendEvent(down);
    app()->__setKeyWindow(nullptr);
}

// The back-tab character is given, with modifiers ignored, as a plain tab; every other string
// stands for itself.
void UserDriver::pressKey(const std::string& characters, uint64_t modifiers, unsigned short keyCode)
{
    // The down goes to the key window's number, or 0 when there is no key window.
    Window* key = app()->keyWindow();
    const long number = key != nullptr ? key->windowNumber() : 0;
    Event::setCurrentModifierFlags(modifiers);
    const std::string ignoring =
        characters == BackTabCharacter ? std::string(TabCharacter) : characters;
    app()->sendEvent(Event::keyEvent(EventTypeKeyDown, NSMakePoint(0, 0), modifiers, RunLoop::now(),
                                     number, characters, ignoring, keyCode));
    // The key window may have changed meanwhile; the key comes up where it is now.
    Window* now = app()->keyWindow();
    app()->sendEvent(Event::keyEvent(EventTypeKeyUp, NSMakePoint(0, 0), modifiers, RunLoop::now(),
                                     now != nullptr ? now->windowNumber() : 0, characters, ignoring,
                                     keyCode));
    Event::setCurrentModifierFlags(0);
}

// Each key sends its character with a fixed key code; Tab with Shift sends the back-tab character,
// so a field editor runs insertBacktab:.
void UserDriver::keyPress(Key key, uint64_t modifiers)
{
    switch (key)
    {
    case Return:
        pressKey(ReturnCharacter, modifiers, 36);
        break;
    case Enter:
        pressKey(EnterCharacter, modifiers, 76);
        break;
    case Escape:
        pressKey(EscapeCharacter, modifiers, 53);
        break;
    case Tab:
        pressKey((modifiers & EventModifierFlagShift) ? BackTabCharacter : TabCharacter, modifiers,
                 48);
        break;
    case Backspace:
        pressKey(BackspaceCharacter, modifiers, 51);
        break;
    case Space:
        pressKey(" ", modifiers, 49);
        break;
    case Period:
        pressKey(".", modifiers, 47);
        break;
    }
}

// Splits UTF-8 by lead byte: 0xF0 and up takes 4 bytes, 0xE0 3, 0xC0 2, anything else 1, so "é"
// (0xC3 0xA9) is one key press. Only a single ASCII capital gets Shift.
void UserDriver::type(const std::string& text)
{
    for (size_t i = 0; i < text.size();)
    {
        size_t n = 1;
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c >= 0xF0)
            n = 4;
        else if (c >= 0xE0)
            n = 3;
        else if (c >= 0xC0)
            n = 2;
        const std::string character = text.substr(i, n);
        const bool upper = character.size() == 1 && character[0] >= 'A' && character[0] <= 'Z';
        pressKey(character, upper ? uint64_t(EventModifierFlagShift) : uint64_t(0));
        i += n;
    }
}

// The chosen index holds for this one click only and is reset to -1 whether or not the click was
// sent.
bool UserDriver::chooseItem(PopUpButton* button, long index)
{
    if (button == nullptr)
        return false;
    button->chooseItemOnNextOpening(index);
    const bool clicked = click(button);
    button->chooseItemOnNextOpening(-1);
    return clicked;
}

// Clicks half a button width in from the right edge at the vertical middle, landing on the combo
// box's button rather than its text.
bool UserDriver::pickItem(ComboBox* comboBox, long index)
{
    if (comboBox == nullptr || comboBox->window() == nullptr ||
        comboBox->isHiddenOrHasHiddenAncestor())
        return false;
    comboBox->chooseItemOnNextOpening(index);
    const NSRect b = comboBox->bounds();
    const bool clicked =
        clickAt(comboBox->window(), comboBox->convertPointToBase(NSMakePoint(
                                        NSMaxX(b) - ComboBox::buttonWidth / 2, NSMidY(b))));
    comboBox->chooseItemOnNextOpening(-1);
    return clicked;
}

void UserDriver::advance(double seconds)
{
    RunLoop::advance(seconds);
}

// Forgotten only if a filled step was once accepted (kept) and no slot holds a step now; a script
// of only empty steps never counts as forgotten.
bool UserDriver::Script::forgotten() const
{
    return kept && std::none_of(steps.begin(), steps.end(),
                                [](const std::unique_ptr<CallableSlot<void()>>& step)
                                { return bool(*step); });
}

// Every step, even an empty one, gets its own slot recorded as handed in by the caller's code, so
// the slots keep the given order; kept marks that a filled step was accepted.
void UserDriver::onNextModal(std::vector<Step> steps)
{
    // The caller's return address identifies whose code handed in these steps.
    const Provenance handedIn = Provenance::here(__builtin_return_address(0));
    Script script;
    bool refused = false;
    for (Step& step : steps)
    {
        const bool filled = bool(step);
        script.steps.push_back(
            std::make_unique<CallableSlot<void()>>(app(), "a scripted step of the user"));
        if (!script.steps.back()->set(std::move(step), handedIn))
            refused = true;
        else if (filled)
            script.kept = true;
    }
    // A refused script is none: the next session is left to the script after it.
    if (refused && !script.kept)
        return;
    __scripts.push_back(std::move(script));
}

// Counts queued scripts that are not forgotten; a script already bound to a session has left the
// queue and is not counted.
size_t UserDriver::scriptsWaiting() const
{
    return size_t(std::count_if(__scripts.begin(), __scripts.end(),
                                [](const Script& script) { return !script.forgotten(); }));
}

// The first call for a session binds it to the first waiting script, and each call then runs one
// step; false means this session has nothing left to run.
bool UserDriver::__step(Window*, long session)
{
    auto it = __running.find(session);
    if (it == __running.end())
    {
        // A script whose steps were all forgotten belongs to no session.
        while (!__scripts.empty() && __scripts.front().forgotten())
            __scripts.pop_front();
        if (__scripts.empty())
            return false;
        // From here on this session's calls continue this script rather than taking from the
        // queue.
        it = __running.emplace(session, std::move(__scripts.front())).first;
        __scripts.pop_front();
    }
    Script& script = it->second;
    // A forgotten step is never taken.
    while (script.next < script.steps.size() && !*script.steps[script.next])
        ++script.next;
    if (script.next >= script.steps.size())
        return false;
    // next moves past the step before it runs, so a call that re-enters for the same session takes
    // the step after it.
    const CallableSlot<void()>& slot = *script.steps[script.next++];
    // The step runs from a copy, in the name of whoever handed it in: what it does may
    // forget it, or queue and take other scripts.
    const Step step = slot.get();
    // The step runs in the name of the owner recorded when it was handed in.
    OwnerScope owner(slot.content().handedIn.owner);
    // __steps counts every step run, across all sessions.
    ++__steps;
    step();
    return true;
}

// Searches only the content view's tree; null when the window or its content view is missing or
// nothing matches.
View* UserDriver::findView(Window* window, const std::function<bool(View*)>& match)
{
    if (window == nullptr || window->contentView() == nullptr)
        return nullptr;
    View* found = nullptr;
    collect(window->contentView(), match, found);
    return found;
}

// Exact title match; the first such button in pre-order is returned.
Button* UserDriver::buttonTitled(Window* window, const std::string& title)
{
    return dynamic_cast<Button*>(findView(window,
                                          [&title](View* view)
                                          {
                                              Button* button = dynamic_cast<Button*>(view);
                                              return button != nullptr && button->title() == title;
                                          }));
}

bool UserDriver::__clickOutlinePoint(OutlineView* view, NSPoint point, long clickCount)
{
    if (view == nullptr || view->window() == nullptr || view->isHiddenOrHasHiddenAncestor())
        return false;
    return clickAt(view->window(), view->convertPointToBase(point), clickCount);
}

// Scrolls the row into view, then clicks one point in from its right edge, limited to the visible
// part: a row ending at x 500 whose visible rect ends at x 300 is clicked at x 299.
bool UserDriver::clickRow(OutlineView* view, long row)
{
    if (view == nullptr || view->itemAtRow(row) == nullptr)
        return false;
    view->scrollRowToVisible(row);
    const NSRect r = view->rectOfRow(row);
    double right = NSMaxX(r);
    if (ScrollView* scroll = ScrollView::enclosingScrollView(view))
        right = std::min(right, NSMaxX(scroll->documentVisibleRect()));
    return __clickOutlinePoint(view, NSMakePoint(right - 1, NSMidY(r)), 1);
}

// Sends clicks with counts 1 up to clicks at one point, stopping at the first that fails.
bool UserDriver::clickCell(OutlineView* view, long column, long row, long clicks)
{
    if (view == nullptr || view->itemAtRow(row) == nullptr)
        return false;
    view->scrollRowToVisible(row);
    View* cell = view->viewAtColumnRow(column, row);
    if (cell == nullptr)
        return false;
    if (cell->window() == nullptr)
        return false;
    // The middle of the part of the cell's content that shows (the cell clips it).
    NSRect target = cell->bounds();
    if (!cell->subviews().empty())
    {
        // When the first subview's frame sticks out of the cell only the overlap is used; with no
        // overlap the whole bounds are.
        const NSRect shown = NSIntersectionRect(cell->subviews().front()->frame(), cell->bounds());
        if (shown.size.width > 0 && shown.size.height > 0)
            target = shown;
    }
    const NSPoint point = cell->convertPointToBase(NSMakePoint(NSMidX(target), NSMidY(target)));
    Window* window = cell->window();
    for (long count = 1; count <= clicks; ++count)
        if (!clickAt(window, point, count))
            return false;
    return true;
}

// A double click on the cell is meant to start editing, then the text is typed and Return sent;
// true only tells that the clicks landed.
bool UserDriver::editCell(OutlineView* view, long column, long row, const std::string& text)
{
    if (!clickCell(view, column, row, 2))
        return false;
    type(text);
    keyPress(Return);
    return true;
}

// Refuses items that cannot expand or already are; clicks the centre of the row's disclosure cell,
// as collapseRow does for expanded items.
bool UserDriver::expandRow(OutlineView* view, long row)
{
    Object* item = view != nullptr ? view->itemAtRow(row) : nullptr;
    if (item == nullptr || !view->isExpandable(item) || view->isItemExpanded(item))
        return false;
    view->scrollRowToVisible(row);
    const NSRect t = view->frameOfOutlineCellAtRow(row);
    return __clickOutlinePoint(view, NSMakePoint(NSMidX(t), NSMidY(t)), 1);
}

bool UserDriver::collapseRow(OutlineView* view, long row)
{
    Object* item = view != nullptr ? view->itemAtRow(row) : nullptr;
    if (item == nullptr || !view->isItemExpanded(item))
        return false;
    view->scrollRowToVisible(row);
    const NSRect t = view->frameOfOutlineCellAtRow(row);
    return __clickOutlinePoint(view, NSMakePoint(NSMidX(t), NSMidY(t)), 1);
}

// Clicks at x 1 midway between the last row's bottom and the view's height: rows ending at 100 in
// a 300-high view give y 200. With less than a point of space below the rows it refuses.
bool UserDriver::clickEmpty(OutlineView* view)
{
    if (view == nullptr)
        return false;
    const long rows = view->numberOfRows();
    const double bottom = rows > 0 ? NSMaxY(view->rectOfRow(rows - 1)) : 0;
    if (bottom + 1 >= view->frame().size.height)
        return false;
    return __clickOutlinePoint(view, NSMakePoint(1, (bottom + view->frame().size.height) / 2), 1);
}

} // namespace cocoa
