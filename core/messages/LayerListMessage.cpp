/*
 * Wraps a layer-list message. It is valid when its type falls between the layer-list push and
 * delete types and a raw record is given.
 */
#include "core/messages/LayerListMessage.h"

#include "core/messages/MessageData.h"

namespace orv
{
namespace core
{

class __IntLayerListMsgData : public __IntMsgData
{
public:
    using __IntMsgData::__IntMsgData;
};

LayerListMessage::LayerListMessage(MessageType type, void* rawMessage)
    : Message(new __IntLayerListMsgData(type, rawMessage))
{
    __data->valid =
        (__messageTypeInRange(type, LayerListPushMessageType, LayerListDeleteMessageType)) &&
        rawMessage != nullptr;
}

LayerListMessage::~LayerListMessage() {}

} // namespace core
} // namespace orv
