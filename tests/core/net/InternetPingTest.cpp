#include "core/net/InternetPing.h"

#include "aip/plugin/Suite.h"
#include "core/plugin/Callback.h"
#include "core/plugin/Globals.h"
#include "core/plugin/IntPluginSubclass.h"
#include "orv_plat/Sources/IcmpEcho.h"
#include "platform/cocoa/RunLoop.h"
#include "platform/host/Driver.h"
#include "platform/host/Host.h"
#include "support/DropMainLoopWork.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <iostream>
#include <memory>
#include <net/if.h>
#include <netdb.h>
#include <poll.h>
#include <sched.h>
#include <string>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace
{

using cocoa::RunLoop;
using orv::core::InternetPing;

// What the probe's callbacks saw, read inside them.
struct Listener
{
    InternetPing* probe = nullptr;
    int successes = 0;
    int failures = 0;
    bool onMainThread = true;
    bool reached = false;
    double timing = 0.0;
    std::string address;
    std::string error;
    bool running = false;
    bool deleteProbe = false;

    int calls() const { return successes + failures; }

    void record()
    {
        onMainThread = onMainThread && RunLoop::isMainThread();
        reached = probe->reached();
        timing = probe->timing();
        address = probe->address();
        error = probe->error();
        running = probe->running();
        if (deleteProbe)
        {
            delete probe;
            probe = nullptr;
        }
    }
    void success()
    {
        ++successes;
        record();
    }
    void failure()
    {
        ++failures;
        record();
    }

    orv::core::__Callback<Listener> onSuccess() { return {this, &Listener::success}; }
    orv::core::__Callback<Listener> onFailure() { return {this, &Listener::failure}; }
};

// A callback whose clone is nothing, so that the probe has no callback of that kind.
class NoCallback : public orv::core::Callback
{
public:
    void execute() const override {}
    orv::core::Callback* clone() const override { return nullptr; }
};

const char* socketKind(int family)
{
    orv::plat::IcmpSocketKind kind;
    int error;
    const int descriptor = orv::plat::openIcmpSocket(family, kind, error);
    if (descriptor >= 0)
        close(descriptor);
    return kind == orv::plat::DatagramIcmpSocket ? "datagram"
           : kind == orv::plat::RawIcmpSocket    ? "raw"
                                                 : "none";
}

bool writeSetting(const char* path, const char* value)
{
    const int setting = open(path, O_WRONLY | O_CLOEXEC);
    const bool written = setting >= 0 && write(setting, value, std::strlen(value)) ==
                                             static_cast<ssize_t>(std::strlen(value));
    if (setting >= 0)
        close(setting);
    return written;
}

// Moves the calling thread into a network namespace of its own whose loopback interface is
// up. Silent: the loopback does not answer IPv4 echo requests, a host that is there and stays
// silent. Datagram sockets: every group may open datagram ICMP sockets (else none may, the
// default of a new namespace). Threads started from it share it. False where namespaces
// cannot be made.
bool enterNetwork(bool silent, bool datagramSockets)
{
    if (unshare(CLONE_NEWNET) != 0)
        return false;
    const int control = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    ifreq request;
    std::memset(&request, 0, sizeof request);
    std::strcpy(request.ifr_name, "lo");
    bool up = control >= 0 && ioctl(control, SIOCGIFFLAGS, &request) == 0;
    request.ifr_flags |= IFF_UP;
    up = up && ioctl(control, SIOCSIFFLAGS, &request) == 0;
    if (control >= 0)
        close(control);
    return up && (!silent || writeSetting("/proc/sys/net/ipv4/icmp_echo_ignore_all", "1")) &&
           writeSetting("/proc/sys/net/ipv4/ping_group_range",
                        datagramSockets ? "0 2147483647" : "1 0");
}

bool enterSilentNetwork()
{
    return enterNetwork(true, false);
}

// An echo reply to the given identifier, as another program's ping would get one.
std::string echoReply(uint16_t identifier)
{
    std::string packet = orv::plat::icmpEchoRequest(AF_INET, identifier, 0);
    packet[0] = 0;
    packet[2] = packet[3] = 0;
    const uint16_t sum =
        orv::plat::__calcChecksumMac(reinterpret_cast<const uint8_t*>(packet.data()), 64);
    packet[2] = static_cast<char>(sum >> 8);
    packet[3] = static_cast<char>(sum & 0xFF);
    return packet;
}

void sendToLoopback(int sender, const std::string& packet)
{
    sockaddr_in to;
    std::memset(&to, 0, sizeof to);
    to.sin_family = AF_INET;
    to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    sendto(sender, packet.data(), packet.size(), 0, reinterpret_cast<sockaddr*>(&to), sizeof to);
}

// The identifier of the next echo request seen on the raw socket; -1 if none comes.
int sniffEchoIdentifier(int sniffer)
{
    for (int i = 0; i < 100; ++i)
    {
        pollfd ready{sniffer, POLLIN, 0};
        if (poll(&ready, 1, 50) != 1)
            continue;
        unsigned char packet[1500];
        const ssize_t length = recv(sniffer, packet, sizeof packet, 0);
        const size_t header = length > 0 ? (packet[0] & 0x0F) * 4u : 0;
        if (length >= static_cast<ssize_t>(header + 8) && packet[header] == 8)
            return packet[header + 4] << 8 | packet[header + 5];
    }
    return -1;
}

SPErr quietEntry(const char*, const char*, void*)
{
    return 0;
}

// A plug-in object over the simulated host is up: Async makes asynchronous probes only then.
class InternetPingTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        RunLoop::mainRunLoop()->reset();
        record = host.driver().attach("Ping", quietEntry, "/plugins/Ping.aip");
        plugin.reset(new orv::core::__IntPluginSubclass(record->ref(), "Ping"));
        ASSERT_NE(orv::core::globals(), nullptr);
    }
    void TearDown() override
    {
        EXPECT_TRUE(InternetPing::__cancelAllRuns(10.0)) << "a probe thread outlived its test";
        RunLoop::mainRunLoop()->reset();
        RunLoop::setVirtualTime(false);
        plugin->shutdown();
        orv::aip::Suite::releaseAll();
        plugin.reset();
    }

    orv::host::Host host;
    orv::host::PluginRecord* record = nullptr;
    std::unique_ptr<orv::core::__IntPluginSubclass> plugin;

    // Lets the main loop serve the probe threads until the listener heard from its probe.
    bool pumpUntilCalled(Listener& listener, double seconds = 20.0)
    {
        return RunLoop::mainRunLoop()->runUntil([&] { return listener.calls() > 0; }, seconds);
    }
};

