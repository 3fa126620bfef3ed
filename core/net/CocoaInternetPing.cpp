#include "core/net/CocoaInternetPing.h"

#include "core/net/InternetPingImpl.h"
#include "orv_plat/Sources/IcmpEcho.h"
#include "orv_pui/Sources/BasePlugin.h"
#include "orv_pui/Sources/cocoa/k9m33mCocoaCallback.h"
#include "platform/cocoa/Error.h"
#include "platform/cocoa/RunLoop.h"

#include <arpa/inet.h>
#include <cerrno>
#include <cstring>
#include <map>
#include <memory>
#include <netdb.h>
#include <random>
#include <unistd.h>

namespace
{

const char* const timeoutText = "The connection timed out after 60 seconds.";
const char* const noSocketText = "Could not send packet because socket is invalid.";
const char* const unexpectedPacketText = "Received unexpected packet.";
const double timeLimit = 60.0;

// Stream error domains of a host resolution.
const long posixStreamErrorDomain = 1;
const long netDBStreamErrorDomain = 12;

// The results of one run as the probe's thread had them when it handed a callback over.
struct PingResults
{
    bool reached = false;
    double timing = -1.0;
    std::string address;
    std::string error;
};

// Callbacks are only handed to the main thread while the plug-in's user interface is up: the
// carrier runs them inside the host's application context, which needs it.
bool userInterfaceUp()
{
    orv::pui::BasePlugin* plugin = orv::pui::BasePlugin::puiInstance();
    return plugin != nullptr && plugin->puiGlobals() != nullptr;
}

uint16_t randomIdentifier()
{
    std::random_device device;
    return static_cast<uint16_t>(device() & 0xFFFF);
}

} // namespace

// What runs on the main thread for one hand-over (inside the host context its carrier pushes):
// it makes the run's results readable on the probe, runs the probe's callback and clears the
// results again. The results come with it, so a callback the carrier defers past the end of
// the run still reads its own. Nothing runs once the probe is gone.
class __InternetPingDelivery : public orv::utils::Callback
{
public:
    __InternetPingDelivery(__orvcoreCocoaInternetPing* worker, bool success, PingResults results)
        : __worker(cocoa::retained(worker)), __success(success), __results(std::move(results))
    {
    }
    ~__InternetPingDelivery() override { __worker->release(); }

    void execute() const override
    {
        orv::core::__InternetPingImpl* impl = __worker->__attachedImpl();
        if (impl == nullptr)
            return;
        orv::utils::Callback* callback = __success ? impl->successCallback : impl->failureCallback;
        if (callback == nullptr)
            return;
        impl->reached = __results.reached;
        impl->timing = __results.timing;
        impl->address = __results.address;
        impl->error = __results.error;
        callback->execute();
        // The callback may have freed the probe.
        impl = __worker->__attachedImpl();
        if (impl != nullptr)
        {
            impl->reached = false;
            impl->timing = -1.0;
            impl->address.clear();
            impl->error.clear();
        }
    }

    __InternetPingDelivery* clone() const override
    {
        return new __InternetPingDelivery(__worker, __success, __results);
    }

private:
    __orvcoreCocoaInternetPing* __worker;
    bool __success;
    PingResults __results;
};

__orvcoreCocoaInternetPing::__orvcoreCocoaInternetPing(orv::core::__InternetPingImpl* impl)
    : __impl(impl), __host(nullptr), __address(), __addressLength(0), __socket(-1),
      __socketKind(orv::plat::NoIcmpSocket), __nextSeqNum(0), __identifier(randomIdentifier()),
      __startTime(), __reached(false), __timing(-1.0), __handedOver(false), __handOversSent(0),
      __handOversDone(0), __cancelledRun(false), __runLoop(nullptr)
{
}

__orvcoreCocoaInternetPing::~__orvcoreCocoaInternetPing()
{
    stopHostResolution();
    if (__socket >= 0)
        close(__socket);
    cocoa::releaseAndClear(__runLoop);
}

orv::core::__InternetPingImpl* __orvcoreCocoaInternetPing::__attachedImpl() const
{
    std::lock_guard<std::mutex> lock(__mutex);
    return __cancelledRun ? nullptr : __impl;
}

bool __orvcoreCocoaInternetPing::__cancelled() const
{
    std::lock_guard<std::mutex> lock(__mutex);
    return __cancelledRun;
}

