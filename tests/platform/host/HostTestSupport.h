// What the host's tests share: a fixture with a host and one plug-in linked into the test
// process that records every message it is sent.
#pragma once

#include "platform/host/Driver.h"
#include "platform/host/Host.h"
#include "platform/host/SuiteTables.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace orv
{
namespace host
{
namespace test
{

// One message the recording plug-in received. handle is the record's member at byte 32 (the
// notifier, timer, annotator, menu item or tool of those callers' records); text and data the
// notifier type and the notification's data; count the annotation rectangles.
struct Received
{
    std::string caller;
    std::string selector;
    void* handle;
    std::string text;
    void* data;
    int count;
};

extern std::vector<Received> gReceived;

// A copy of the bundle (a folder) of its own, in a folder of this process's that goes as the
// process ends: loaded, it is another module than the bundle and every other copy, whatever an
// earlier test left open or in its statics. A test that may leave a bundle open loads such a copy,
// so that the tests after it run the same in one process as each in a process of its own.
std::string privateCopyOf(const std::string& bundle);
SPErr recordingEntry(const char* caller, const char* selector, void* message);

class HostTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        gReceived.clear();
        plugin = driver.attach("Recorder", recordingEntry, "/plugins/Recorder.aip");
    }

    template <class Suite> const Suite& suite(const char* name, int32_t version)
    {
        const Suite* table = static_cast<const Suite*>(host.suites().table(name, version));
        EXPECT_NE(table, nullptr) << name;
        return *table;
    }

    // The selectors the recording plug-in received, in order.
    static std::vector<std::string> selectors()
    {
        std::vector<std::string> out;
        for (const Received& received : gReceived)
            out.push_back(received.selector);
        return out;
    }

    Host host;
    Driver& driver = host.driver();
    PluginRecord* plugin = nullptr;
};

} // namespace test
} // namespace host
} // namespace orv
