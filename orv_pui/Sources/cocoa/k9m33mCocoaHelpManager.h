// Hover help: shows a control's help text in the system's context-help tag once the mouse has
// rested on the control (the control schedules show: a second ahead and cancels the request
// for an equal record when the mouse moves on or leaves), and turns a click on the control
// while the tag is up into the control's action. One shared object per plug-in.
#pragma once

#include "platform/cocoa/Object.h"

#include <string>

namespace cocoa
{
class View;
}

// What to show: the control's view (retained) and the help text. Two records are equal when
// they name the same view with equal texts; cancelling a scheduled show: relies on it.
class k9m33mCocoaHelpManagerData : public cocoa::Object
{
public:
    k9m33mCocoaHelpManagerData();
    ~k9m33mCocoaHelpManagerData() override;

    cocoa::View* widget() const { return __widget; }
    void setWidget(cocoa::View* widget);
    const std::string& str() const { return __str; }
    void setStr(const std::string& str) { __str = str; }

    bool isEqual(const cocoa::Object* other) const override;

private:
    cocoa::View* __widget;
    std::string __str;
};

class k9m33mCocoaHelpManager : public cocoa::Object
{
public:
    // The shared manager, made on first use; null without the UI plug-in object or its globals.
    static k9m33mCocoaHelpManager* shared();

    k9m33mCocoaHelpManager();
    ~k9m33mCocoaHelpManager() override;

    bool visible() const { return __visible; }
    // show: (the argument a k9m33mCocoaHelpManagerData).
    void show(cocoa::Object* data);
    void hide();
    // fakeClick: (the argument the control's view).
    void fakeClick(cocoa::Object* view);

    // What a control's view does as the mouse moves over it: unless the text is empty or help
    // shows already, the request for this view and text is (re)scheduled a second ahead.
    static void scheduleFor(cocoa::View* view, const std::string& text);
    // What it does as the mouse leaves: help that shows is hidden and the pending request for
    // this view and text cancelled.
    static void cancelFor(cocoa::View* view, const std::string& text);

private:
    void __removeMonitor();

    bool __visible;
    cocoa::Object* __mouseMonitor;
};