TEST_F(InternetPingTest, SynchronousProbeReachesLoopbackAddresses)
{
    for (const char* host : {"127.0.0.1", "::1"})
    {
        SCOPED_TRACE(host);
        std::cout << host << " over a " << socketKind(strchr(host, ':') ? AF_INET6 : AF_INET)
                  << " socket" << std::endl;
        Listener listener;
        InternetPing probe(host, listener.onSuccess(), listener.onFailure());
        listener.probe = &probe;
        EXPECT_FALSE(probe.asynchronous());
        probe.run();

        ASSERT_EQ(listener.successes, 1) << listener.error;
        EXPECT_EQ(listener.failures, 0);
        EXPECT_TRUE(listener.onMainThread);
        EXPECT_TRUE(listener.reached);
        EXPECT_GT(listener.timing, 0.0);
        EXPECT_LT(listener.timing, 5.0);
        EXPECT_EQ(listener.address, host);
        EXPECT_EQ(listener.error, "");
        EXPECT_TRUE(listener.running) << "the run ends after its callback";

        // The results belong to the callback only.
        EXPECT_FALSE(probe.running());
        EXPECT_FALSE(probe.reached());
        EXPECT_EQ(probe.timing(), -1.0);
        EXPECT_EQ(probe.address(), "");
        EXPECT_EQ(probe.error(), "");

        probe.run();
        EXPECT_EQ(listener.successes, 2) << "a probe runs again";
    }
}

