// The platform radio button: a title beside a round mark that the plug-in draws, or an image
// that fills the button (PNG ids with rollover variants, or SVG ids). Every click (and every
// state set) repairs the state of its group: choosing one unchooses the others, and a group
// left without a choice falls back to its default button. The Cocoa control is a switch that
// toggles on each click; a chosen button stays chosen when clicked again.
//
// The click mix-in's click and double-click slots hold the button's own click processing (one
// object); the user's click callback lives apart and runs at the end of that processing.
// Its Cocoa view is a k9m33mCocoaRadioButton, 3 points left of and 4 above its frame.
#pragma once

#include "orv_pui/Sources/ClickWidget.h"
#include "orv_pui/Sources/ImageWidget.h"
#include "orv_pui/Sources/Widget.h"

#include <cstdint>
#include <string>

class k9m33mCocoaRadioButton;

namespace cocoa
{
class Image;
}

namespace orv
{
namespace pui
{

class RadioButtonGroup;

class RadioButton : public Widget, public ClickWidget, public ImageWidget
{
public:
    enum StateType : int32_t
    {
        MixedState = -1,
        OffState = 0,
        OnState = 1
    };

    // A titled button 22 high.
    RadioButton(const aip::Point& origin, double width, const std::string& title, StateType state);
    RadioButton(const aip::Point& origin, double width, const std::string& title, bool chosen);
    // Image buttons.
    RadioButton(const aip::Rect& frame, const ImageWidget::ImageIDs& ids, bool hasBorders,
                bool chosen);
    RadioButton(const aip::Rect& frame, const ImageWidget::VectorIDs& ids, bool hasBorders,
                bool chosen, const aip::Size& svgSize);
    // A copy at the source's place: title or images, borders, state and a clone of the user's
    // click callback; in no group, without a tooltip.
    RadioButton(const RadioButton& other);
    // Leaves its group.
    ~RadioButton() override;

    Widget* clone() const override;
    void setFrame(const aip::Rect& frame) override;
    // Empty for an image button.
    std::string text() const override;
    // Ignored by an image button.
    void setText(const std::string& text) override;
    bool hasFocus() const override;
    // The hover text (no system tool tip is set).
    std::string tooltip() const override;
    void setTooltip(const std::string& tooltip) override;
    void _adjustBrightness() override;

    // The Cocoa control's state: -1, 1, or 0 for anything else.
    virtual StateType state() const;
    // Sets the state (normalised), then repairs the group.
    virtual void setState(StateType state);
    virtual void setChosen(bool chosen);
    // The user's callback, run after the click processing.
    utils::Callback* clickCallback() const override;
    void setClickCallback(utils::Callback* callback) override;
    // None; the double click runs the click processing again.
    utils::Callback* doubleClickCallback() const override;
    void setDoubleClickCallback(utils::Callback* callback) override;
    virtual RadioButtonGroup* group() const;
    virtual bool hasBorders() const;

    // -1 and 1 stay, every other value is off.
    static StateType normalized(long state);

    // Set by the group when the button joins or leaves it.
    void __setGroup(RadioButtonGroup* group) { __group = group; }
    // Makes every other member agree with this button's state (see the group).
    void __fixGroupState();
    // What a click does after Cocoa toggled the switch: a chosen button stays chosen, the
    // group is repaired, then the user's callback runs.
    void __processClick();
    // The state field and the control's state, without repairing the group.
    void __setStateDirectly(StateType state);

    k9m33mCocoaRadioButton* radioButtonView() const;
    // The normal or rollover image for the theme at the button's pixel scale, sized by the
    // scaling factor, drawn over the colour (null: no colour); null when none can be made.
    cocoa::Image* __themeImage(bool rollover, double pixelScale, cocoa::Color* tint);
    // The window's backing scale (the main screen's outside a window) times the interface
    // scaling factor.
    double __pixelScale() const;

private:
    void __constructMac(const aip::Rect& frame);
    void __constructCommon(const std::string& title, StateType state);

    RadioButtonGroup* __group;
    bool __hasBorders;
    StateType __state;
    utils::Callback* __userClickCallback;
};

} // namespace pui
} // namespace orv
