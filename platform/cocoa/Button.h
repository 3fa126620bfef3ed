// A button of the headless stand-in (push button, check box, radio button) with its cell.
//
// Rules (platform/cocoa/README.md):
// - A click is a mouse-down and a mouse-up inside the button: the button highlights on the
//   mouse-down, then (once the mouse-up comes, whether it was already queued or arrives later)
//   toggles its state when it is a toggling type and sends its action. A mouse-up outside the
//   button sends nothing. A disabled button takes no click.
// - Key equivalents: a key-down whose characters (ignoring modifiers) equal the key
//   equivalent and whose Command, Option and Control keys are exactly the modifier mask
//   clicks an enabled, visible button (performClick); keypad Enter counts as Return.
// - Buttons accept the keyboard focus (the machine has full keyboard access on).
// - A check box or radio button (image position left) draws its mark through drawImage in a
//   square at its left edge, then its title left-aligned in the rest.
#pragma once

#include "platform/cocoa/Control.h"
#include "platform/cocoa/Graphics.h"

#include <string>

namespace cocoa
{

class Image;

enum ButtonType : long
{
    ButtonTypeMomentaryLight = 0,
    ButtonTypePushOnPushOff = 1,
    ButtonTypeToggle = 2,
    ButtonTypeSwitch = 3,
    ButtonTypeRadio = 4,
    ButtonTypeMomentaryChange = 5,
    ButtonTypeOnOff = 6,
    ButtonTypeMomentaryPushIn = 7
};

enum CellImagePosition : long
{
    NoImage = 0,
    ImageOnly = 1,
    ImageLeft = 2,
    ImageRight = 3,
    ImageBelow = 4,
    ImageAbove = 5,
    ImageOverlaps = 6
};

enum ControlStateValue : long
{
    ControlStateValueMixed = -1,
    ControlStateValueOff = 0,
    ControlStateValueOn = 1
};

class ButtonCell : public Cell
{
public:
    virtual bool isBordered() const;
    // Draws the bezel (when bordered), then the image and the title.
    void drawWithFrame(NSRect frame, View* view) override;
    void drawInteriorWithFrame(NSRect frame, View* view) override;
    // AppKit's rounded push button: a white face in a grey rim; the default button (its key
    // equivalent is Return) in the accent colour with a white title.
    virtual void drawBezelWithFrame(NSRect frame, View* view);
    // Whether the cell's button is a push button that Return presses.
    bool isDefaultButton() const;
    // The accent colour: the system's blue.
    static RGBA accentColor();
    // Draws the title centred in the frame; answers the rectangle drawn in.
    virtual NSRect drawTitle(const AttributedString& title, NSRect frame, View* view);
    // Draws the image centred in the frame at its size. Check boxes and radio buttons draw
    // their mark here, with or without an image.
    virtual void drawImage(Image* image, NSRect frame, View* view);
    // A push button's title inside its bezel (the bounds inset by 6 at the sides and up to 3
    // above and below); a check box's or radio button's the bounds inset by 2 at the sides.
    virtual NSRect titleRectForBounds(NSRect bounds) const;
    // Text: the title's width plus 12, the line height plus 4; image only: the image's size.
    NSSize cellSizeForBounds(NSRect bounds) const override;
    // The title with the control's font and the text colour (black, white on the default
    // button, or grey when disabled).
    AttributedString attributedTitle() const;
    // What shows the on state (AppKit's NSCellStyleMask); the stand-in only keeps it.
    long showsStateBy() const { return __showsStateBy; }
    void setShowsStateBy(long mask) { __showsStateBy = mask; }

private:
    // A mask: nothing of anyone's.
    long __showsStateBy = 0;

public:
    // Every member above, by type (Layout.h).
    void __layout(Layout& layout) const override;
};

class Button : public Control
{
public:
    explicit Button(NSRect frame);
    ~Button() override;

    const char* className() const override { return "NSButton"; }

    std::string title() const { return stringValue(); }
    void setTitle(const std::string& title) { setStringValue(title); }
    const std::string& keyEquivalent() const { return __keyEquivalent; }
    void setKeyEquivalent(const std::string& key) { __keyEquivalent = key; }
    uint64_t keyEquivalentModifierMask() const { return __keyMask; }
    void setKeyEquivalentModifierMask(uint64_t mask) { __keyMask = mask; }
    ButtonType buttonType() const { return __type; }
    // Check boxes and radio buttons (switch and radio types) become borderless with their
    // mark (the image position) on the left, as AppKit sets them up.
    void setButtonType(ButtonType type);
    long bezelStyle() const { return __bezelStyle; }
    void setBezelStyle(long style) { __bezelStyle = style; }
    bool isBordered() const { return __bordered; }
    void setBordered(bool bordered) { __bordered = bordered; }
    // Retained; may be null.
    Image* image() const { return __image; }
    void setImage(Image* image);
    CellImagePosition imagePosition() const { return __imagePosition; }
    void setImagePosition(CellImagePosition position) { __imagePosition = position; }
    long state() const { return __state; }
    void setState(long state);
    bool allowsMixedState() const { return __allowsMixed; }
    void setAllowsMixedState(bool allows) { __allowsMixed = allows; }
    bool isHighlighted() const { return __highlighted; }

    // Buttons count y downwards from their top edge, as in AppKit.
    bool isFlipped() const override { return true; }
    bool acceptsFirstResponder() const override { return isEnabled(); }
    bool performKeyEquivalent(Event* event) override;
    void mouseDown(Event* event) override;
    void mouseUp(Event* event) override;
    Cell* cellClass() const override;

    // An image that goes is dropped (Census.h).
    size_t __letGoOf(const Going& going) override;

private:
    void __finishTracking(Event* up);

    std::string __keyEquivalent;
    uint64_t __keyMask;
    ButtonType __type;
    long __bezelStyle;
    bool __bordered;
    Image* __image;
    CellImagePosition __imagePosition;
    long __state;
    bool __allowsMixed;
    bool __highlighted;
    bool __tracking;

public:
    // Lists every member above that holds or names another's (Census.h).
    void __holdings(Holdings& holdings) const override;
    // Every member above, by type (Layout.h).
    void __layout(Layout& layout) const override;
};

} // namespace cocoa
