// What the tests of the update client share: a client with its key fetched, and one check run
// to its end against a reply of the loopback updates server.
#pragma once

#include "common/net/NetworkFixture.h"
#include "common/net/Updates.h"
#include "core/plugin/Illustrator.h"

#include <string>
#include <vector>

namespace orv
{
namespace common
{
namespace test
{

// The texts of the two offers for an installed 1.9.0.
inline Shown updateOffer(const std::string& version)
{
    return {"update",
            "A Orvane Kestrin update from 1.9.0 to " + version + " is available for download.\n\n" +
                downloadNote,
            "https://updates.orvane.example/versions.php?product=kestrin&old=1.9.0&new=" + version};
}

inline Shown upgradeOffer(const std::string& version)
{
    return {"upgrade",
            "An upgrade to Kestrin " + version +
                " is available for download. You are using Kestrin 1.\n\n" +
                downloadNote,
            "https://updates.orvane.example/versions.php?product=kestrin&old=1.9.0&new=" + version};
}

inline Shown message(const std::string& text)
{
    return {"message", text, ""};
}

class UpdatesTestBase : public NetworkTest
{
protected:
    void SetUp() override
    {
        NetworkTest::SetUp();
        updates = updatesClient();
        ASSERT_NE(updates, nullptr);
        updates->getPublicKey();
        ASSERT_TRUE(keyFetched());
    }

    // Runs one check of an installed 1.9.0 against the reply, the person answering the offers
    // as given, and answers what the person was shown, up to the end of any download and of
    // the install it starts (or only until the install has started).
    std::vector<Shown> check(const std::string& reply, bool manual,
                             std::vector<int32_t> answers = {}, bool untilInstalled = true)
    {
        screen->shown.clear();
        screen->answers.assign(answers.begin(), answers.end());
        servers.setUpdateReply(reply);
        const size_t before = servers.count(Endpoint::Check);
        EXPECT_TRUE(
            updates->checkForUpdates("https://store.orvane.example/kestrin", 1, 9, 0, manual));
        wait(1.0);
        EXPECT_TRUE(pump(
            [&]
            {
                return servers.count(Endpoint::Check) > before &&
                       __q9m33mtCocoaInternetRequest::__runsInProgress() == 0 &&
                       !(untilInstalled && updates->__installing());
            }));
        return screen->shown;
    }

    Updates* updates = nullptr;
};

} // namespace test
} // namespace common
} // namespace orv
