// A message of a preference panel the plug-in added to the host's preferences dialog.
#pragma once

#include "core/messages/Message.h"

namespace orv
{
namespace core
{

class PreferencesMessage : public Message
{
public:
    PreferencesMessage(MessageType type, void* rawMessage);
    ~PreferencesMessage() override;
};

} // namespace core
} // namespace orv
