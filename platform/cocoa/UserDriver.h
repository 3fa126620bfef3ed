// The test driver: it acts on the headless frameworks as a person would. It clicks and
// double-clicks views, presses and holds the mouse, moves it over views and away, clicks
// outside every window, types text and presses keys with modifiers, chooses items of pop-up
// buttons, and lets time pass. A scripted user answers modal sessions: a test queues the steps
// a person takes in the next modal window ("type a name, press Return"), and the session's
// loop takes them one by one, a moment apart, while the dialog runs.
//
// Rules (platform/cocoa/README.md, The driver):
// - A click is a mouse-down and a mouse-up at the view's centre in its window: the up event
//   waits in the event queue for a control that tracks the mouse, and is dispatched after the
//   down event when no control took it. A click in a window that is not key makes it key.
// - Keys go to the key window: the local monitors first, then key equivalents, then the first
//   responder. Shift-Tab types U+0019 (Backtab), Return "\r", Enter U+0003, Escape U+001B.
// - Each queued script belongs to the next modal session that has none; one step is taken on
//   each turn of that session's loop; in virtual time 0.05 s pass after each step.
// - Each step is kept in a slot of the application's (Slot.h), handed in by whoever queued it:
//   a script that a refusal picks is not queued, a forgotten step is never taken (a script
//   whose every step was forgotten belongs to no session), and a step runs in the name of
//   whoever handed it in.
#pragma once

#include "platform/cocoa/Event.h"
#include "platform/cocoa/Geometry.h"
#include "platform/cocoa/Slot.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace cocoa
{

class Button;
class ComboBox;
class OutlineView;
class PopUpButton;
class View;
class Window;

class UserDriver
{
public:
    enum Key
    {
        Return,
        Enter,
        Escape,
        Tab,
        Backspace,
        Space,
        Period
    };

    using Step = std::function<void()>;

    // Takes over the scripted user of modal sessions until destroyed.
    UserDriver();
    ~UserDriver();
    UserDriver(const UserDriver&) = delete;
    UserDriver& operator=(const UserDriver&) = delete;

    // Mouse. False when the view is in no visible window.
    bool click(View* view, uint64_t modifiers = 0);
    bool doubleClick(View* view);
    // The same at a point of the window's base coordinates.
    bool clickAt(Window* window, NSPoint point, long clickCount = 1, uint64_t modifiers = 0);
    bool mouseDown(View* view);
    bool mouseUp(View* view);
    // The mouse at a point of the view's own coordinates: a press, a release, or a move with
    // the button held (a dragged event to the window); button 0 is the left, 1 the right.
    bool pressAt(View* view, NSPoint local, long button = 0, uint64_t modifiers = 0);
    bool releaseAt(View* view, NSPoint local, long button = 0, uint64_t modifiers = 0);
    bool dragTo(View* view, NSPoint local, long button = 0, uint64_t modifiers = 0);
    // A press at one point, moves with the button held in steps to the other, and the release
    // there.
    bool dragMouse(View* view, NSPoint from, NSPoint to, int steps = 4, long button = 0);
    bool rightClick(View* view, uint64_t modifiers = 0);

    // Drag and drop (Drag.h): what a drag began, the operation it had when let go and the one
    // performed, and the first string it carried.
    struct DragResult
    {
        bool began = false;
        unsigned long operation = 0;
        unsigned long performed = 0;
        std::string carried;
    };
    // Drag A onto B: a press on the source's centre and a move of a few points begin the drag
    // (when the source begins one), which then goes over the point of the target (its centre
    // when none is given) and is let go there.
    DragResult dragAndDrop(View* source, View* target);
    DragResult dragAndDrop(View* source, View* target, NSPoint inTarget);
    // The drag is let go outside the application.
    DragResult dragOutside(View* source);
    // A drag from another application carrying the strings, let go at the point of the target.
    DragResult dropFromOutside(View* target, const std::vector<std::string>& strings, NSPoint inTarget);
    // The mouse rests on the view's centre (tracking areas hear it enter and move).
    bool hover(View* view);
    // The mouse goes away from every window.
    void leave();
    void moveMouseTo(NSPoint screenPoint);
    // A click on the desktop: no window takes it, the key window loses key status.
    void clickOutside();

    // Keys, to the key window.
    void type(const std::string& text);
    void keyPress(Key key, uint64_t modifiers = 0);
    void pressKey(const std::string& characters, uint64_t modifiers = 0, unsigned short keyCode = 0);

    // Opens the pop-up button's menu and chooses the item.
    bool chooseItem(PopUpButton* button, long index);
    // Opens the combo box's list and picks the item.
    bool pickItem(ComboBox* comboBox, long index);

    // Outline views; each first scrolls the row into view, as a person would. False when the
    // row (or the cell's view) is not there.
    // A click on the row where no control of a cell sits (near its right end).
    bool clickRow(OutlineView* view, long row);
    // A click, or two, on the cell's content: its text or image, else its view.
    bool clickCell(OutlineView* view, long column, long row, long clicks = 1);
    // A double-click on the cell's text, the text typed over what it selects, then Return.
    bool editCell(OutlineView* view, long column, long row, const std::string& text);
    // A click on the row's disclosure triangle, when the row is collapsed (expandRow) or
    // expanded (collapseRow); false otherwise.
    bool expandRow(OutlineView* view, long row);
    bool collapseRow(OutlineView* view, long row);
    // A click below the last row; false when the rows fill the view.
    bool clickEmpty(OutlineView* view);

    // Virtual time passes (main run loop, default mode).
    void advance(double seconds);

    // The scripted user: the steps of the next modal session, handed in by the caller.
    [[gnu::noinline]] void onNextModal(std::vector<Step> steps);
    // The scripts queued that no session took yet and that still have a step.
    size_t scriptsWaiting() const;
    long stepsTaken() const { return __steps; }

    // Finding what a person sees: the first view of the window (in drawing order) that
    // matches, a button by its title.
    static View* findView(Window* window, const std::function<bool(View*)>& match);
    static Button* buttonTitled(Window* window, const std::string& title);
    template <class T> static T* findViewOfClass(Window* window)
    {
        return dynamic_cast<T*>(findView(window, [](View* v) { return dynamic_cast<T*>(v) != nullptr; }));
    }

private:
    // A script: its steps, each in a slot, and the next one to take.
    struct Script
    {
        std::vector<std::unique_ptr<CallableSlot<void()>>> steps;
        size_t next = 0;
        // Whether any step was kept as it was handed in.
        bool kept = false;

        // Whether its steps were all forgotten.
        bool forgotten() const;
    };

    bool __step(Window* window, long session);
    bool __clickOutlinePoint(OutlineView* view, NSPoint point, long clickCount);

    std::deque<Script> __scripts;
    // Scripts taken by sessions, by session serial.
    std::map<long, Script> __running;
    long __steps;
    long __clickCount;
};

} // namespace cocoa
