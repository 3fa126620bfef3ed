// Behaviour of widgets whose value changes live while the user works them (a slider being
// dragged, a text field being typed into): the user's callback and the record of the last
// widget whose value was changing.
#pragma once

#include "utils/Callback.h"

class k9m33mCocoaCallback;

namespace orv
{
namespace pui
{

class Widget;

class ValueChangingWidget
{
public:
    ValueChangingWidget();
    virtual ~ValueChangingWidget();

    // Records the widget as the last value-changing one, then runs the callback with the
    // host's context pushed (not while it runs already). The enabled state plays no part.
    virtual void valueChanging();
    virtual utils::Callback* valueChangingCallback() const;
    // Takes ownership; deletes the previous callback unless it is the same.
    virtual void setValueChangingCallback(utils::Callback* callback);
    // Empty here; controls that report live values install their Cocoa target.
    virtual void _setupValueChangingCallback();

    static Widget* lastValueChangingWidget();

protected:
    bool __valueChangingRunning;
    utils::Callback* __valueChangingCallback;
    // Retained; released with the widget.
    k9m33mCocoaCallback* __valueChangingTarget;

private:
    ValueChangingWidget(const ValueChangingWidget&) = delete;
    ValueChangingWidget& operator=(const ValueChangingWidget&) = delete;
};

} // namespace pui
} // namespace orv
