#include "aip/plugin/ScheduledCallbackHelper.h"

#include "aip/plugin/Illustrator.h"

namespace orv
{
namespace aip
{

ScheduledCallbackHelper::ScheduledCallbackHelper(orv::utils::Callback* callback)
    : __callback(callback), __facadeSerial(0)
{
    if (Illustrator* facade = Illustrator::instance())
        __facadeSerial = facade->serial();
}

ScheduledCallbackHelper::~ScheduledCallbackHelper()
{
    delete __callback;
}

void ScheduledCallbackHelper::execute()
{
    // Once the plug-in has shut down, the objects the callback was bound to are gone, and
    // without a facade there is no context to run it in: it is dropped unrun.
    Illustrator* facade = Illustrator::instance();
    if (__callback != nullptr && facade != nullptr && facade->serial() == __facadeSerial)
    {
        facade->pushContext();
        __callback->execute();
        // The callback may have shut the plug-in down; pop only on a facade that still lives.
        if (Illustrator* after = Illustrator::instance())
            after->popContext();
    }
    delete this;
}

} // namespace aip
} // namespace orv
