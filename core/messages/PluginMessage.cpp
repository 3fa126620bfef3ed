/*
 * Wraps a host message about the plug-in itself. It is valid only for the reload, cache-purge or
 * unload type with a non-null raw record; any other type leaves it invalid.
 */
#include "core/messages/PluginMessage.h"

#include "core/messages/MessageData.h"

namespace orv
{
namespace core
{

class __IntPluginMsgData : public __IntMsgData
{
public:
    using __IntMsgData::__IntMsgData;
};

PluginMessage::PluginMessage(MessageType type, void* rawMessage)
    : Message(new __IntPluginMsgData(type, rawMessage))
{
    __data->valid = (type == AccessReloadMessageType || type == CachePurgeMessageType ||
                     type == AccessUnloadMessageType) &&
                    rawMessage != nullptr;
}

PluginMessage::~PluginMessage() {}

} // namespace core
} // namespace orv
