// A message about the plug-in's properties ("SP Properties").
#pragma once

#include "core/messages/Message.h"

namespace orv
{
namespace core
{

class PropertiesMessage : public Message
{
public:
    PropertiesMessage(MessageType type, void* rawMessage);
    ~PropertiesMessage() override;
};

} // namespace core
} // namespace orv
