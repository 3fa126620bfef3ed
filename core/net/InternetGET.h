// An HTTP(S) GET of a URL for the shell and the product: built once, run any number of times,
// and reporting each run through a success or a failure callback that runs on the main thread
// inside an application context of the plug-in. The reply body (content) and the error of a
// run can be read only while its callback runs.
//
// A request made with a constructor runs on the caller's thread; one made with Async runs on
// a thread of its own when the plug-in is up. A request may be freed at any time, also inside
// its own callback; no callback of it runs afterwards.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace orv
{
namespace plat
{
class InternetGET;
}

namespace core
{

class Callback;
class __InternetGetCallbackHelper;

// The public error code of a platform code: the twenty codes 0, 10, ... 190 pass, any other
// value gives -1.
int32_t __narrowInternetErrorCode(int32_t code);

class InternetGET
{
public:
    // A request without callbacks: it is sent, and its reply dropped.
    explicit InternetGET(const std::string& url);
    // Keeps clones of both callbacks.
    InternetGET(const std::string& url, const Callback& success, const Callback& failure);
    virtual ~InternetGET();

    // A new request owned by the caller, which runs on a thread of its own; without the
    // plug-in object and its globals the request is synchronous.
    static InternetGET* Async(const std::string& url);
    static InternetGET* Async(const std::string& url, const Callback& success,
                              const Callback& failure);

    // The most bytes the reply may have (0: the process-wide limit, which also bounds any
    // larger value) and the seconds the whole run may take (not a positive number: 60 s), for
    // the kind of reply the caller expects. Each takes effect from the next run.
    virtual void setReplyLimit(std::size_t bytes);
    virtual void setDeadline(double seconds);
    virtual bool asynchronous() const;
    // Starts a run unless one is in progress; a synchronous run returns when its callback has
    // run.
    virtual void run();
    virtual bool running() const;
    // Inside the success callback: the reply body (bytes). Empty otherwise.
    virtual std::string content() const;
    // Inside the failure callback: the public code (-1 for a code outside the public table),
    // the platform code and the error text. 0, 0 and empty otherwise.
    virtual int32_t errorCode() const;
    virtual int32_t platformErrorCode() const;
    virtual std::string error() const;

private:
    InternetGET(const InternetGET&) = delete;
    InternetGET& operator=(const InternetGET&) = delete;

    // The helpers are owned here: the platform request's callbacks only point at them, so
    // they must live exactly as long as the platform request (which is freed first).
    std::unique_ptr<__InternetGetCallbackHelper> __successHelper;
    std::unique_ptr<__InternetGetCallbackHelper> __failureHelper;
    orv::plat::InternetGET* __impl;
};

} // namespace core
} // namespace orv