void __orvcoreCocoaInternetPing::__detach()
{
    {
        std::lock_guard<std::mutex> lock(__mutex);
        __impl = nullptr;
    }
    __cancel();
}

void __orvcoreCocoaInternetPing::__cancel()
{
    std::lock_guard<std::mutex> lock(__mutex);
    __cancelledRun = true;
    __handOverDone.notify_all();
    // Wakes the probe's wait, which returns after each thing it handles and then sees that it
    // was cancelled. (Stopping the loop instead could end a run of the caller's when the
    // probe runs on the main thread and is not waiting yet.)
    if (__runLoop != nullptr)
        __runLoop->performBlock([] {});
}

void __orvcoreCocoaInternetPing::run(cocoa::Object*)
{
    // Keeps the worker alive through the run, whatever its probe does meanwhile.
    retain();
    cocoa::RunLoop* loop = cocoa::retained(cocoa::RunLoop::currentRunLoop());
    std::string hostName;
    {
        std::lock_guard<std::mutex> lock(__mutex);
        if (__impl == nullptr || __cancelledRun)
        {
            if (__impl != nullptr)
                __impl->running = false;
            loop->release();
            release();
            return;
        }
        __impl->failureCallbackRan = false;
        hostName = __impl->host;
        cocoa::releaseAndClear(__runLoop);
        __runLoop = loop;
    }
    stopHostResolution();
    __reached = false;
    __timing = -1.0;
    __error.clear();
    __handedOver = false;

    addrinfo hints;
    std::memset(&hints, 0, sizeof hints);
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_DGRAM;
    addrinfo* list = nullptr;
    const int status = getaddrinfo(hostName.c_str(), nullptr, &hints, &list);
    __hostResolveCallbackMac(this, list, status);

    // The wait ends once a callback was handed over (the loop returns after each thing it
    // handles, the reply included). A failure without a failure callback leaves the run to its
    // time limit.
    const double deadline = cocoa::RunLoop::now() + timeLimit;
    while (!__handedOver && !__cancelled())
    {
        const double left = deadline - cocoa::RunLoop::now();
        if (left <= 0.0)
            break;
        loop->runInMode(cocoa::DefaultRunLoopMode, left, true);
    }

    bool failureRan = true;
    {
        std::lock_guard<std::mutex> lock(__mutex);
        if (__impl != nullptr && !__cancelledRun)
            failureRan = __impl->failureCallbackRan;
    }
    if (!__reached && !failureRan && !__handedOver)
        didFailWithErrorString(timeoutText);
    __resetRecord();
    {
        // Only now may the probe start another run of this worker.
        std::lock_guard<std::mutex> lock(__mutex);
        cocoa::releaseAndClear(__runLoop);
        if (__impl != nullptr)
            __impl->running = false;
    }
    release();
}

void __hostResolveCallbackMac(__orvcoreCocoaInternetPing* worker, addrinfo* host, int status)
{
    if (worker == nullptr)
    {
        if (host != nullptr)
            freeaddrinfo(host);
        return;
    }
    if (status != 0)
    {
        if (status == EAI_SYSTEM)
            worker->didFailWithHostStreamError(posixStreamErrorDomain, errno);
        else
            worker->didFailWithHostStreamError(netDBStreamErrorDomain, status);
        return;
    }
    worker->stopHostResolution();
    worker->__host = host;
    worker->hostResolutionDone();
}

void __orvcoreCocoaInternetPing::hostResolutionDone()
{
    __addressLength = 0;
    for (addrinfo* entry = __host; entry != nullptr; entry = entry->ai_next)
    {
        if (entry->ai_addr == nullptr || entry->ai_addrlen < 16 ||
            (entry->ai_family != AF_INET && entry->ai_family != AF_INET6) ||
            entry->ai_addrlen > sizeof __address)
            continue;
        std::memcpy(&__address, entry->ai_addr, entry->ai_addrlen);
        __addressLength = entry->ai_addrlen;
        break;
    }
    stopHostResolution();
    if (__addressLength > 0)
        startWithHostAddress();
    else
    {
        cocoa::Error notFound(cocoa::CFNetworkErrorDomain, 1);
        didFailWithError(&notFound);
    }
}

