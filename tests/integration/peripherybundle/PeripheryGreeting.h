// The message the periphery plug-in sends the peer plug-in, and what both record of it. The
// test names the plug-ins' host names and sends each the listing message; the periphery
// plug-in greets the peer when the test asks it to.
#pragma once

#include "platform/sdk/SPMessageData.h"

#include <cstdint>

// ("ORV Periphery", "Greeting"): the record begins with the host's header; the peer reads
// the text and the number and answers twice the number.
constexpr const char* const kPeripheryCaller = "ORV Periphery";
constexpr const char* const kGreetingSelector = "Greeting";

struct PeripheryGreeting
{
    SPMessageData d;
    char text[64];
    int32_t number;
    int32_t answer;
};

// What the test sends each bundle (a bare header): list the loaded plug-ins, and (periphery
// only) greet the peer.
constexpr const char* const kPeripheryTestCaller = "ORV Periphery Test";
constexpr const char* const kListPluginsSelector = "List Plugins";
constexpr const char* const kGreetPeerSelector = "Greet Peer";

constexpr const char* const kPeripheryPluginName = "PeripheryPlugin";
constexpr const char* const kPeerPluginName = "PeripheryPeer";
