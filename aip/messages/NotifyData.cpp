/*
 * Constructors of the notification record; the default one nulls both pointers, and the empty
 * destructor frees neither the notifier nor the data.
 */
#include "aip/messages/NotifyData.h"

namespace orv
{
namespace aip
{

NotifyData::NotifyData() : notifier(nullptr), data(nullptr) {}

NotifyData::NotifyData(AINotifierHandle notifier_, const std::string& type_, void* data_)
    : notifier(notifier_), type(type_), data(data_)
{
}

NotifyData::~NotifyData() {}

} // namespace aip
} // namespace orv