void __orvcoreCocoaInternetPing::startWithHostAddress()
{
    const int family = __address.ss_family;
    if (family != AF_INET && family != AF_INET6)
    {
        cocoa::Error unsupported(cocoa::POSIXErrorDomain, EPROTONOSUPPORT);
        didFailWithError(&unsupported);
        return;
    }
    int error = 0;
    orv::plat::IcmpSocketKind kind = orv::plat::NoIcmpSocket;
    const int descriptor = orv::plat::openIcmpSocket(family, kind, error);
    if (descriptor < 0)
    {
        cocoa::Error failure(cocoa::POSIXErrorDomain, error);
        didFailWithError(&failure);
        return;
    }
    __socket = descriptor;
    __socketKind = kind;
    cocoa::RunLoop::currentRunLoop()->addFileDescriptor(
        descriptor, [this, descriptor] { __socketReadCallbackMac(this, descriptor); });
    sendPing();
}

void __orvcoreCocoaInternetPing::sendPing()
{
    const std::string packet =
        orv::plat::icmpEchoRequest(__address.ss_family, __identifier, __nextSeqNum);
    if (packet.size() != 64)
        return;
    if (__socket < 0)
    {
        didFailWithErrorString(noSocketText);
        return;
    }
    __startTime = std::chrono::steady_clock::now();
    const ssize_t sent = sendto(__socket, packet.data(), packet.size(), 0,
                                reinterpret_cast<const sockaddr*>(&__address), __addressLength);
    if (sent < 0 || static_cast<size_t>(sent) != packet.size())
    {
        cocoa::Error failure(cocoa::POSIXErrorDomain, sent < 0 ? errno : ENOBUFS);
        didFailWithError(&failure);
        return;
    }
    // A datagram socket's echo identifier is the one the kernel gave the socket.
    if (__socketKind == orv::plat::DatagramIcmpSocket)
    {
        sockaddr_storage own;
        socklen_t length = sizeof own;
        if (getsockname(__socket, reinterpret_cast<sockaddr*>(&own), &length) == 0)
            __identifier =
                ntohs(own.ss_family == AF_INET6 ? reinterpret_cast<sockaddr_in6*>(&own)->sin6_port
                                                : reinterpret_cast<sockaddr_in*>(&own)->sin_port);
    }
    ++__nextSeqNum;
}

void __socketReadCallbackMac(__orvcoreCocoaInternetPing* worker, int socket)
{
    if (worker != nullptr && socket == worker->__socket)
        worker->readData();
}

void __orvcoreCocoaInternetPing::readData()
{
    std::string packet(65535, '\0');
    sockaddr_storage from;
    socklen_t fromLength = sizeof from;
    const ssize_t received = recvfrom(__socket, &packet[0], packet.size(), 0,
                                      reinterpret_cast<sockaddr*>(&from), &fromLength);
    if (received <= 0)
    {
        cocoa::Error failure(cocoa::POSIXErrorDomain, received < 0 ? errno : EPIPE);
        didFailWithError(&failure);
        return;
    }
    packet.resize(static_cast<size_t>(received));
    // A raw socket also sees the replies to other programs' pings, which the kernel keeps
    // from a datagram socket; they are not for us, and the wait goes on.
    const bool withIpHeader =
        __address.ss_family == AF_INET && __socketKind == orv::plat::RawIcmpSocket;
    if (__socketKind == orv::plat::RawIcmpSocket &&
        orv::plat::isOtherEchoReply(packet, __address.ss_family, withIpHeader, __identifier))
        return;
    uint16_t sequenceNumber = 0;
    if (!validatePingResponsePacket(packet, sequenceNumber))
    {
        didFailWithErrorString(unexpectedPacketText);
        return;
    }
    __reached = true;
    __timing =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - __startTime).count();
    __handOver(true);
}

bool __orvcoreCocoaInternetPing::validatePingResponsePacket(std::string& packet,
                                                            uint16_t& sequenceNumber)
{
    const bool withIpHeader =
        __address.ss_family == AF_INET && __socketKind == orv::plat::RawIcmpSocket;
    if (!orv::plat::validateIcmpEchoReply(packet, __address.ss_family, withIpHeader, __identifier,
                                          __nextSeqNum))
        return false;
    sequenceNumber = static_cast<uint16_t>(static_cast<uint8_t>(packet[6]) << 8 |
                                           static_cast<uint8_t>(packet[7]));
    return true;
}

