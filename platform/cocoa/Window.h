// A window of the headless stand-in: a frame on the screens, a content view, a title, a level,
// a background colour, key and main status, a first responder and a delegate. Nothing is shown
// anywhere: a window's display pass records what its views draw (display, lastDisplay), and the
// renderer turns that record into a picture.
//
// Rules (platform/cocoa/README.md, Windows):
// - The frame is in screen coordinates (origin at the bottom left of the main screen, y up);
//   a titled window has a title bar 22 points high above its content.
// - Windows are listed front to back by level, then by when they were ordered front; ordering
//   out hides a window; the key window is visible and can become key.
// - Making a view first responder asks the old one to resign and the new one to become it;
//   either may refuse. The field editor stands in for the text field it edits.
// - The delegate hears key status changes, the close request and the close.
#pragma once

#include "platform/cocoa/Geometry.h"
#include "platform/cocoa/Graphics.h"
#include "platform/cocoa/Responder.h"
#include "platform/cocoa/Slot.h"

#include <string>

namespace cocoa
{

class Color;
class GestureRecognizer;
class Screen;
class TextView;
class View;
class Window;

enum WindowStyleMask : unsigned long
{
    WindowStyleMaskBorderless = 0,
    WindowStyleMaskTitled = 1,
    WindowStyleMaskClosable = 2,
    WindowStyleMaskMiniaturizable = 4,
    WindowStyleMaskResizable = 8
};

enum WindowLevel : long
{
    NormalWindowLevel = 0,
    FloatingWindowLevel = 3,
    ModalPanelWindowLevel = 8
};

enum BackingStoreType : unsigned long
{
    BackingStoreRetained = 0,
    BackingStoreNonretained = 1,
    BackingStoreBuffered = 2
};

// What a window tells its delegate; nothing by default, and a close is allowed.
class WindowDelegate
{
public:
    virtual ~WindowDelegate() {}
    virtual void windowDidBecomeKey(Window* window);
    virtual void windowDidResignKey(Window* window);
    virtual bool windowShouldClose(Window* window);
    virtual void windowWillClose(Window* window);
};

class Window : public Responder
{
public:
    static constexpr double titleBarHeight = 22;

    // initWithContentRect:styleMask:backing:defer: (content rectangle in screen
    // coordinates). A new window owned by the caller, hidden, with an empty content view.
    [[gnu::noinline]] Window(NSRect contentRect, unsigned long styleMask, unsigned long backing,
                             bool defer);
    ~Window() override;

    virtual const char* className() const { return "NSWindow"; }

    unsigned long styleMask() const { return __styleMask; }
    long windowNumber() const { return __number; }

    NSRect frame() const { return __frame; }
    // Moves and sizes the window; the content view follows the content size.
    void setFrame(NSRect frame, bool display);
    void setFrameOrigin(NSPoint origin);
    void setContentSize(NSSize size);
    NSRect contentRectForFrameRect(NSRect frame) const;
    NSRect frameRectForContentRect(NSRect content) const;
    // Centres the window on the main screen, a little above the middle (as AppKit does: a
    // third of the free space above, two thirds below).
    void center();

    // Retained; replacing it releases the old one. A view handed in while a refusal picks the
    // caller is refused (nothing changes).
    View* contentView() const { return __contentView; }
    [[gnu::noinline]] void setContentView(View* view);

    const std::string& title() const { return __title; }
    void setTitle(const std::string& title) { __title = title; }
    // A menu button at the right end of the title bar, as the host shows on a panel that has a
    // flyout menu; the renderer draws it.
    bool showsTitlebarMenuButton() const { return __titlebarMenuButton; }
    void setShowsTitlebarMenuButton(bool shows) { __titlebarMenuButton = shows; }
    long level() const { return __level; }
    void setLevel(long level);
    // Retained; null draws white.
    Color* backgroundColor() const { return __background; }
    void setBackgroundColor(Color* color);
    bool releasedWhenClosed() const { return __releasedWhenClosed; }
    void setReleasedWhenClosed(bool flag) { __releasedWhenClosed = flag; }
    bool hidesOnDeactivate() const { return __hidesOnDeactivate; }
    void setHidesOnDeactivate(bool flag) { __hidesOnDeactivate = flag; }
    bool hasShadow() const { return __hasShadow; }
    void setHasShadow(bool flag) { __hasShadow = flag; }
    void invalidateShadow() { ++__shadowInvalidations; }
    long shadowInvalidations() const { return __shadowInvalidations; }

    // Not retained (a slot: Slot.h).
    WindowDelegate* delegate() const { return __delegate.get(); }
    [[gnu::noinline]] void setDelegate(WindowDelegate* delegate);

