// The periphery plug-in's dealings with the other plug-ins loaded beside it: on the test's
// messages it lists them (allPlugins, pluginWithName) and greets the peer plug-in with a
// message of its own caller, prepared and cleaned up through the peer's handle. Records:
//   "peers <name>:<file>:started=<0|1>:broken=<0|1>, …" (every plug-in, by name)
//   "peer found <name> file=<file> same=<0|1>" and "peer unknown none"
//   "greet sent err=<code> result=<answer of the entry point> answer=<record's answer>"
//   "greet refused empty selector err=<code>"
//   "greet cleaned=<0|1> check=<header check word after the clean-up>"
#include "PeripheryGreeting.h"
#include "PeripheryPlugin.h"

#include "core/dispatch/Dispatcher.h"
#include "core/plugin/Callback.h"
#include "core/plugin/Illustrator.h"
#include "core/plugin/Plugin.h"
#include "core/plugin/ThirdPartyPlugin.h"

#include <cstring>
#include <memory>
#include <string>

namespace
{

using namespace orv::core;

std::string bit(bool value)
{
    return value ? "1" : "0";
}

class Peers
{
public:
    explicit Peers(Plugin* plugin) : __plugin(plugin)
    {
        Dispatcher* dispatcher = __plugin->dispatcher();
        dispatcher->registerMessageCallback(kPeripheryTestCaller, kListPluginsSelector,
                                            __Callback<Peers>(this, &Peers::list));
        dispatcher->registerMessageCallback(kPeripheryTestCaller, kGreetPeerSelector,
                                            __Callback<Peers>(this, &Peers::greet));
    }

private:
    void list()
    {
        Illustrator& host = *Illustrator::instance();
        std::string line = "peers";
        for (const auto& entry : host.allPlugins())
        {
            const ThirdPartyPlugin& other = *entry.second;
            line += " " + entry.first + ":" + other.fileName() + ":started=" +
                    bit(other.started()) + ":broken=" + bit(other.broken());
        }
        peripheryRecord(line);
        std::unique_ptr<ThirdPartyPlugin> peer = host.pluginWithName(kPeerPluginName);
        std::unique_ptr<ThirdPartyPlugin> again = host.pluginWithName(kPeerPluginName);
        peripheryRecord(peer != nullptr ? "peer found " + peer->name() + " file=" +
                                              peer->fileName() +
                                              " same=" + bit(again != nullptr && *again == *peer)
                                        : std::string("peer found none"));
        peripheryRecord(std::string("peer unknown ") +
                        (host.pluginWithName("Nobody") == nullptr ? "none" : "found"));
    }

    void greet()
    {
        std::unique_ptr<ThirdPartyPlugin> peer = Illustrator::instance()->pluginWithName(kPeerPluginName);
        if (peer == nullptr)
        {
            peripheryRecord("greet no peer");
            return;
        }
        PeripheryGreeting greeting = {};
        peer->prepMessageData(greeting.d);
        std::strncpy(greeting.text, "hello from the periphery", sizeof greeting.text - 1);
        greeting.number = 21;
        int result = -1;
        const int32_t err = peer->message(kPeripheryCaller, kGreetingSelector, &greeting.d, result);
        peripheryRecord("greet sent err=" + std::to_string(err) + " result=" +
                        std::to_string(result) + " answer=" + std::to_string(greeting.answer));
        int unused = 0;
        peripheryRecord("greet refused empty selector err=" +
                        std::to_string(peer->message(kPeripheryCaller, "", &greeting.d, unused)));
        const bool cleaned = peer->cleanMessageData(greeting.d);
        peripheryRecord("greet cleaned=" + bit(cleaned) +
                        " check=" + std::to_string(greeting.d.SPCheck));
    }

    Plugin* __plugin;
};

std::unique_ptr<Peers> gPeers;

void startup(Plugin* plugin)
{
    gPeers.reset(new Peers(plugin));
}

void shutdown(Plugin*)
{
    gPeers.reset();
}

const PeripheryPart::Registration registration(PeripheryPart{"peers", startup, nullptr, shutdown});

} // namespace
