/*
 * Wraps a tool event of the host by copying the cursor, pen data and modifier keys out of the raw
 * AIToolMessage into the message data at construction. Each getter then returns the stored value
 * for a valid message and the pen-at-rest default for an invalid one. The constructor sets valid
 * only after every field has been read.
 */
#include "core/messages/ToolMessage.h"

#include "aip/values/ArtboardPoint.h"
#include "core/messages/MessageData.h"
#include "platform/sdk/AITool.h"

namespace orv
{
namespace core
{

class __IntToolMsgData : public __IntMsgData
{
public:
    __IntToolMsgData(const Tool& tool_, MessageType type, void* rawMessage)
        : __IntMsgData(type, rawMessage), tool(tool_)
    {
    }

    Tool tool;
    ArtboardPoint cursor;
    // These defaults match what the getters return for an invalid message, the middle of the 0..1
    // range.
    double pressure = 0.5;
    double stylusWheel = 0.5;
    Angle tilt = Angle(0.0, Angle::RadianUnits);
    Angle bearing = Angle(0.0, Angle::RadianUnits);
    Angle rotation = Angle(0.0, Angle::RadianUnits);
    ModifierKey modifiers = NoModifierKeys;
};

namespace
{

// The event record's modifier bits and the public keys they stand for.
struct ModifierBit
{
    uint16_t host;
    ModifierKey key;
};
// Each host bit is tested on its own, so several held keys combine: Shift plus Command gives
// ShiftModifierKey | CommandModifierKey.
const ModifierBit modifierBits[] = {{kAIEventShiftKey, ShiftModifierKey},
                                    {kAIEventOptionKey, OptionModifierKey},
                                    {kAIEventControlKey, ControlModifierKey},
                                    {kAIEventCommandKey, CommandModifierKey}};

const __IntToolMsgData* toolData(const __IntMsgData* data)
{
    return static_cast<const __IntToolMsgData*>(data);
}

} // namespace

ToolMessage::ToolMessage(const Tool& tool, MessageType type, void* rawMessage)
    : Message(new __IntToolMsgData(tool, type, rawMessage))
{
    // A type outside the tool range, or a null record, returns here before any field is read and
    // before valid is set.
    if (!__messageTypeInRange(type, ToolEditOptionsMessageType,
                              ToolAlternateSelectionDeactivateMessageType) ||
        !rawMessage)
        return;
    __IntToolMsgData* data = static_cast<__IntToolMsgData*>(__data);
    const AIToolMessage* host = static_cast<const AIToolMessage*>(rawMessage);

    data->cursor = __accessCtor(aip::ArtboardPoint(host->cursor));
    // 255 is full pressure; the host's middle value 127 reads as 0.498.
    data->pressure = host->pressure / 255.0;
    // This uses the same scale as pressure: 255 reads as 1.0 and 0 as 0.0.
    data->stylusWheel = host->stylusWheel / 255.0;
    // The host's degree values are kept as degree-unit angles, so a tilt of 90 stays 90 degrees.
    data->tilt = Angle(host->tilt, Angle::DegreeUnits);
    data->bearing = Angle(host->bearing, Angle::DegreeUnits);
    data->rotation = Angle(host->rotation, Angle::DegreeUnits);
    // Without an event record the message is still valid, with no modifier keys held.
    if (host->event)
    {
        ModifierKey keys = NoModifierKeys;
        for (const ModifierBit& bit : modifierBits)
            if (host->event->modifiers & bit.host)
                keys |= bit.key;
        data->modifiers = keys;
    }
    data->valid = true;
}

ToolMessage::~ToolMessage() {}

const Tool* ToolMessage::tool() const
{
    return __data->valid ? &toolData(__data)->tool : nullptr;
}

ArtboardPoint ToolMessage::cursor() const
{
    return __data->valid ? toolData(__data)->cursor : ArtboardPoint();
}

double ToolMessage::pressure() const
{
    return __data->valid ? toolData(__data)->pressure : 0.5;
}

double ToolMessage::stylusWheel() const
{
    return __data->valid ? toolData(__data)->stylusWheel : 0.5;
}

Angle ToolMessage::tilt() const
{
    return __data->valid ? toolData(__data)->tilt : normalTilt();
}

Angle ToolMessage::bearing() const
{
    return __data->valid ? toolData(__data)->bearing : normalBearing();
}

Angle ToolMessage::rotation() const
{
    return __data->valid ? toolData(__data)->rotation : normalRotation();
}

ModifierKey ToolMessage::modifiers() const
{
    return __data->valid ? toolData(__data)->modifiers : NoModifierKeys;
}

// All three normal angles are 0 radians, the same as the field defaults, so an invalid message
// reads as a pen at rest.
Angle ToolMessage::normalTilt()
{
    return Angle(0.0, Angle::RadianUnits);
}

Angle ToolMessage::normalBearing()
{
    return Angle(0.0, Angle::RadianUnits);
}

Angle ToolMessage::normalRotation()
{
    return Angle(0.0, Angle::RadianUnits);
}

} // namespace core
} // namespace orv
