// Controls of the stand-in driven as a person would: buttons by click and key equivalent, text
// fields by typing, Tab and Return through the field editor, pop-up buttons by choosing an
// item; and modal sessions answered by the scripted user.
#include "platform/cocoa/Application.h"
#include "platform/cocoa/Button.h"
#include "platform/cocoa/Event.h"
#include "platform/cocoa/PopUpButton.h"
#include "platform/cocoa/RunLoop.h"
#include "platform/cocoa/TextField.h"
#include "platform/cocoa/TextView.h"
#include "platform/cocoa/UserDriver.h"
#include "platform/cocoa/Window.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

using namespace cocoa;

// Target of actions and delegate of text fields: notes what happened, in order.
class Log : public Object, public TextFieldDelegate
{
public:
    void action(Object* sender)
    {
        Control* control = dynamic_cast<Control*>(sender);
        lines.push_back("action " + (control != nullptr ? control->stringValue() : std::string()));
    }
    void controlTextDidChange(Object* control) override
    {
        lines.push_back("change " + dynamic_cast<TextField*>(control)->stringValue());
    }
    void controlTextDidEndEditing(Object* control) override
    {
        lines.push_back("end " + dynamic_cast<TextField*>(control)->stringValue());
    }
    bool controlTextViewDoCommandBySelector(Object*, TextView*, const std::string& selector) override
    {
        lines.push_back("command " + selector);
        return takeCommands;
    }
    std::vector<std::string> lines;
    bool takeCommands = false;
};

class CocoaControls : public ::testing::Test
{
protected:
    void SetUp() override
    {
        RunLoop::mainRunLoop()->reset();
        RunLoop::setVirtualTime(true);
        window = new Window(NSMakeRect(100, 100, 300, 200), WindowStyleMaskTitled, 2, false);
        window->setTitle("Dialog");
    }
    void TearDown() override
    {
        for (View* view : views)
            view->release();
        window->release();
        RunLoop::mainRunLoop()->reset();
        RunLoop::setVirtualTime(false);
        AutoreleasePool::drainImplicitPool();
    }
    template <class T> T* add(T* view)
    {
        window->contentView()->addSubview(view);
        views.push_back(view);
        return view;
    }
    Button* button(const std::string& title, NSRect frame)
    {
        Button* b = add(new Button(frame));
        b->setTitle(title);
        b->setTarget(&log);
        b->setAction(selector(&Log::action));
        return b;
    }
    TextField* field(NSRect frame)
    {
        TextField* f = add(new TextField(frame));
        f->setDelegate(&log);
        return f;
    }

    UserDriver user;
    Window* window = nullptr;
    std::vector<View*> views;
    Log log;
};

TEST_F(CocoaControls, ButtonsTakeClicksAndKeyEquivalents)
{
    Button* ok = button("OK", NSMakeRect(200, 10, 80, 21));
    Button* cancel = button("Cancel", NSMakeRect(110, 10, 80, 21));
    ok->setKeyEquivalent(ReturnCharacter);
    cancel->setKeyEquivalent(".");
    cancel->setKeyEquivalentModifierMask(EventModifierFlagCommand);
    window->makeKeyAndOrderFront(nullptr);

    EXPECT_TRUE(user.click(ok));
    user.keyPress(UserDriver::Return);
    user.keyPress(UserDriver::Enter);
    user.keyPress(UserDriver::Period, EventModifierFlagCommand);
    user.keyPress(UserDriver::Period); // no Command: not the key equivalent
    cancel->setEnabled(false);
    user.keyPress(UserDriver::Period, EventModifierFlagCommand);
    EXPECT_TRUE(user.click(cancel));
    EXPECT_EQ(log.lines, (std::vector<std::string>{"action OK", "action OK", "action OK",
                                                   "action Cancel"}));

    // Pressed inside, released outside: nothing.
    log.lines.clear();
    user.mouseDown(ok);
    EXPECT_TRUE(ok->isHighlighted());
    window->sendEvent(Event::mouseEvent(EventTypeLeftMouseUp, NSMakePoint(5, 5), 0, 0,
                                        window->windowNumber(), 1));
    EXPECT_FALSE(ok->isHighlighted());
    EXPECT_TRUE(log.lines.empty());
}