// Both kinds of socket, each in a network namespace of its own that admits (datagram) or
// refuses (raw, as root) datagram ICMP sockets: the datagram socket's kernel-assigned
// identifier and header-less IPv4 replies, and the raw socket's own identifier and IP header.
TEST_F(InternetPingTest, ReachesLoopbackOverEitherKindOfSocket)
{
    for (const char* wanted : {"datagram", "raw"})
    {
        for (const char* host : {"127.0.0.1", "::1"})
        {
            SCOPED_TRACE(std::string(wanted) + " " + host);
            Listener listener;
            InternetPing probe(host, listener.onSuccess(), listener.onFailure());
            listener.probe = &probe;
            std::atomic<int> state{0}; // 1 ran, 2 no namespace, 3 not the wanted socket
            std::string kind;
            std::thread runner(
                [&]
                {
                    if (!enterNetwork(false, std::string(wanted) == "datagram"))
                    {
                        state = 2;
                        return;
                    }
                    kind = socketKind(strchr(host, ':') ? AF_INET6 : AF_INET);
                    if (kind != wanted)
                    {
                        state = 3;
                        return;
                    }
                    probe.run(); // synchronous on this thread; the callback hops to main
                    state = 1;
                });
            RunLoop::mainRunLoop()->runUntil([&] { return state.load() != 0; }, 20.0);
            runner.join();
            if (state == 2)
                GTEST_SKIP() << "no network namespace here";
            if (state == 3)
            {
                std::cout << host << ": no " << wanted << " socket here (" << kind << ")"
                          << std::endl;
                continue;
            }
            std::cout << host << " over a " << kind << " socket" << std::endl;
            ASSERT_EQ(listener.successes, 1) << listener.error;
            EXPECT_EQ(listener.failures, 0);
            EXPECT_TRUE(listener.onMainThread);
            EXPECT_TRUE(listener.reached);
            EXPECT_GT(listener.timing, 0.0);
            EXPECT_EQ(listener.address, host);
        }
    }
}

TEST_F(InternetPingTest, AsynchronousProbeCallsBackOnTheMainThread)
{
    // The first address the resolver gives is the one probed, IPv6 or not.
    addrinfo hints;
    std::memset(&hints, 0, sizeof hints);
    hints.ai_socktype = SOCK_DGRAM;
    addrinfo* list = nullptr;
    ASSERT_EQ(getaddrinfo("localhost", nullptr, &hints, &list), 0);
    char first[INET6_ADDRSTRLEN] = "";
    getnameinfo(list->ai_addr, list->ai_addrlen, first, sizeof first, nullptr, 0, NI_NUMERICHOST);
    freeaddrinfo(list);

    Listener listener;
    std::unique_ptr<InternetPing> probe(
        InternetPing::Async("localhost", listener.onSuccess(), listener.onFailure()));
    listener.probe = probe.get();
    EXPECT_TRUE(probe->asynchronous());
    // The flag was only up while Async constructed: a probe made directly is synchronous.
    EXPECT_FALSE(orv::core::globals()->internetPingAsync);
    EXPECT_FALSE(
        InternetPing("localhost", listener.onSuccess(), listener.onFailure()).asynchronous());
    probe->run();
    probe->run();
    EXPECT_TRUE(probe->running());
    EXPECT_EQ(listener.calls(), 0) << "nothing runs before the main loop does";

    ASSERT_TRUE(pumpUntilCalled(listener));
    EXPECT_TRUE(RunLoop::mainRunLoop()->runUntil([&] { return !probe->running(); }, 10.0));
    EXPECT_EQ(listener.successes, 1)
        << listener.error << " (a second run() while running is ignored)";
    EXPECT_TRUE(listener.onMainThread);
    EXPECT_EQ(listener.address, first);
    EXPECT_GT(listener.timing, 0.0);
}

