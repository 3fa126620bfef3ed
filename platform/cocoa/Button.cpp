/*
 * Implements the button and its cell. The cell draws a bezel, a mark or image, and the title from
 * state it reads off its control view, while the button keeps that state, tracks clicks and
 * answers key equivalents. Most cell methods find their button with dynamic_cast on controlView
 * and fall back to plainer drawing when the view is not a Button. A click starts in mouseDown,
 * which takes a queued mouse-up at once if one waits, and ends in __finishTracking, which updates
 * the state for toggling and radio types and sends the action.
 */
#include "platform/cocoa/Button.h"

#include "platform/cocoa/Application.h"
#include "platform/cocoa/Color.h"
#include "platform/cocoa/Event.h"
#include "platform/cocoa/Image.h"

#include <algorithm>

namespace cocoa
{

namespace
{

Font* fontOrSystem(Font* font)
{
    return font != nullptr ? font : Font::systemFontOfSize(13);
}

// The side of a check box's or radio button's mark without an image.
const double markSide = 14;

// Apart from equality, only keypad Enter matches a Return equivalent; Return does not match an
// Enter equivalent.
bool sameKey(const std::string& pressed, const std::string& equivalent)
{
    if (pressed == equivalent)
        return true;
    // Keypad Enter stands for Return.
    return pressed == EnterCharacter && equivalent == ReturnCharacter;
}

} // namespace

void ButtonCell::__layout(Layout& layout) const
{
    Cell::__layout(layout);
    ORV_LAYOUT(layout, ButtonCell, __showsStateBy);
}

bool ButtonCell::isBordered() const
{
    const Button* button = dynamic_cast<const Button*>(controlView());
    // A cell whose view is not a Button counts as bordered, so it still draws a bezel.
    return button == nullptr || button->isBordered();
}

void ButtonCell::drawWithFrame(NSRect frame, View* view)
{
    if (isBordered())
        drawBezelWithFrame(frame, view);
    drawInteriorWithFrame(frame, view);
}

void ButtonCell::drawInteriorWithFrame(NSRect frame, View* view)
{
    const Button* button = dynamic_cast<const Button*>(controlView());
    if (button == nullptr)
        return;
    if (button->imagePosition() == ImageLeft)
    {
        // The mark (or image) in a square at the left, the title after it.
        const double side = button->image() != nullptr ? button->image()->size().width : markSide;
        // The square is as wide as the image, or 14 points without one, centred vertically 2
        // points from the left: in a 22-high frame a 14-point square sits at y + 4.
        drawImage(button->image(),
                  NSMakeRect(frame.origin.x + 2, frame.origin.y + (frame.size.height - side) / 2,
                             side, side),
                  view);
        // The title starts after the square with 2 points on either side, 2 + 14 + 2 = 18 points
        // in, and its width is floored at 0.
        const double titleLeft = 2 + side + 2;
        if (!button->title().empty())
            drawTitle(attributedTitle(),
                      NSMakeRect(frame.origin.x + titleLeft, frame.origin.y,
                                 std::max(0.0, frame.size.width - titleLeft), frame.size.height),
                      view);
        return;
    }
    // Other positions draw the image centred over the whole frame, then the title in
    // titleRectForBounds unless the image stands alone.
    if (button->image() != nullptr && button->imagePosition() != NoImage)
        drawImage(button->image(), frame, view);
    if (button->imagePosition() != ImageOnly && !button->title().empty())
        drawTitle(attributedTitle(), titleRectForBounds(frame), view);
}

void ButtonCell::drawBezelWithFrame(NSRect frame, View*)
{
    // AppKit's rounded push button: a white face with a thin grey rim, and the default button
    // (the one Return presses) filled with the accent colour; pressed, either darkens.
    const Button* button = dynamic_cast<const Button*>(controlView());
    const bool pressed = button != nullptr && button->isHighlighted();
    const NSRect bezel = NSInsetRect(frame, 1, 1);
    const BezierPath shape = BezierPath::roundedRect(bezel, 5, 5);
    if (isDefaultButton())
    {
        // Pressed, the default button darkens to a fixed deeper blue; only the accent's red, green
        // and blue are used, at full alpha.
        const RGBA accent = pressed ? RGBA{0.0, 0.38, 0.85, 1} : accentColor();
        Color::colorWithDeviceRed(accent.red, accent.green, accent.blue, 1)->set();
        shape.fill();
        return;
    }
    // Other bordered buttons get a white face, 0.85 grey when pressed, then a 0.72 grey rim
    // stroked over the same rounded rectangle.
    Color::colorWithDeviceWhite(pressed ? 0.85 : 1.0, 1)->set();
    shape.fill();
    Color::colorWithDeviceWhite(0.72, 1)->set();
    shape.stroke();
}

bool ButtonCell::isDefaultButton() const
{
    const Button* button = dynamic_cast<const Button*>(controlView());
    // A default button must be bordered, must not be a check box or radio button, and must have
    // Return itself as its key equivalent; Enter does not make one.
    return button != nullptr && isBordered() && button->imagePosition() != ImageLeft &&
           button->keyEquivalent() == ReturnCharacter;
}

RGBA ButtonCell::accentColor()
{
    // The system's blue accent.
    return RGBA{0.0, 0.478, 1.0, 1};
}

NSRect ButtonCell::drawTitle(const AttributedString& title, NSRect frame, View*)
{
    GraphicsContext* context = GraphicsContext::currentContext();
    if (context == nullptr)
        return frame;
    Font* font = fontOrSystem(title.font);
    const double height = font->lineHeight();
    // One font line high, centred vertically: a 20-high frame with a 16-point line starts at y +
    // 2.
    const NSRect line =
        NSMakeRect(frame.origin.x, frame.origin.y + (frame.size.height - height) / 2,
                   frame.size.width, height);
    const Button* button = dynamic_cast<const Button*>(controlView());
    TextAlignment alignment = title.alignment;
    // Natural and justified titles resolve by kind: left beside a mark, centred on other buttons.
    if (alignment == TextAlignmentNatural || alignment == TextAlignmentJustified)
        alignment = button != nullptr && button->imagePosition() == ImageLeft ? TextAlignmentLeft
                                                                              : TextAlignmentCenter;
    // A title longer than the button is cut at its tail with "…" (drawText's rule).
    context->drawText(title.string, line, font, title.hasColor ? title.color : RGBA{}, alignment,
                      false);
    // Answers the one-line rectangle drawn in, not the frame passed.
    return line;
}

void ButtonCell::drawImage(Image* image, NSRect frame, View*)
{
    if (image == nullptr)
        return;
    const NSSize size = image->size();
    // Drawn at its own size and centred; an image larger than the frame overhangs it equally on
    // both sides.
    image->drawInRect(NSMakeRect(frame.origin.x + (frame.size.width - size.width) / 2,
                                 frame.origin.y + (frame.size.height - size.height) / 2,
                                 size.width, size.height));
}

NSRect ButtonCell::titleRectForBounds(NSRect bounds) const
{
    // A push button's title sits inside its bezel, as AppKit's does, so that a cell that fills
    // the title's background leaves the bezel's rim in sight.
    const Button* button = dynamic_cast<const Button*>(controlView());
    if (button != nullptr && isBordered() && button->imagePosition() != ImageLeft)
        return NSInsetRect(bounds, 6, std::min(3.0, std::max(0.0, (bounds.size.height - 12) / 4)));
    return NSInsetRect(bounds, 2, 0);
}

NSSize ButtonCell::cellSizeForBounds(NSRect bounds) const
{
    const Button* button = dynamic_cast<const Button*>(controlView());
    // Only an image-only button with an image takes the image's size. Any other is 12 wider and 4
    // taller than its title in the cell's font: a title 40 wide with a 16-point line gives 52 ×
    // 20.
    if (button != nullptr && button->imagePosition() == ImageOnly && button->image() != nullptr)
        return button->image()->size();
    Font* font = fontOrSystem(Cell::font());
    const std::string text = title();
    (void)bounds;
    return NSMakeSize(font->widthOfString(text) + 12, font->lineHeight() + 4);
}

AttributedString ButtonCell::attributedTitle() const
{
    AttributedString out;
    out.string = title();
    out.font = Cell::font();
    out.hasColor = true;
    // Disabled wins over default: a disabled default button shows a grey title, not white.
    out.color = !isEnabled()        ? RGBA{0.6, 0.6, 0.6, 1}
                : isDefaultButton() ? RGBA{1, 1, 1, 1}
                                    : RGBA{0, 0, 0, 1};
    return out;
}

void Button::__holdings(Holdings& holdings) const
{
    Control::__holdings(holdings);
    // Listed as retained, since setImage retains it and the destructor releases it.
    holdings.retains(__image, "Button::__image");
}

void Button::__layout(Layout& layout) const
{
    Control::__layout(layout);
    ORV_LAYOUT(layout, Button, __keyEquivalent, __keyMask, __type, __bezelStyle, __bordered,
               __image, __imagePosition, __state, __allowsMixed, __highlighted, __tracking);
}

Button::Button(NSRect frame)
    : Control(frame), __keyMask(0), __type(ButtonTypeMomentaryLight), __bezelStyle(1),
      __bordered(true), __image(nullptr), __imagePosition(NoImage), __state(0),
      __allowsMixed(false), __highlighted(false), __tracking(false)
{
}

Button::~Button()
{
    releaseAndClear(__image);
}

void Button::setImage(Image* image)
{
    // Setting the same image returns early, so the retain and release below never act on one
    // object.
    if (image == __image)
        return;
    retained(image);
    releaseAndClear(__image);
    __image = image;
    setNeedsDisplay(true);
}

size_t Button::__letGoOf(const Going& going)
{
    size_t let = Control::__letGoOf(going);
    // The image is the frameworks' class: released, a closed one is kept.
    if (releaseIfGoing(going, __image))
    {
        // Redraws only when the image was actually dropped, and counts it among the references let
        // go.
        setNeedsDisplay(true);
        ++let;
    }
    return let;
}

void Button::setButtonType(ButtonType type)
{
    __type = type;
    // Other types leave bordering and image position as they were.
    if (type == ButtonTypeSwitch || type == ButtonTypeRadio)
    {
        __bordered = false;
        __imagePosition = ImageLeft;
    }
}

void Button::setState(long state)
{
    // Mixed without allowsMixedState is stored as on; any other value is stored as given.
    if (state == ControlStateValueMixed && !__allowsMixed)
        state = ControlStateValueOn;
    __state = state;
    setNeedsDisplay(true);
}

bool Button::performKeyEquivalent(Event* event)
{
    if (!isEnabled() || isHiddenOrHasHiddenAncestor() || __keyEquivalent.empty())
        return false;
    // Only Command, Option and Control are compared, so Shift held down does not block a match,
    // while the sets must be equal, so Command-Return does not fire a plain Return equivalent.
    const uint64_t pressedMask = event->modifierFlags() & (EventModifierFlagCommand |
                                                           EventModifierFlagOption |
                                                           EventModifierFlagControl);
    const uint64_t wantedMask = __keyMask & (EventModifierFlagCommand | EventModifierFlagOption |
                                             EventModifierFlagControl);
    if (pressedMask != wantedMask || !sameKey(event->charactersIgnoringModifiers(), __keyEquivalent))
        return false;
    // Sent with a null sender; answering true tells the caller the key was handled.
    performClick(nullptr);
    return true;
}

void Button::mouseDown(Event*)
{
    if (!isEnabled())
        return;
    // Tracking is set before the queue is read, so a mouse-up that arrives later through mouseUp
    // still finishes the click.
    __tracking = true;
    __highlighted = true;
    setNeedsDisplay(true);
    // The mouse-up may already wait in the queue (a click); otherwise it comes later.
    Event* up = Application::sharedApplication()->nextEventMatchingMask(EventMaskLeftMouseUp, 0,
                                                                        "NSEventTrackingRunLoopMode",
                                                                        true);
    // With nothing queued yet, the button stays highlighted and tracking until mouseUp arrives.
    if (up != nullptr)
        __finishTracking(up);
}

void Button::mouseUp(Event* event)
{
    // A mouse-up with no mouse-down before it does nothing.
    if (__tracking)
        __finishTracking(event);
}

void Button::__finishTracking(Event* up)
{
    // Highlight and tracking end before any check, so a click released outside, or on a button
    // with no window, still unhighlights.
    __tracking = false;
    __highlighted = false;
    setNeedsDisplay(true);
    if (window() == nullptr)
        return;
    // The window location is converted into the button's flipped bounds before the hit test.
    const NSPoint local = convertPointFromBase(up->locationInWindow());
    if (!NSMouseInRect(local, bounds(), isFlipped()))
        return;
    // Toggling types flip to off only from on, so a mixed state turns on; radio buttons only turn
    // on; momentary types keep their state.
    if (__type == ButtonTypeSwitch || __type == ButtonTypeToggle ||
        __type == ButtonTypePushOnPushOff || __type == ButtonTypeOnOff)
        setState(__state == ControlStateValueOn ? ControlStateValueOff : ControlStateValueOn);
    else if (__type == ButtonTypeRadio)
        setState(ControlStateValueOn);
    // The action goes out after the state changes, so its target reads the new state.
    performClick(this);
}

Cell* Button::cellClass() const
{
    return new ButtonCell;
}

} // namespace cocoa
