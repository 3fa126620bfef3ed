// The responder chain of the headless stand-in: an object that can take mouse and key events
// and pass what it does not handle to its next responder (a view's is its superview, the
// content view's is its window).
#pragma once

#include "platform/cocoa/Census.h"

#include <functional>
#include <string>

namespace cocoa
{

class Event;

class Responder : public Object
{
public:
    Responder();
    ~Responder() override;

    // Not retained (a slot: Slot.h). A responder handed in while a refusal picks its caller is
    // refused: the chain stays as it was.
    Responder* nextResponder() const { return __nextResponder.get(); }
    [[gnu::noinline]] void setNextResponder(Responder* responder);
    // The frameworks' own link of the chain (a view's superview, a content view's window),
    // which nobody handed in: no slot lists it.
    void __linkNextResponder(Responder* responder);
    // What the chain's next link was when it was set: its class and maker, read then.
    SlotContent __nextResponderAsSet() const { return __nextResponder.content(); }

protected:
    // What a subclass does when its next responder is forgotten (Slot.h); set as it is made.
    void __whenNextResponderForgotten(std::function<void()> hook)
    {
        __nextResponder.whenForgotten(std::move(hook));
    }

public:
    virtual bool acceptsFirstResponder() const { return false; }
    // Asked by the window when it makes this its first responder (false refuses).
    virtual bool becomeFirstResponder() { return true; }
    // Asked when the window takes first-responder status away (false keeps it).
    virtual bool resignFirstResponder() { return true; }

    // Each passes the event to the next responder unless overridden; a chain that loops back
    // to a responder already passing the event ends there.
    virtual void mouseDown(Event* event);
    virtual void mouseUp(Event* event);
    virtual void mouseDragged(Event* event);
    virtual void rightMouseDown(Event* event);
    virtual void rightMouseUp(Event* event);
    virtual void rightMouseDragged(Event* event);
    virtual void mouseMoved(Event* event);
    virtual void mouseEntered(Event* event);
    virtual void mouseExited(Event* event);
    virtual void keyDown(Event* event);
    virtual void keyUp(Event* event);
    // A command such as "insertTab:", "insertNewline:" or "cancelOperation:"; passed on.
    virtual void doCommandBySelector(const std::string& selector);

    // Key equivalents: true when the responder handled the key.
    virtual bool performKeyEquivalent(Event* event);

private:
    ObjectSlot<Responder> __nextResponder;

public:
    // What it holds and links to (Census.h). A link the frameworks make themselves (a view's
    // superview, a content view's window) is listed by the view that has it.
    void __holdings(Holdings& holdings) const override;
    // Every member above, by type (Layout.h).
    void __layout(Layout& layout) const override;
};

} // namespace cocoa
