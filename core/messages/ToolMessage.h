// A message of a tool the plug-in registered with the host: the tool event's cursor in artwork
// coordinates, the pen's pressure, wheel, tilt, bearing and rotation, and the modifier keys
// held, with a handle on the tool. An invalid message answers a pen at rest: pressure 0.5,
// angles of 0.
#pragma once

#include "core/values/Angle.h"
#include "core/values/ArtboardPoint.h"
#include "core/Core.h"
#include "core/dispatch/Tool.h"
#include "core/messages/Message.h"

namespace orv
{
namespace core
{

class ToolMessage : public Message
{
public:
    // Valid for the tool types 550 to 670 with a raw record; the tool is the dispatcher's
    // handle on the record's host tool.
    ToolMessage(const Tool& tool, MessageType type, void* rawMessage);
    ~ToolMessage() override;

    // Null when the message is not valid; an empty handle for a tool of another plug-in.
    const Tool* tool() const;

    // The origin when not valid.
    ArtboardPoint cursor() const;
    // The host's 0..255 value divided by 255.0; 0.5 when not valid.
    double pressure() const;
    double stylusWheel() const;
    // The host's value in degrees; 0 when not valid.
    Angle tilt() const;
    Angle bearing() const;
    Angle rotation() const;
    // From the modifier word of the event record; none without an event record.
    ModifierKey modifiers() const;

    // A pen held in its normal position.
    static Angle normalTilt();
    static Angle normalBearing();
    static Angle normalRotation();
};

} // namespace core
} // namespace orv
