/*
 * Counts the panel's usage counters and sends them once they are due, then lowers each counter by
 * the amount that was sent. check sends the due counts to the metrics client along with a
 * callback. The shared State holds the save function and the sending flag. The callback reaches
 * State through a weak pointer, so an answer that comes after the sender is destroyed does
 * nothing. The flag stays set from the send until the answer arrives, and while it is set no other
 * event goes out.
 */
#include "kest/MetricsSender.h"

#include "common/net/Metrics.h"
#include "core/prefs/NumberPref.h"
#include "kest/Metrics.h"

#include <utility>

namespace orv
{
namespace kest
{

using orv::core::DictionaryPref;
using orv::core::NumberPref;

const char* const __ksPanelActionsCountEvent = "ORV_QWTM_KS_PANEL_ACTIONS_COUNT";

namespace
{

// One counter at this value makes the whole batch due. For example, {vis 100, lock 3} sends both
// counters, while {vis 99, lock 98} sends nothing.
const long long sendThreshold = 100;

bool anyDue(const DictionaryPref& counts)
{
    for (DictionaryPref::Iterator it = counts.begin(); !it.atEnd(); ++it)
    {
        NumberPref number;
        if (counts.getNumberMember(it.key(), number) && number.intValue() >= sendThreshold)
            return true;
    }
    return false;
}

// Takes what was sent off each counter, so that actions counted meanwhile are kept.
void takeOff(Metrics& counters, const DictionaryPref& sent)
{
    for (DictionaryPref::Iterator it = sent.begin(); !it.atEnd(); ++it)
    {
        NumberPref amount, counter;
        if (!sent.getNumberMember(it.key(), amount) || !counters.getNumberMember(it.key(), counter))
            continue;
        // For example, if 100 were sent and the counter has reached 105 by the time of the answer,
        // 5 remain. The result never goes below 0.
        const long long left = counter.intValue() - amount.intValue();
        counter.setIntValue(left > 0 ? left : 0);
    }
}

} // namespace

struct MetricsSender::State
{
    std::function<void()> save;
    bool sending = false;
};

MetricsSender::MetricsSender(std::function<void()> save) : __state(std::make_shared<State>())
{
    __state->save = std::move(save);
}

MetricsSender::~MetricsSender() = default;

bool MetricsSender::check(const Metrics* counts)
{
    orv::common::Metrics* client = orv::common::Metrics::instance();
    if (counts == nullptr || counts->isEmpty() || __state->sending || client == nullptr ||
        !client->sessionStarted())
        return false;
    const DictionaryPref due = counts->nonZeroCounts();
    if (!anyDue(due))
        return false;

    std::weak_ptr<State> state = __state;
    Metrics counters(*counts);
    // counters and due are captured by value so that they outlive this call. The flag is cleared
    // on every answer, accepted or not.
    auto outcome = [state, counters, due](bool accepted) mutable
    {
        std::shared_ptr<State> alive = state.lock();
        if (alive == nullptr)
            return;
        alive->sending = false;
        if (!accepted)
            return;
        takeOff(counters, due);
        if (alive->save)
            alive->save();
    };
    __state->sending = true;
    // A send the client refuses straight away clears the flag, so the next tick can try again.
    if (!client->logEvent(__ksPanelActionsCountEvent, due, std::move(outcome)))
    {
        __state->sending = false;
        return false;
    }
    return true;
}

bool MetricsSender::sending() const
{
    return __state->sending;
}

} // namespace kest
} // namespace orv
