// An HTTP(S) POST of a form for the shell and the product: the members of a dictionary
// preference, sent to a URL as "application/x-www-form-urlencoded". Like the GET
// (InternetGET.h) it is built once, run any number of times, and reports each run through a
// success or a failure callback on the main thread inside an application context of the
// plug-in; the reply body and the error of a run can be read only while its callback runs.
//
// The body is made when the request is constructed: changing the dictionary afterwards does
// not change what is sent. An empty or unbound dictionary gives an empty body.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace orv
{
namespace plat
{
class InternetPOST;
}

namespace core
{

class Callback;
class DictionaryPref;
class __InternetPostCallbackHelper;

class InternetPOST
{
public:
    // A request without callbacks: it is sent, and its reply dropped.
    InternetPOST(const std::string& url, const DictionaryPref& form);
    // Keeps clones of both callbacks.
    InternetPOST(const std::string& url, const DictionaryPref& form, const Callback& success,
                 const Callback& failure);
    virtual ~InternetPOST();

    // A new request owned by the caller, which runs on a thread of its own; without the
    // plug-in object and its globals the request is synchronous.
    static InternetPOST* Async(const std::string& url, const DictionaryPref& form);
    static InternetPOST* Async(const std::string& url, const DictionaryPref& form,
                               const Callback& success, const Callback& failure);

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
    InternetPOST(const InternetPOST&) = delete;
    InternetPOST& operator=(const InternetPOST&) = delete;

    // Owned here, for as long as the platform request that calls them (InternetGET.h).
    std::unique_ptr<__InternetPostCallbackHelper> __successHelper;
    std::unique_ptr<__InternetPostCallbackHelper> __failureHelper;
    orv::plat::InternetPOST* __impl;
};

} // namespace core
} // namespace orv