// Without a plug-in object there is no user interface to run callbacks in: Async gives a probe
// that runs on the caller's thread, neither its success nor its failure is handed over, and
// every run, a reply or a failure notwithstanding, lasts until its 60 seconds are up.
TEST(InternetPingWithoutPlugin, NoCallbackRunsAndEveryRunEndsAtTheTimeLimit)
{
    ASSERT_EQ(orv::core::globals(), nullptr);
    RunLoop::mainRunLoop()->reset();
    RunLoop::setVirtualTime(true);
    for (const char* host : {"127.0.0.1", "no-such-host.invalid"})
    {
        SCOPED_TRACE(host);
        Listener listener;
        std::unique_ptr<InternetPing> probe(
            InternetPing::Async(host, listener.onSuccess(), listener.onFailure()));
        listener.probe = probe.get();
        EXPECT_FALSE(probe->asynchronous());
        std::atomic<bool> ended{false};
        std::thread runner(
            [&]
            {
                probe->run();
                ended = true;
            });
        // Real time for the reply or the failure to have come; the run goes on regardless.
        EXPECT_FALSE(RunLoop::mainRunLoop()->runUntil([&] { return ended.load(); }, 0.3));
        // Its 60 seconds are virtual (and start once the name is resolved).
        for (int i = 0; i < 100 && !ended; ++i)
        {
            RunLoop::advance(61.0);
            RunLoop::mainRunLoop()->runUntil([&] { return ended.load(); }, 0.05);
        }
        EXPECT_TRUE(ended.load());
        runner.join();
        EXPECT_FALSE(probe->running());
        RunLoop::mainRunLoop()->runUntil([] { return false; }, 0.05);
        EXPECT_EQ(listener.calls(), 0);
    }
    RunLoop::setVirtualTime(false);
}

TEST_F(InternetPingTest, UnresolvableHostFailsWithTheResolversText)
{
    const char* host = "no-such-host.invalid";
    addrinfo* list = nullptr;
    const int status = getaddrinfo(host, nullptr, nullptr, &list);
    ASSERT_NE(status, 0);

    Listener listener;
    InternetPing probe(host, listener.onSuccess(), listener.onFailure());
    listener.probe = &probe;
    probe.run();
    ASSERT_EQ(listener.failures, 1);
    EXPECT_EQ(listener.error, gai_strerror(status));
    EXPECT_FALSE(listener.reached);
    EXPECT_EQ(listener.timing, -1.0);
    EXPECT_EQ(listener.address, "");
    EXPECT_EQ(probe.error(), "");
}

// A machine that gives no ICMP socket of either kind.
int refuseEverySocket(int, int type, int)
{
    errno = (type & 0xF) == SOCK_RAW ? EPERM : EACCES;
    return -1;
}

// Without either socket the probe reports why the last one (the raw socket) did not open.
TEST_F(InternetPingTest, ReportsTheSocketErrorWhenNoSocketOpens)
{
    orv::plat::__setIcmpSocketFunction(&refuseEverySocket);
    std::cout << "socket: " << socketKind(AF_INET) << " (every socket refused)" << std::endl;
    for (const char* host : {"127.0.0.1", "::1"})
    {
        SCOPED_TRACE(host);
        Listener listener;
        std::unique_ptr<InternetPing> probe(
            InternetPing::Async(host, listener.onSuccess(), listener.onFailure()));
        listener.probe = probe.get();
        probe->run();
        ASSERT_TRUE(pumpUntilCalled(listener));
        EXPECT_EQ(listener.failures, 1);
        EXPECT_EQ(listener.successes, 0);
        EXPECT_TRUE(listener.onMainThread);
        EXPECT_EQ(listener.error, std::strerror(EPERM));
        EXPECT_FALSE(listener.reached);
        EXPECT_EQ(listener.timing, -1.0);
        EXPECT_TRUE(RunLoop::mainRunLoop()->runUntil([&] { return !probe->running(); }, 10.0))
            << "the failure ends the run at once";
    }
    orv::plat::__setIcmpSocketFunction(nullptr);
}

