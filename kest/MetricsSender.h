// Sends the panel's usage counters to the maker's metrics service in batches. The shell's
// 30-second timer asks it (only while the person consents to usage data); once a metrics
// session runs and one counter has reached 100, every counter above 0 goes out in one usage
// event, "ORV_QWTM_KS_PANEL_ACTIONS_COUNT".
//
// The counts sent are taken off the counters only once the server has accepted the event, and
// the metrics file is saved then; a refused or failed send leaves the counters for a later
// tick, and actions counted while the event travels stay counted. While one event travels no
// other is sent. Main thread only.
#pragma once

#include <functional>
#include <memory>

namespace orv
{
namespace kest
{

class Metrics;

extern const char* const __ksPanelActionsCountEvent;

class MetricsSender
{
public:
    // save stores the metrics file once the counters have changed.
    explicit MetricsSender(std::function<void()> save);
    // An answer that comes after this changes nothing.
    virtual ~MetricsSender();

    // Hands the counts to the metrics client when they are due; true when an event went out.
    bool check(const Metrics* counts);
    // An event has gone out and its answer has not come yet.
    bool sending() const;

private:
    MetricsSender(const MetricsSender&) = delete;
    MetricsSender& operator=(const MetricsSender&) = delete;

    struct State;
    std::shared_ptr<State> __state;
};

} // namespace kest
} // namespace orv
