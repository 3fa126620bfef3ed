// The keyboard input source of the headless stand-in: what the text-input-source service
// reports as the current keyboard layout or input method. The machine's source is a fixed
// fact ("com.apple.keylayout.US" unless a test sets another one, or none).
#pragma once

#include "platform/cocoa/Object.h"

#include <string>

namespace cocoa
{

class String;

class InputSource : public Object
{
public:
    // A new reference to the current keyboard input source, which the caller releases; null
    // when the machine has none.
    static InputSource* copyCurrentKeyboardInputSource();

    // Tests: the ID of the machine's current source; null for none.
    static void setCurrentKeyboardInputSourceID(const char* sourceID);

    // The source's ID ("com.apple.keylayout.US" …), owned by the source; null when the
    // source has no ID.
    String* inputSourceID() const { return __sourceID; }

private:
    explicit InputSource(const std::string& sourceID);
    ~InputSource() override;

    // Retained; the source's own, made in nobody's name: nothing of anyone's, so not listed.
    String* __sourceID;

public:
    // Every member above, by type (Layout.h).
    void __layout(Layout& layout) const override;
};

} // namespace cocoa
