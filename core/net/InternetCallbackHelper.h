// What a public HTTP request hands to its platform request in place of each public callback:
// the platform request runs the helper's execute (through a platform callback bound to it) on
// the main thread, and the helper runs the public callback inside an application context of
// the plug-in, since the callback comes with no host message of its own. The GET and the POST
// each name their own kind of it.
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

class __InternetCallbackHelper
{
public:
    // Keeps its own clone of the callback; without one (null, or a callback that clones to
    // nothing) the helper does nothing.
    explicit __InternetCallbackHelper(const Callback* callback);
    virtual ~__InternetCallbackHelper();

    // Pushes an application context (when the plug-in's host facade exists), runs the
    // callback and pops the context again. The callback may free the request that owns this
    // helper: nothing of the helper is touched once the callback has returned.
    void execute();

private:
    __InternetCallbackHelper(const __InternetCallbackHelper&) = delete;
    __InternetCallbackHelper& operator=(const __InternetCallbackHelper&) = delete;

    orv::utils::Callback* __callback;
};

} // namespace core
} // namespace orv