    bool isVisible() const { return __visible; }
    // Hidden because the application is inactive (shown again with it).
    bool isHiddenByDeactivation() const { return __hiddenByDeactivation; }
    void orderFront(Object* sender);
    void orderOut(Object* sender);
    void makeKeyAndOrderFront(Object* sender);
    void makeKeyWindow();
    bool isKeyWindow() const;
    bool isMainWindow() const;
    // Titled windows can become key and main; borderless ones cannot unless a subclass says so.
    virtual bool canBecomeKeyWindow() const;
    virtual bool canBecomeMainWindow() const;
    // Asks the delegate (windowShouldClose), then closes.
    void performClose(Object* sender);
    // Orders the window out, tells the delegate (windowWillClose) and, when released when
    // closed, releases it.
    void close();

    // Not retained (a slot: Slot.h).
    Responder* firstResponder() const;
    // False when the current first responder refuses to resign or the new one to become it
    // (the window itself then stays or becomes first responder), and when a refusal picks the
    // caller of a responder other than the window (nothing changes).
    [[gnu::noinline]] bool makeFirstResponder(Responder* responder);
    // The frameworks' own (a text field handing the status to its field editor).
    bool __makeFirstResponder(Responder* responder);
    // The window's field editor (owned by the window), made when create is true.
    TextView* fieldEditor(bool create, Object* forObject);

    // The screen that holds most of the window (the main screen when none does).
    Screen* screen() const;
    double backingScaleFactor() const;

    NSRect convertRectToScreen(NSRect rect) const;
    NSRect convertRectFromScreen(NSRect rect) const;
    NSPoint convertPointToScreen(NSPoint point) const;
    NSPoint convertPointFromScreen(NSPoint point) const;

    // Dispatches a mouse or key event of this window (see the README).
    virtual void sendEvent(Event* event);
    // The end of the responder chain: Tab and Shift-Tab move along the key views.
    void keyDown(Event* event) override;
    void selectNextKeyView(Object* sender);
    void selectPreviousKeyView(Object* sender);

    // Draws every visible view into a new record (kept as lastDisplay) and answers it.
    const DrawingRecord& display();
    const DrawingRecord& lastDisplay() const { return __lastDisplay; }
    // The last display record, for a view that draws outside a pass (View::lockFocus).
    DrawingRecord* __lastDisplayForDrawing() { return &__lastDisplay; }
    long displayPasses() const { return __displayPasses; }

    // Views call these when they leave the window or die.
    void __viewLeaving(View* view);
    void __viewDying(View* view);
    // A text field that dies while edited lets its editor go without ending the editing.
    void __abandonFieldEditor();
    // Lets go of a content view, first responder, mouse or pressed view, field editor or
    // background that goes (Census.h): a content view gives way to an empty one of the
    // frameworks' own; a first responder is asked to resign (one that will not is reported
    // to the going, and its slot is forgotten with the rest).
    size_t __letGoOf(const Going& going) override;
    // Its content view goes: an empty one of the frameworks' own takes its place.
    void __letGoOfContentView();
    // Views of closed code left the window without being called: it names none of them, nor
    // any view inside them, any more (the mouse's view, the pressed view, the first
    // responder), without asking any of them anything.
    void __lostViews();
    // Whether the application lists the window (a window made while a refusal picked its
    // maker's code is not).
    bool __isListed() const { return __listed; }

private:
    void __setKey(bool key);
    void __setContentView(View* view);
    // The view's first click recognizer, or null.
    static GestureRecognizer* __clickRecognizer(View* view);
    View* __keyViewAfter(View* from, bool forward) const;

    long __number;
    bool __titlebarMenuButton = false;
    unsigned long __styleMask;
    NSRect __frame;
    View* __contentView;
    std::string __title;
    long __level;
    Color* __background;
    bool __releasedWhenClosed;
    bool __hidesOnDeactivate;
    bool __hiddenByDeactivation;
    bool __hasShadow;
    long __shadowInvalidations;
    ObjectSlot<WindowDelegate> __delegate;
    bool __visible;
    ObjectSlot<Responder> __firstResponder;
    bool __listed = true;
    bool __changingResponder;
    TextView* __fieldEditor;
    View* __mouseView;
    // The view whose click recognizer holds the pressed mouse (retained).
    View* __gestureView = nullptr;
    DrawingRecord __lastDisplay;
    long __displayPasses;
    // When the window was last ordered front (the application's stamp).
    long __stamp;

    friend class Application;

public:
    // The last drawing holds nothing of anyone's: its pictures are the frameworks' own.
    void __holdings(Holdings& holdings) const override;
    // Every member above, by type (Layout.h).
    void __layout(Layout& layout) const override;
};

} // namespace cocoa
