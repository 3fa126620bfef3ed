// The platform stepper: a fixed 12 × 22 control with an upper and a lower half; a press on the
// upper half runs the up-click callback, on the lower half the down-click callback, once, at
// the moment of pressing (with either mouse button). It holds no value of its own. Presses
// reach it through its view's mouse handlers and the mouse-tracking mix-in, not through a
// Cocoa target.
#pragma once

#include "orv_pui/Sources/CustomEventsWidget.h"
#include "orv_pui/Sources/Widget.h"
#include "utils/Callback.h"

class k9m33mCocoaStepper;

namespace orv
{
namespace pui
{

class Stepper : public Widget, public CustomEventsWidget
{
public:
    explicit Stepper(const aip::Point& origin);
    // A copy at the source's place with clones of both callbacks.
    Stepper(const Stepper& other);
    ~Stepper() override;

    Widget* clone() const override;
    void setFrame(const aip::Rect& frame) override;
    bool hasFocus() const override;
    // Nothing: the stepper reads the theme each time it draws.
    void _adjustBrightness() override;

    virtual utils::Callback* upClickCallback() const;
    // Takes ownership; deletes the previous callback unless it is the same.
    virtual void setUpClickCallback(utils::Callback* callback);
    virtual utils::Callback* downClickCallback() const;
    virtual void setDownClickCallback(utils::Callback* callback);
    // The press: the stepper becomes the last clicked widget, then the half pressed runs its
    // callback (the lower one also when the point is no number).
    bool _mouseDownTrigger() override;
    // The release: the stepper becomes the last clicked widget; nothing runs.
    bool _mouseUpTrigger() override;

    k9m33mCocoaStepper* stepperView() const;

private:
    void __constructCommon();
    void __constructMac(const aip::Rect& frame);

    utils::Callback* __upClickCallback;
    utils::Callback* __downClickCallback;
};

} // namespace pui
} // namespace orv
