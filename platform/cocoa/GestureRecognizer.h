// Gesture recognizers of the headless stand-in. A view with a click gesture recognizer does not
// get the mouse-down and mouse-up of a click itself (AppKit delays them for the recognizer and
// drops them once it recognises the click): the window hands the press to the recognizer,
// which sends its action when the mouse comes up inside the view, once per click.
#pragma once

#include "platform/cocoa/Census.h"
#include "platform/cocoa/RunLoop.h"

namespace cocoa
{

class View;

class GestureRecognizer : public Object
{
public:
    ~GestureRecognizer() override;
    // initWithTarget:action: the target is not retained (a slot: Slot.h). Owned by the caller.
    [[gnu::noinline]] GestureRecognizer(Object* target, Selector action);

    Object* target() const { return __target.get(); }
    Selector action() const { return __action; }
    View* view() const { return __view; }
    // Sends the action to the target with the recognizer as argument, in the name of the
    // target's maker.
    void recognize();
    // A view that goes leaves the recognizer (Census.h).
    size_t __letGoOf(const Going& going) override;

protected:
    // The target as handed in by whoever made the recognizer.
    GestureRecognizer(Object* target, Selector action, const Provenance& handedIn);

private:
    friend class View;
    // Set by the view that holds it.
    void __setView(View* view) { __view = view; }

    ObjectSlot<Object> __target;
    // Runs with the target, handed in with it.
    Selector __action;
    Provenance __actionHandedIn;
    View* __view;

public:
    void __holdings(Holdings& holdings) const override;
    // Every member above, by type (Layout.h).
    void __layout(Layout& layout) const override;
};

class ClickGestureRecognizer : public GestureRecognizer
{
public:
    ~ClickGestureRecognizer() override;
    [[gnu::noinline]] ClickGestureRecognizer(Object* target, Selector action);
    long numberOfClicksRequired() const { return __clicks; }
    void setNumberOfClicksRequired(long clicks) { __clicks = clicks; }

private:
    long __clicks = 1;

public:
    // Every member above, by type (Layout.h).
    void __layout(Layout& layout) const override;
};

} // namespace cocoa
