// The worker of a reachability probe: resolves the host name, opens the ICMP socket, sends one
// echo request and waits on its thread's run loop, for at most 60 seconds, for the reply. While
// the plug-in's user interface is up its outcome is handed to the main thread, where the
// probe's success or failure callback runs in a host context while the probe's thread waits;
// otherwise no callback runs and the run lasts until its time limit.
//
// The worker outlives the probe that made it for as long as a run is in progress: a probe
// freed meanwhile only detaches itself, after which the run ends at its next step and no
// callback of it runs any more.
#pragma once

#include "platform/cocoa/Object.h"

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>
#include <sys/socket.h>

struct addrinfo;

namespace cocoa
{
class Error;
class RunLoop;
} // namespace cocoa

namespace orv
{
namespace core
{
class __InternetPingImpl;
}
} // namespace orv

class __orvcoreCocoaInternetPing : public cocoa::Object
{
public:
    // The record is not owned.
    explicit __orvcoreCocoaInternetPing(orv::core::__InternetPingImpl* impl);
    ~__orvcoreCocoaInternetPing() override;

    // One run, on the calling thread (the sender is ignored).
    void run(cocoa::Object* sender);

    void startWithHostAddress();
    void sendPing();
    void hostResolutionDone();
    void readData();
    // Whether the packet answers one of our requests; on success the packet is cut to its
    // ICMP message and the sequence number it answers is given.
    bool validatePingResponsePacket(std::string& packet, uint16_t& sequenceNumber);
    // domain: 12 for a resolver (getaddrinfo) failure code, 1 for an errno; 0 is no error.
    void didFailWithHostStreamError(long domain, int error);
    void didFailWithError(const cocoa::Error* error);
    void didFailWithErrorString(const std::string& error);
    void stop();
    void stopHostResolution();

    // The resolved address list of the run in progress, or null.
    addrinfo* host() const { return __host; }
    // The ICMP socket of the run in progress, or -1.
    int socket() const { return __socket; }

    // Ends the run in progress, if any, as soon as it can; no callback runs any more, and no
    // later run starts. Safe from any thread.
    void __cancel();
    // The probe is being freed: cancels, and the worker no longer touches the probe.
    void __detach();

private:
    friend void __hostResolveCallbackMac(__orvcoreCocoaInternetPing* worker, addrinfo* host,
                                         int status);
    friend void __socketReadCallbackMac(__orvcoreCocoaInternetPing* worker, int socket);
    friend class __InternetPingDelivery;

    orv::core::__InternetPingImpl* __attachedImpl() const;
    void __handOver(bool success);
    void __resetRecord();
    bool __cancelled() const;

    orv::core::__InternetPingImpl* __impl;
    addrinfo* __host;
    sockaddr_storage __address;
    socklen_t __addressLength;
    int __socket;
    int __socketKind;
    uint16_t __nextSeqNum;
    uint16_t __identifier;
    std::chrono::steady_clock::time_point __startTime;

    // The results of the run in progress, on the probe's thread.
    bool __reached;
    double __timing;
    std::string __error;
    bool __handedOver;

    mutable std::mutex __mutex;
    std::condition_variable __handOverDone;
    uint64_t __handOversSent;
    uint64_t __handOversDone;
    bool __cancelledRun;
    cocoa::RunLoop* __runLoop;
};

// The resolution of the worker's host has finished with the getaddrinfo status and, on
// success, the address list (which the worker then owns).
void __hostResolveCallbackMac(__orvcoreCocoaInternetPing* worker, addrinfo* host, int status);
// The worker's socket is readable.
void __socketReadCallbackMac(__orvcoreCocoaInternetPing* worker, int socket);
