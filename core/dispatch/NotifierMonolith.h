// The one host subscription shared by every notifier registered for one NotifierType: its
// host-side notifier runs executeAll, which runs the callback of each registered, active
// notifier of the type with that notifier's own notify message as the last message.
#pragma once

#include <string>

#include "core/messages/NotifierType.h"
#include "utils/Vector.h"

namespace orv
{
namespace aip
{
class Notifier;
}

namespace core
{

class Notifier;

class __NotifierMonolith
{
public:
    explicit __NotifierMonolith(NotifierType type);
    // Deletes the host-side notifier.
    virtual ~__NotifierMonolith();

    void executeAll();

    // Owned.
    orv::aip::Notifier* notifier;
    // The type's notifier list in the dispatcher record; not owned.
    orv::utils::Vector<Notifier*>* notifiers;
    NotifierType type;
    // The host notification name the subscription was made for.
    std::string hostType;
};

} // namespace core
} // namespace orv
