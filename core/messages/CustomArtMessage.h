// A message about art of a plug-in group (custom art) the plug-in registered with the host:
// its contents are to be updated, shown, hit-tested, recoloured and so on.
#pragma once

#include "core/messages/Message.h"

namespace orv
{
namespace core
{

class CustomArtMessage : public Message
{
public:
    // Valid for the plug-in group types 390 to 490 with a raw record.
    CustomArtMessage(MessageType type, void* rawMessage);
    ~CustomArtMessage() override;
};

} // namespace core
} // namespace orv
