#include "core/messages/CustomArtMessage.h"

#include "core/messages/MessageData.h"
#include "platform/sdk/AIMessageRecords.h"

namespace orv
{
namespace core
{

class __IntPluginGroupMsgData : public __IntMsgData
{
public:
    using __IntMsgData::__IntMsgData;

    // The plug-in art the message is about; the types that name no art keep none.
    AIArtHandle art = nullptr;
};

CustomArtMessage::CustomArtMessage(MessageType type, void* rawMessage)
    : Message(new __IntPluginGroupMsgData(type, rawMessage))
{
    if (!__messageTypeInRange(type, PluginGroupNotifyEditsMessageType,
                              PluginGroupShowContents2MessageType) ||
        !rawMessage)
        return;
    if (type != PluginGroupDisallowArtTypeMessageType &&
        type != PluginGroupShowContents2MessageType)
        static_cast<__IntPluginGroupMsgData*>(__data)->art =
            static_cast<const AIPluginGroupMessage*>(rawMessage)->art;
    __data->valid = true;
}

CustomArtMessage::~CustomArtMessage() {}

} // namespace core
} // namespace orv
