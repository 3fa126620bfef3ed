// Controls of the headless stand-in: views with an enabled state, a font, a text alignment, a
// string value and a target and action, drawn by a cell.
//
// Rules (platform/cocoa/README.md):
// - sendAction sends the action to the target with the control as the argument; without both
//   nothing is sent.
// - A control is drawn by its cell (drawWithFrame:inView:), made on first use by cellClass(),
//   which subclasses override as AppKit's +cellClass.
// - Cell sizes come from the font metrics (Font.h), so sizes measured with throw-away controls
//   are exact.
#pragma once

#include "platform/cocoa/Font.h"
#include "platform/cocoa/RunLoop.h"
#include "platform/cocoa/Slot.h"
#include "platform/cocoa/View.h"

#include <string>

namespace cocoa
{

class Control;
class Image;

// A text with the attributes a cell draws it in.
struct AttributedString
{
    std::string string;
    Font* font = nullptr;
    bool hasColor = false;
    RGBA color;
    bool underline = false;
    // The paragraph alignment; natural leaves it to the cell (push buttons centre their
    // titles, check boxes and radio buttons put them left).
    TextAlignment alignment = TextAlignmentNatural;

    // Every member above, by type (Layout.h): the font is read as the text is drawn.
    void __layout(Layout& layout) const
    {
        ORV_LAYOUT(layout, AttributedString, string, font, hasColor, color, underline, alignment);
    }
};

// The part of a control that draws it and measures its content.
class Cell : public Object
{
public:
    Cell();
    ~Cell() override;

    // Not retained (a slot: Slot.h); refused while a refusal picks the caller.
    Control* controlView() const { return __control.get(); }
    [[gnu::noinline]] void setControlView(Control* control);
    // The control that holds the cell names it, handed in by nobody.
    void __setControl(Control* control);

    // The control's values (what a cell without a control answers: enabled, no font, "").
    bool isEnabled() const;
    Font* font() const;
    std::string title() const;

    // Draws the whole cell, then the interior.
    virtual void drawWithFrame(NSRect frame, View* view);
    virtual void drawInteriorWithFrame(NSRect frame, View* view);
    // The size the cell's content needs within the bounds.
    virtual NSSize cellSizeForBounds(NSRect bounds) const;

private:
    ObjectSlot<Control> __control;

public:
    // Lists every member above that holds or names another's (Census.h).
    void __holdings(Holdings& holdings) const override;
    // Every member above, by type (Layout.h).
    void __layout(Layout& layout) const override;
};

class Control : public View
{
public:
    explicit Control(NSRect frame);
    ~Control() override;

    const char* className() const override { return "NSControl"; }

    bool isEnabled() const { return __enabled; }
    virtual void setEnabled(bool enabled);
    // Not owned by the caller; may be null (the system font of 13 points is drawn then).
    Font* font() const { return __font; }
    virtual void setFont(Font* font);
    TextAlignment alignment() const { return __alignment; }
    virtual void setAlignment(TextAlignment alignment);
    virtual std::string stringValue() const { return __stringValue; }
    virtual void setStringValue(const std::string& value);

    // The target is not retained (as in AppKit; a slot: Slot.h, which names the action's code
    // too). Either is refused while a refusal picks the caller.
    Object* target() const { return __target.get(); }
    [[gnu::noinline]] void setTarget(Object* target);
    Selector action() const { return __action; }
    [[gnu::noinline]] void setAction(Selector action);
    // Sends the action to the target, in the name of the target's maker; false when either is
    // missing.
    bool sendAction(Selector action, Object* target);
    // Sends the control's own action to its target, as a click would; a disabled control
    // sends nothing.
    void performClick(Object* sender);

    long tag() const { return __tag; }
    void setTag(long tag) { __tag = tag; }
    // 0 default, 1 none, 2 exterior.
    long focusRingType() const { return __focusRingType; }
    void setFocusRingType(long type) { __focusRingType = type; }

    // The control's cell (retained, in a slot), made by cellClass() on first use; a cell handed
    // in while a refusal picks the caller is refused.
    Cell* cell();
    [[gnu::noinline]] void setCell(Cell* cell);
    // A new cell of the control's cell class (+cellClass).
    virtual Cell* cellClass() const;

    // The control draws through its cell, in the cell's maker's name.
    void drawRect(NSRect dirtyRect) override;

    // Lets go of a font, or an action (with no target, or one whose target went), that goes
    // (Census.h); the target and the cell are slots.
    size_t __letGoOf(const Going& going) override;

private:
    bool __enabled;
    Font* __font;
    TextAlignment __alignment;
    std::string __stringValue;
    ObjectSlot<Object> __target;
    // Runs with the target; handed in as the provenance says, with a target or without one.
    Selector __action;
    Provenance __actionHandedIn;
    long __tag;
    long __focusRingType;
    RetainedSlot<Cell> __cell;

public:
    // Lists every member above that holds or names another's (Census.h).
    void __holdings(Holdings& holdings) const override;
    // Every member above, by type (Layout.h).
    void __layout(Layout& layout) const override;
};

// The owner in whose name a call into what the slot holds runs: a library object's maker, or
// whoever handed in a delegate of a plain interface (Provenance.h).
const void* ownerOfHeld(const Slot& slot);

} // namespace cocoa
