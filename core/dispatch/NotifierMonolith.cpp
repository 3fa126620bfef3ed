#include "core/dispatch/NotifierMonolith.h"

#include "aip/dispatch/Notifier.h"
#include "core/plugin/Callback.h"
#include "core/plugin/Globals.h"
#include "core/dispatch/IntDispatcherData.h"
#include "core/dispatch/Notifier.h"
#include "core/messages/NotifyMessage.h"

namespace orv
{
namespace core
{

__NotifierMonolith::__NotifierMonolith(NotifierType type_)
    : notifier(nullptr), notifiers(nullptr), type(type_)
{
}

__NotifierMonolith::~__NotifierMonolith()
{
    delete notifier;
}

void __NotifierMonolith::executeAll()
{
    Globals* globals = orv::core::globals();
    if (globals == nullptr || globals->dispatcherData == nullptr || notifiers == nullptr ||
        notifiers->empty())
        return;
    __IntDispatcherData* data = globals->dispatcherData;
    // This delivery's notify messages begin where the innermost delivery in progress began.
    const size_t first = data->deliveryStarts.empty() ? 0 : data->deliveryStarts.back();
    data->beginDelivery(type);
    for (size_t i = 0; i < notifiers->size(); ++i)
    {
        Notifier* n = notifiers->at(i);
        if (n == nullptr || !n->active() || n->callback() == nullptr)
            continue;
        if (first + i >= globals->notifyMessages.size())
            continue;
        Message* previous = data->lastMessage;
        Message* own = globals->notifyMessages.at(first + i);
        data->lastMessage = own;
        // The callback may unregister notifiers: the list keeps its positions until the
        // delivery ends, so the notify messages stay aligned.
        // A handle of our own keeps the record (and so the callback) alive even when the
        // callback unregisters its notifier and drops the last other handle.
        Notifier keep(*n);
        keep.callback()->execute();
        // A message dispatched from inside the callback replaced this notifier's own; the
        // outer dispatch frees it once it returns.
        if (data->lastMessage != own && data->lastMessage != nullptr)
            data->displacedMessages.push_back(data->lastMessage);
        data->lastMessage = previous;
    }
    data->endDelivery(type);
}

} // namespace core
} // namespace orv