// Replies to other programs' pings, which a raw socket sees too, are passed over: the probe
// of a silent host still waits its 60 seconds.
TEST_F(InternetPingTest, SilentHostTimesOutAfterSixtySeconds)
{
    RunLoop::setVirtualTime(true);
    Listener listener;
    std::unique_ptr<InternetPing> probe(
        InternetPing::Async("127.0.0.1", listener.onSuccess(), listener.onFailure()));
    listener.probe = probe.get();
    bool entered = false;
    std::string kind;
    int othersSent = 0;
    std::thread(
        [&]
        {
            entered = enterSilentNetwork();
            if (!entered)
                return;
            kind = socketKind(AF_INET);
            const int sniffer = socket(AF_INET, SOCK_RAW | SOCK_CLOEXEC, IPPROTO_ICMP);
            probe->run();
            const int identifier = kind == "raw" ? sniffEchoIdentifier(sniffer) : -1;
            for (; identifier >= 0 && othersSent < 3; ++othersSent)
                sendToLoopback(sniffer, echoReply(static_cast<uint16_t>(identifier ^ 1)));
            close(sniffer);
        })
        .join();
    if (!entered)
        GTEST_SKIP() << "no network namespace for a silent host here";
    std::cout << "over a " << kind << " socket, " << othersSent << " replies to other pings"
              << std::endl;
    // Time for the probe to have seen the other replies, had it taken them for its own.
    pumpUntilCalled(listener, 0.2);
    EXPECT_EQ(listener.calls(), 0) << listener.error;

    // Real seconds pass only while the probe sends; its 60 seconds are virtual.
    for (int i = 0; i < 100 && listener.calls() == 0; ++i)
    {
        RunLoop::advance(61.0);
        pumpUntilCalled(listener, 0.05);
    }
    ASSERT_EQ(listener.failures, 1);
    EXPECT_EQ(listener.error, "The connection timed out after 60 seconds.");
    EXPECT_FALSE(listener.reached);
    EXPECT_TRUE(RunLoop::mainRunLoop()->runUntil([&] { return !probe->running(); }, 10.0));
}

// An error report (here "port unreachable") is not the reply the probe waits for.
TEST_F(InternetPingTest, ErrorReportOnARawSocketIsAnUnexpectedPacket)
{
    Listener listener;
    std::unique_ptr<InternetPing> probe(
        InternetPing::Async("127.0.0.1", listener.onSuccess(), listener.onFailure()));
    listener.probe = probe.get();
    std::atomic<int> state{0}; // 1 running, 2 no namespace, 3 not a raw socket
    std::atomic<bool> done{false};
    std::thread helper(
        [&]
        {
            if (!enterSilentNetwork())
            {
                state = 2;
                return;
            }
            if (std::string(socketKind(AF_INET)) != "raw")
            {
                state = 3;
                return;
            }
            probe->run();
            state = 1;
            const int sender = socket(AF_INET, SOCK_RAW | SOCK_CLOEXEC, IPPROTO_ICMP);
            std::string report = echoReply(1);
            report[0] = 3;
            report[1] = 3;
            for (int i = 0; i < 500 && !done; ++i)
            {
                sendToLoopback(sender, report);
                usleep(10000);
            }
            close(sender);
        });
    RunLoop::mainRunLoop()->runUntil([&] { return listener.calls() > 0 || state.load() > 1; },
                                     20.0);
    done = true;
    helper.join();
    if (state == 2)
        GTEST_SKIP() << "no network namespace for a silent host here";
    if (state == 3)
        GTEST_SKIP() << "a datagram socket gets error reports as socket errors";

    ASSERT_EQ(listener.failures, 1);
    EXPECT_EQ(listener.error, "Received unexpected packet.");
}

