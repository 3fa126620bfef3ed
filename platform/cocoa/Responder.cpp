#include "platform/cocoa/Responder.h"

namespace cocoa
{

void Responder::mouseDown(Event* event)
{
    if (__nextResponder != nullptr)
        __nextResponder->mouseDown(event);
}

void Responder::mouseUp(Event* event)
{
    if (__nextResponder != nullptr)
        __nextResponder->mouseUp(event);
}

void Responder::mouseDragged(Event* event)
{
    if (__nextResponder != nullptr)
        __nextResponder->mouseDragged(event);
}

void Responder::rightMouseDown(Event* event)
{
    if (__nextResponder != nullptr)
        __nextResponder->rightMouseDown(event);
}

void Responder::rightMouseDragged(Event* event)
{
    if (__nextResponder != nullptr)
        __nextResponder->rightMouseDragged(event);
}

void Responder::rightMouseUp(Event* event)
{
    if (__nextResponder != nullptr)
        __nextResponder->rightMouseUp(event);
}

void Responder::mouseMoved(Event* event)
{
    if (__nextResponder != nullptr)
        __nextResponder->mouseMoved(event);
}

void Responder::mouseEntered(Event* event)
{
    if (__nextResponder != nullptr)
        __nextResponder->mouseEntered(event);
}

void Responder::mouseExited(Event* event)
{
    if (__nextResponder != nullptr)
        __nextResponder->mouseExited(event);
}

void Responder::keyDown(Event* event)
{
    if (__nextResponder != nullptr)
        __nextResponder->keyDown(event);
}

void Responder::keyUp(Event* event)
{
    if (__nextResponder != nullptr)
        __nextResponder->keyUp(event);
}

void Responder::doCommandBySelector(const std::string& selector)
{
    if (__nextResponder != nullptr)
        __nextResponder->doCommandBySelector(selector);
}

bool Responder::performKeyEquivalent(Event*)
{
    return false;
}

} // namespace cocoa
