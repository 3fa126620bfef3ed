// An HTTP(S) POST of a form to a URL: the members of a persistent dictionary, sent as
// "application/x-www-form-urlencoded; charset=utf-8" (InternetForm.h). Made once and run
// any number of times, synchronously on the caller's thread or asynchronously on a thread
// of its own; each run sends the same body. Each run ends in one of two callbacks, success
// or failure, which always run on the main thread; the reply body, or the error of the
// run, can be read only while that callback runs. A reply with a 2xx status is a success;
// any other status is a failure (code -1011, public code 130).
//
// Freeing a request is safe at any time, also inside its own callback or while its thread
// runs: the run is cancelled and no callback of it runs afterwards.
#pragma once

#include "utils/Callback.h"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <string>

namespace orv
{
namespace plat
{

class PersistentDictionary;
class __InternetPOSTImpl;

// Set once by stopAllCallbacks and never cleared.
extern std::atomic<bool> __stopAllCallbacksPOST;

class InternetPOST
{
public:
    // The body is made from the dictionary now (null, or a dictionary without an object
    // node, gives an empty body); the dictionary stays the caller's. Takes ownership of both
    // callbacks (either may be null: a request without callbacks is sent all the same, and
    // its result dropped).
    InternetPOST(const std::string& url, const PersistentDictionary* form,
                 utils::Callback* successCallback, utils::Callback* failureCallback,
                 bool asynchronous);
    virtual ~InternetPOST();

    // The most bytes the reply may have (0: the process-wide limit, which also bounds any
    // larger value) and the seconds the whole run may take (not a positive number: 60 s), for
    // the kind of reply the caller expects. Each takes effect from the next run.
    virtual void setReplyLimit(std::size_t bytes);
    virtual void setDeadline(double seconds);
    virtual bool asynchronous() const;
    // Starts a run unless one is in progress. A synchronous run returns when it and its
    // callback are over.
    virtual void run();
    virtual bool running() const;
    // Inside the success callback: the reply body (bytes, not necessarily text). Empty
    // otherwise.
    virtual std::string content() const;
    // Inside the failure callback: the public code, the platform code and the error text.
    // 0, 0 and empty otherwise.
    virtual int32_t errorCode() const;
    virtual int32_t platformErrorCode() const;
    virtual std::string error() const;

    // From now on no callback of any POST runs (requests are still sent). For the plug-in's
    // shut-down: the runs of asynchronous POSTs in flight are cancelled, and their threads
    // joined (waiting a few seconds at most).
    static void stopAllCallbacks();

private:
    InternetPOST(const InternetPOST&) = delete;
    InternetPOST& operator=(const InternetPOST&) = delete;

    __InternetPOSTImpl* __impl;
};

} // namespace plat
} // namespace orv
