/*
 * Wraps a preference-panel message. It is valid only when __messageTypeInRange places the type
 * between PreferenceInitPanelMessageType and PreferenceDialogUpdateMessageType and the raw record
 * is not null.
 */
#include "core/messages/PreferencesMessage.h"

#include "core/messages/MessageData.h"

namespace orv
{
namespace core
{

class __IntPrefsMsgData : public __IntMsgData
{
public:
    using __IntMsgData::__IntMsgData;
};

PreferencesMessage::PreferencesMessage(MessageType type, void* rawMessage)
    : Message(new __IntPrefsMsgData(type, rawMessage))
{
    __data->valid = (__messageTypeInRange(type, PreferenceInitPanelMessageType,
                                          PreferenceDialogUpdateMessageType)) &&
                    rawMessage != nullptr;
}

PreferencesMessage::~PreferencesMessage() {}

} // namespace core
} // namespace orv
