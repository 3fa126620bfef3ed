// The system's context help of the headless stand-in: help texts registered for objects, and
// the one help tag on screen. A tag shown with showContextHelpForObject stays until the next
// mouse-down anywhere (the application closes it before dispatching the click). Each object is
// named in a slot (Slot.h), never called, retained or read: an object may end while its help
// stays. An object that goes (Census.h) loses its help text, as does one whose help was handed
// in by code that goes; a tag shown stays until it is closed.
#pragma once

#include "platform/cocoa/Geometry.h"
#include "platform/cocoa/Object.h"
#include "platform/cocoa/Slot.h"

#include <map>
#include <memory>
#include <string>

namespace cocoa
{

class HelpManager : public Object
{
public:
    ~HelpManager() override;
    static HelpManager* sharedHelpManager();

    // Registers (or replaces) the help text of an object (not retained); refused while a
    // refusal picks the caller (Provenance.h).
    [[gnu::noinline]] void setContextHelp(const std::string& text, Object* object);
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

    // The help of one object: the object, named in a slot, and its text.
    struct Help
    {
        std::unique_ptr<ObjectSlot<Object>> object;
        std::string text;
        void __layout(Layout& layout) const { ORV_LAYOUT(layout, Help, object, text); }
    };
    // By the object's address (an identity: the object may have ended).
    std::map<const void*, Help> __help;
    bool __shown = false;
    // A copy of the text shown.
    std::string __text;
    NSPoint __location{0, 0};
    long __count = 0;

public:
    // Lists every member above that holds or names another's (Census.h).
    void __holdings(Holdings& holdings) const override;
    // Every member above, by type (Layout.h).
    void __layout(Layout& layout) const override;
};

} // namespace cocoa