// With no failure callback a failed run is not cut short: it lasts its full 60 seconds.
TEST_F(InternetPingTest, FailureWithoutFailureCallbackEndsAtTheTimeLimit)
{
    RunLoop::setVirtualTime(true);
    RunLoop* loop = RunLoop::mainRunLoop();
    Listener listener;
    InternetPing probe("no-such-host.invalid", listener.onSuccess(), NoCallback());
    listener.probe = &probe;

    // Run from inside the probe's wait on the main loop.
    bool runningAt59 = false;
    loop->performBlock(
        [&]
        {
            RunLoop::advance(59.0);
            runningAt59 = probe.running();
            loop->performBlock([] { RunLoop::advance(2.0); });
        });
    const double start = RunLoop::now();
    probe.run();
    EXPECT_TRUE(runningAt59);
    EXPECT_FALSE(probe.running());
    EXPECT_GE(RunLoop::now() - start, 60.0);
    EXPECT_EQ(listener.calls(), 0);
}

TEST_F(InternetPingTest, ProbeFreedInsideItsCallbackOrWhileItsThreadRuns)
{
    // Inside its own success callback.
    Listener inside;
    inside.deleteProbe = true;
    inside.probe = new InternetPing("127.0.0.1", inside.onSuccess(), inside.onFailure());
    inside.probe->run();
    EXPECT_EQ(inside.successes, 1);
    EXPECT_EQ(inside.probe, nullptr);

    // While its thread waits on a silent host: its callbacks never run afterwards.
    RunLoop::setVirtualTime(true);
    Listener freed;
    InternetPing* probe = InternetPing::Async("127.0.0.1", freed.onSuccess(), freed.onFailure());
    freed.probe = probe;
    bool entered = false;
    std::thread(
        [&]
        {
            entered = enterSilentNetwork();
            if (entered)
                probe->run();
        })
        .join();
    delete probe;
    if (!entered)
        GTEST_SKIP() << "no network namespace for a silent host here";
    EXPECT_TRUE(InternetPing::__cancelAllRuns(10.0));
    RunLoop::advance(120.0);
    RunLoop::mainRunLoop()->runUntil([] { return false; }, 0.1);
    EXPECT_EQ(freed.calls(), 0);
}

// A hand-over the main loop drops unrun (a reset; the host letting go of a plug-in's work as it
// unloads) gives back what it held and lets the probe's thread go on.
TEST_F(InternetPingTest, AHandOverDroppedUnrunGivesBackWhatItHeld)
{
    Listener listener;
    std::unique_ptr<InternetPing> probe(
        InternetPing::Async("127.0.0.1", listener.onSuccess(), listener.onFailure()));
    listener.probe = probe.get();
    probe->run();
    ASSERT_EQ(orv::test::dropMainLoopWorkWhenItComes(), 1u) << "no hand-over came";
    EXPECT_TRUE(RunLoop::mainRunLoop()->runUntil([&] { return !probe->running(); }, 10.0))
        << "the probe's thread still waits for a hand-over that was dropped";
    EXPECT_EQ(listener.calls(), 0);
}

TEST_F(InternetPingTest, ShutDownCancelsRunsThatWaitForTheMainThread)
{
    Listener listener;
    std::unique_ptr<InternetPing> probe(
        InternetPing::Async("127.0.0.1", listener.onSuccess(), listener.onFailure()));
    listener.probe = probe.get();
    probe->run();
    // The probe's thread hands its success over and waits for the main thread, which does not
    // serve it; shutting down must not hang on it.
    usleep(200000);
    EXPECT_TRUE(InternetPing::__cancelAllRuns(10.0));
    EXPECT_FALSE(probe->running()) << "the cancelled run has ended";
    RunLoop::mainRunLoop()->runUntil([] { return false; }, 0.1);
    EXPECT_EQ(listener.calls(), 0) << "a cancelled run's callback never runs";
}

} // namespace
