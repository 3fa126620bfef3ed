// The object behind one callback scheduled to run later inside a host application context:
// it owns the callback, and when the run loop executes it, it runs the callback between a
// push and a pop of the context and then deletes itself.
#pragma once

#include "utils/Callback.h"

#include <cstdint>

namespace orv
{
namespace aip
{

class ScheduledCallbackHelper
{
public:
    // Takes ownership of the callback. It belongs to the life of the plug-in that is running
    // now (the current host application facade).
    explicit ScheduledCallbackHelper(orv::utils::Callback* callback);
    // Deletes the callback.
    virtual ~ScheduledCallbackHelper();

    // Runs the callback inside a pushed context, unless the plug-in life it belongs to has
    // ended, and then deletes this object. Call it once, on an object made with new.
    void execute();

private:
    ScheduledCallbackHelper(const ScheduledCallbackHelper&) = delete;
    ScheduledCallbackHelper& operator=(const ScheduledCallbackHelper&) = delete;

    orv::utils::Callback* __callback;
    // The serial of the facade that was current when the callback was scheduled; 0 when
    // there was none.
    uint64_t __facadeSerial;
};

} // namespace aip
} // namespace orv