void __orvcoreCocoaInternetPing::didFailWithHostStreamError(long domain, int error)
{
    if (domain == 0)
        return;
    std::map<std::string, long> info;
    if (domain == netDBStreamErrorDomain)
        info[cocoa::GetAddrInfoFailureKey] = error;
    else if (domain == posixStreamErrorDomain)
    {
        cocoa::Error failure(cocoa::POSIXErrorDomain, error);
        didFailWithError(&failure);
        return;
    }
    cocoa::Error failure(cocoa::CFNetworkErrorDomain, 2, info);
    didFailWithError(&failure);
}

void __orvcoreCocoaInternetPing::didFailWithError(const cocoa::Error* error)
{
    if (error != nullptr)
        didFailWithErrorString(error->localizedDescription());
}

void __orvcoreCocoaInternetPing::didFailWithErrorString(const std::string& error)
{
    __error = error;
    __handOver(false);
    __resetRecord();
}

void __orvcoreCocoaInternetPing::__handOver(bool success)
{
    {
        std::lock_guard<std::mutex> lock(__mutex);
        if (__impl == nullptr || __cancelledRun)
            return;
        // Without a callback, or without the user interface to run it in, nothing is handed
        // over and the run goes on to its time limit.
        if ((success ? __impl->successCallback : __impl->failureCallback) == nullptr ||
            !userInterfaceUp())
            return;
        if (!success)
            __impl->failureCallbackRan = true;
    }
    PingResults results;
    results.reached = __reached;
    results.timing = __reached ? __timing : -1.0;
    if (__reached)
    {
        char text[INET6_ADDRSTRLEN] = "";
        const void* raw = __address.ss_family == AF_INET6
                              ? static_cast<const void*>(
                                    &reinterpret_cast<const sockaddr_in6*>(&__address)->sin6_addr)
                              : static_cast<const void*>(
                                    &reinterpret_cast<const sockaddr_in*>(&__address)->sin_addr);
        if (inet_ntop(__address.ss_family, raw, text, sizeof text) != nullptr)
            results.address = text;
    }
    results.error = __error;

    auto* carrier = new k9m33mCocoaCallback(new __InternetPingDelivery(this, success, results));
    if (cocoa::RunLoop::isMainThread())
        carrier->execute(nullptr);
    else
    {
        uint64_t ticket;
        {
            std::lock_guard<std::mutex> lock(__mutex);
            ticket = ++__handOversSent;
        }
        retain();
        carrier->retain();
        // Signals and gives back the carrier and the probe whatever happens to the block: run,
        // or dropped unrun (the main loop reset, the plug-in's code let go of as it unloads),
        // so that nothing is kept and this thread is never left waiting.
        struct Done
        {
            Done(__orvcoreCocoaInternetPing* probe, k9m33mCocoaCallback* carrier)
                : probe(probe), carrier(carrier)
            {
            }
            Done(const Done&) = delete;
            Done& operator=(const Done&) = delete;
            __orvcoreCocoaInternetPing* probe;
            k9m33mCocoaCallback* carrier;
            ~Done()
            {
                carrier->release();
                {
                    std::lock_guard<std::mutex> lock(probe->__mutex);
                    ++probe->__handOversDone;
                    probe->__handOverDone.notify_all();
                }
                probe->release();
            }
        };
        auto done = std::make_shared<Done>(this, carrier);
        cocoa::RunLoop::performOnMainThread([done] { done->carrier->execute(nullptr); }, false);
        done.reset();
        // Waits for the main thread, unless the probe is freed meanwhile.
        std::unique_lock<std::mutex> lock(__mutex);
        __handOverDone.wait(lock, [&] { return __handOversDone >= ticket || __cancelledRun; });
    }
    carrier->release();
    __handedOver = true;
}

void __orvcoreCocoaInternetPing::__resetRecord()
{
    __reached = false;
    __timing = -1.0;
    __error.clear();
    stop();
}

void __orvcoreCocoaInternetPing::stop()
{
    stopHostResolution();
    if (__socket >= 0)
    {
        cocoa::RunLoop::currentRunLoop()->removeFileDescriptor(__socket);
        close(__socket);
        __socket = -1;
    }
    __socketKind = orv::plat::NoIcmpSocket;
    __addressLength = 0;
    std::memset(&__address, 0, sizeof __address);
    __startTime = std::chrono::steady_clock::time_point();
}

void __orvcoreCocoaInternetPing::stopHostResolution()
{
    if (__host != nullptr)
    {
        freeaddrinfo(__host);
        __host = nullptr;
    }
}
