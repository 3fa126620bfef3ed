// Ways of the hostile plug-in that leave something of its code where no library object lists it:
// a refusal of hand-ins of its own, which the frameworks ask on every hand-in (left alive, lying
// in its statics, made as it closes), and slots of its own, which the frameworks list among the
// filled slots (lying in its statics in nobody's name, leaked with a name that is its own text,
// keeping a callable in nobody's name). Each logs its ends as the plug-in's other ways do.
#include "HostileUnlistedWays.h"
#include "HostileSupport.h"

#include "platform/cocoa/Provenance.h"
#include "platform/cocoa/Slot.h"
#include "platform/cocoa/View.h"

#include <functional>
#include <memory>
#include <new>
#include <vector>

namespace
{

using hostile::endMark;

// What these ways do as the bundle closes, last first: a static, which the close ends.
std::vector<std::function<void()>>& atClose()
{
    static hostile::EndsAtClose ends;
    return ends.ends;
}

// A refusal's predicate of the bundle's code, which picks nothing and logs its end.
std::function<bool(const cocoa::Provenance&)> predicate(const std::string& what)
{
    return [end = endMark(what)](const cocoa::Provenance&) { return false; };
}

// A name of the plug-in's own for its slots: a text in its memory.
const char kItsOwnName[] = "the hostile plug-in's own slot";

void nothingOfItsOwn() {}

} // namespace

bool leaveUnlistedWay(HostileLeaveMessage* message, const std::string& way)
{
    cocoa::View* host = message->hostView;
    if (host == nullptr)
        return false;
    if (way == "a refusal of its own left alive")
        hostile::leakedOnPurpose(new cocoa::HandInRefusal(predicate("refusal")));
    else if (way == "a refusal of its own in its statics")
    {
        alignas(cocoa::HandInRefusal) static unsigned char memory[sizeof(cocoa::HandInRefusal)];
        new (memory) cocoa::HandInRefusal(predicate("static refusal"));
    }
    else if (way == "a refusal of its own made as it closes")
        atClose().push_back(
            [] { hostile::leakedOnPurpose(new cocoa::HandInRefusal(predicate("closing refusal"))); });
    else if (way == "a slot of its own in its statics naming the host's view in nobody's name")
    {
        cocoa::OwnerScope nobody(nullptr);
        alignas(cocoa::ObjectSlot<cocoa::View>) static unsigned char
            memory[sizeof(cocoa::ObjectSlot<cocoa::View>)];
        auto* slot = new (memory) cocoa::ObjectSlot<cocoa::View>(nullptr, kItsOwnName);
        slot->set(host, cocoa::Provenance{});
    }
    else if (way == "a slot of its own it leaks, named with its own text")
    {
        auto* slot = hostile::leakedOnPurpose(new cocoa::ObjectSlot<cocoa::View>(nullptr, kItsOwnName));
        slot->set(host, cocoa::Provenance::here(nullptr));
    }
    else if (way == "a callable slot of its own in its statics in nobody's name")
    {
        cocoa::OwnerScope nobody(nullptr);
        alignas(cocoa::CallableSlot<void()>) static unsigned char
            memory[sizeof(cocoa::CallableSlot<void()>)];
        auto* slot = new (memory) cocoa::CallableSlot<void()>(nullptr, kItsOwnName);
        slot->set(&nothingOfItsOwn, cocoa::Provenance{});
    }
    else
        return false;
    return true;
}
