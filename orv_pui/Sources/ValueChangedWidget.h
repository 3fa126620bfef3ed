// Behaviour of widgets whose value is committed by the user (a row chosen in a list, a text
// field left): the user's callback and the record of the last widget whose value changed.
#pragma once

#include "utils/Callback.h"

class k9m33mCocoaCallback;

namespace orv
{
namespace pui
{

class Widget;

class ValueChangedWidget
{
public:
    ValueChangedWidget();
    virtual ~ValueChangedWidget();

    // Records the widget as the last value-changing one, then runs the callback with the
    // host's context pushed (not while it runs already). The enabled state plays no part.
    virtual void valueChanged();
    virtual utils::Callback* valueChangedCallback() const;
    // Takes ownership; deletes the previous callback unless it is the same.
    virtual void setValueChangedCallback(utils::Callback* callback);
    // Empty here; controls that report committed values install their Cocoa target.
    virtual void _setupValueChangedCallback();

    static Widget* lastValueChangedWidget();

protected:
    bool __valueChangedRunning;
    utils::Callback* __valueChangedCallback;
    // Retained; released with the widget.
    k9m33mCocoaCallback* __valueChangedTarget;

private:
    ValueChangedWidget(const ValueChangedWidget&) = delete;
    ValueChangedWidget& operator=(const ValueChangedWidget&) = delete;
};

} // namespace pui
} // namespace orv
