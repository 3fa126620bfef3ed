// The platform checkbox: a titled box in one of three states (on, off, mixed) that runs its
// click callback on the next pass of the run loop after every click. The state shown is the
// Cocoa control's own. A click on a mixed box turns it on; the second click of a double click
// toggles and reports like the first (the click and double-click callbacks are one object).
// Its Cocoa view is a k9m33mCocoaCheckbox, 2 points left of and 3 points above its frame.
#pragma once

#include "orv_pui/Sources/ClickWidget.h"
#include "orv_pui/Sources/Widget.h"

#include <cstdint>
#include <string>

class k9m33mCocoaCheckbox;

namespace orv
{
namespace pui
{

class Checkbox : public Widget, public ClickWidget
{
public:
    enum StateType : int32_t
    {
        MixedState = -1,
        OffState = 0,
        OnState = 1
    };

    // A checkbox 20 high.
    Checkbox(const aip::Point& origin, double width, const std::string& title, StateType state);
    Checkbox(const aip::Point& origin, double width, const std::string& title, bool checked);
    // A copy at the source's place with its title, state and a clone of its click callback.
    Checkbox(const Checkbox& other);
    ~Checkbox() override;

    Widget* clone() const override;
    std::string text() const override;
    void setText(const std::string& text) override;
    bool hasFocus() const override;

    // -1, 1, or 0 for anything else the control shows.
    virtual StateType state() const;
    // The control allows the mixed state exactly while it is set to it.
    virtual void setState(StateType state);
    virtual void setChecked(bool checked);
    utils::Callback* clickCallback() const override;
    // Also becomes the double-click callback (the same object).
    void setClickCallback(utils::Callback* callback) override;
    // None: a double click runs the click callback again.
    utils::Callback* doubleClickCallback() const override;
    // Ignored (the callback handed over is deleted).
    void setDoubleClickCallback(utils::Callback* callback) override;

    // -1 and 1 stay, every other value is off.
    static StateType normalized(long state);

    k9m33mCocoaCheckbox* checkboxView() const;

private:
    void __constructCommon(const std::string& title, StateType state);
    void __constructMac(const aip::Rect& frame);
};

} // namespace pui
} // namespace orv
