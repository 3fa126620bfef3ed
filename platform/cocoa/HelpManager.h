// The system's context help of the headless stand-in: help texts registered for objects, and
// the one help tag on screen. A tag shown with showContextHelpForObject stays until the next
// mouse-down anywhere (the application closes it before dispatching the click).
#pragma once

#include "platform/cocoa/Geometry.h"
#include "platform/cocoa/Object.h"

#include <map>
#include <string>

namespace cocoa
{

class HelpManager : public Object
{
public:
    ~HelpManager() override;
    static HelpManager* sharedHelpManager();

    // Registers (or replaces) the help text of an object (not retained).
    void setContextHelp(const std::string& text, Object* object);
    void removeContextHelpForObject(Object* object);
    // Shows the object's help text as the help tag at the screen point; false when the object
    // has none.
    bool showContextHelpForObject(Object* object, NSPoint locationHint);

    bool tagShown() const { return __shown; }
    const std::string& tagText() const { return __text; }
    NSPoint tagLocation() const { return __location; }
    // How many tags were shown so far.
    long tagsShown() const { return __count; }

    // The application closes the tag on every mouse-down.
    void __closeTag() { __shown = false; }

private:
    HelpManager() = default;

    std::map<Object*, std::string> __help;
    bool __shown = false;
    std::string __text;
    NSPoint __location{0, 0};
    long __count = 0;
};

} // namespace cocoa
