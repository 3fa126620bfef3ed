// The periphery plug-in's peer: a second small product on the framework, loaded beside it.
// It lists the plug-ins it sees when the test asks and answers the periphery plug-in's
// greeting, recording (with the prefix "peer: ", into the periphery plug-in's record file):
//   "peers <name>, …" and "peer found <name>" (the periphery plug-in through pluginWithName)
//   "greeting text=<text> number=<n> valid=<0|1>", after which the record's answer is 2 × n.
#include "integration/BundleRecorder.h"
#include "integration/peripherybundle/PeripheryGreeting.h"
#include "integration/peripherybundle/PeripheryPlugin.h"

#include "core/dispatch/Dispatcher.h"
#include "core/messages/CustomMessage.h"
#include "core/plugin/Callback.h"
#include "core/plugin/Illustrator.h"
#include "core/plugin/Plugin.h"
#include "core/plugin/ThirdPartyPlugin.h"

#include <memory>
#include <string>

namespace
{

using namespace orv::core;

void record(const std::string& line)
{
    static orv::integration::BundleRecorder recorder("peer: ", kPeripheryRecordVariable);
    recorder.record(line);
}

class Peer
{
public:
    explicit Peer(Plugin* plugin) : __plugin(plugin) {}

    void startup()
    {
        Dispatcher* dispatcher = __plugin->dispatcher();
        dispatcher->registerMessageCallback(kPeripheryTestCaller, kListPluginsSelector,
                                            __Callback<Peer>(this, &Peer::list));
        dispatcher->registerMessageCallback(kPeripheryCaller, kGreetingSelector,
                                            __Callback<Peer>(this, &Peer::greeting));
    }

private:
    void list()
    {
        Illustrator& host = *Illustrator::instance();
        std::string line = "peers";
        for (const auto& entry : host.allPlugins())
            line += " " + entry.first;
        record(line);
        std::unique_ptr<ThirdPartyPlugin> periphery = host.pluginWithName(kPeripheryPluginName);
        record("peer found " + (periphery != nullptr ? periphery->name() : std::string("none")));
    }

    void greeting()
    {
        const CustomMessage* message =
            dynamic_cast<const CustomMessage*>(__plugin->dispatcher()->lastMessage());
        PeripheryGreeting* greeting =
            message != nullptr ? static_cast<PeripheryGreeting*>(message->rawData()) : nullptr;
        if (greeting == nullptr)
        {
            record("greeting without a record");
            return;
        }
        record(std::string("greeting text=") + greeting->text +
               " number=" + std::to_string(greeting->number) + " caller=" + message->caller());
        greeting->answer = 2 * greeting->number;
    }

    Plugin* __plugin;
};

Peer* gPeer = nullptr;

} // namespace

namespace orv
{
namespace core
{

void pluginLoaded() {}

bool pluginSetup(Plugin* plugin)
{
    gPeer = new Peer(plugin);
    plugin->setStartupCallback(__Callback<Peer>(gPeer, &Peer::startup));
    return true;
}

void pluginDestroy(Plugin*)
{
    delete gPeer;
    gPeer = nullptr;
}

} // namespace core
} // namespace orv
