// A message about the plug-in itself: reload, unload, or a purge of the host's plug-in cache.
#pragma once

#include "core/messages/Message.h"

namespace orv
{
namespace core
{

class PluginMessage : public Message
{
public:
    PluginMessage(MessageType type, void* rawMessage);
    ~PluginMessage() override;
};

} // namespace core
} // namespace orv