TEST_F(CocoaControls, TypingTabbingAndReturnGoThroughTheFieldEditor)
{
    TextField* name = field(NSMakeRect(10, 150, 200, 20));
    TextField* note = field(NSMakeRect(10, 120, 200, 20));
    name->setStringValue("old");
    window->makeKeyAndOrderFront(nullptr);

    EXPECT_TRUE(user.click(name));
    TextView* editor = name->currentEditor();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(window->firstResponder(), editor);
    EXPECT_EQ(editor->selectedRange().length, 3u) << "the text is selected when editing starts";
    user.type("Ab");
    user.keyPress(UserDriver::Backspace);
    user.type("é😀");
    EXPECT_EQ(name->stringValue(), "Aé😀");
    EXPECT_EQ(editor->length(), 4u) << "UTF-16 code units";

    // Tab: the delegate is asked, then the focus moves on and the first field's editing ends.
    user.keyPress(UserDriver::Tab);
    EXPECT_EQ(note->currentEditor(), editor);
    EXPECT_EQ(name->currentEditor(), nullptr);
    // Shift-Tab wraps back; Return ends the editing and sends the action, and editing goes on.
    name->setTarget(&log);
    name->setAction(selector(&Log::action));
    user.keyPress(UserDriver::Tab, EventModifierFlagShift);
    user.keyPress(UserDriver::Return);
    EXPECT_EQ(name->currentEditor(), editor);
    EXPECT_EQ(log.lines,
              (std::vector<std::string>{"change A", "change Ab", "command deleteBackward:", "change A",
                                        "change Aé", "change Aé😀", "command insertTab:",
                                        "end Aé😀", "command insertBacktab:", "end ",
                                        "command insertNewline:", "end Aé😀", "action Aé😀"}));

    // A delegate that takes Tab keeps the focus where it is.
    log.takeCommands = true;
    user.keyPress(UserDriver::Tab);
    EXPECT_EQ(name->currentEditor(), editor);
    // Leaving the window ends the editing.
    name->removeFromSuperview();
    EXPECT_EQ(log.lines.back(), "end Aé😀");
    EXPECT_EQ(window->firstResponder(), window);
}

TEST_F(CocoaControls, PopUpButtonsChooseEnabledItems)
{
    PopUpButton* popup = add(new PopUpButton(NSMakeRect(10, 10, 120, 21), false));
    popup->setTarget(&log);
    popup->setAction(selector(&Log::action));
    popup->addItemWithTitle("Show");
    MenuItem* separator = MenuItem::separatorItem();
    popup->addItem(separator);
    separator->release();
    popup->addItemWithTitle("Hide");
    popup->itemAtIndex(2)->setEnabled(false);
    window->makeKeyAndOrderFront(nullptr);

    EXPECT_EQ(popup->indexOfSelectedItem(), 0);
    EXPECT_TRUE(user.chooseItem(popup, 2));
    EXPECT_TRUE(user.chooseItem(popup, 1));
    popup->itemAtIndex(2)->setEnabled(true);
    EXPECT_TRUE(user.chooseItem(popup, 2));
    EXPECT_EQ(popup->indexOfSelectedItem(), 2);
    EXPECT_EQ(log.lines, (std::vector<std::string>{"action Hide"}));
    EXPECT_EQ(popup->menuOpenings(), 3);
}

TEST_F(CocoaControls, TheScriptedUserAnswersModalSessionsAndNestedOnes)
{
    Application* app = Application::sharedApplication();
    Button* ok = button("OK", NSMakeRect(200, 10, 80, 21));
    ok->setKeyEquivalent(ReturnCharacter);
    TextField* name = field(NSMakeRect(10, 150, 200, 20));

    Window* alert = new Window(NSMakeRect(0, 0, 200, 100), WindowStyleMaskTitled, 2, false);
    long nested = 0;
    // The dialog's OK action stops the session a moment later, as a deferred callback would.
    struct Stopper : Object
    {
        void stop(Object*) { Application::sharedApplication()->stopModalWithCode(7); }
    } stopper;
    ok->setTarget(&stopper);
    ok->setAction(selector(&Stopper::stop));

    user.onNextModal({[&] { user.click(name); },
                      [&] { user.type("Layer A"); },
                      [&] {
                          // An alert from inside the dialog takes the next script.
                          nested = app->runModalForWindow(alert);
                          alert->orderOut(nullptr);
                      },
                      [&] { user.keyPress(UserDriver::Return); }});
    user.onNextModal({[&] { app->abortModal(); }});

    const double before = RunLoop::now();
    EXPECT_EQ(app->runModalForWindow(window), 7);
    EXPECT_EQ(nested, ModalResponseAbort);
    EXPECT_EQ(name->stringValue(), "Layer A");
    EXPECT_EQ(user.stepsTaken(), 5);
    EXPECT_GT(RunLoop::now(), before) << "a person takes time between steps";
    EXPECT_EQ(app->modalDepth(), 0u);
    EXPECT_EQ(app->stalledModalSessions(), 0);

    // Events for other windows are refused (with a beep) while a session runs.
    Window* other = new Window(NSMakeRect(500, 500, 100, 100), WindowStyleMaskTitled, 2, false);
    other->makeKeyAndOrderFront(nullptr);
    const long beeps = app->beepCount();
    user.onNextModal({[&] { user.clickAt(other, NSMakePoint(50, 50)); }, [&] { app->stopModal(); }});
    EXPECT_EQ(app->runModalForWindow(window), ModalResponseStop);
    EXPECT_EQ(app->beepCount(), beeps + 1);

    // With nothing left to do the session ends as stalled instead of hanging the test.
    EXPECT_EQ(app->runModalForWindow(window), ModalResponseAbort);
    EXPECT_EQ(app->stalledModalSessions(), 1);
    other->release();
    alert->release();
}

} // namespace
