// What a public HTTP GET hands to its platform request in place of each public callback: the
// platform request runs the helper's execute (through a platform callback bound to it) on the
// main thread, and the helper runs the public callback inside an application context of the
// plug-in, since the callback comes with no host message of its own.
#pragma once

namespace orv
{
namespace utils
{
class Callback;
}

namespace core
{

class Callback;

class __InternetGetCallbackHelper
{
public:
    // Keeps its own clone of the callback; without one (null, or a callback that clones to
    // nothing) the helper does nothing.
    explicit __InternetGetCallbackHelper(const Callback* callback);
    virtual ~__InternetGetCallbackHelper();

    // Pushes an application context (when the plug-in's host facade exists), runs the
    // callback and pops the context again. The callback may free the request that owns this
    // helper: nothing of the helper is touched once the callback has returned.
    void execute();

private:
    __InternetGetCallbackHelper(const __InternetGetCallbackHelper&) = delete;
    __InternetGetCallbackHelper& operator=(const __InternetGetCallbackHelper&) = delete;

    orv::utils::Callback* __callback;
};

} // namespace core
} // namespace orv
