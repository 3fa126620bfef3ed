// What the hostile plug-in's units share: the log its ends go to, a mark that logs the end of
// whatever holds it, an object of a class of the bundle's that logs its end, and a look for the
// host's controls in a view's tree. Each unit keeps
// its own static ends for the close, whose order among its statics is its own.
#pragma once

#include "platform/cocoa/Object.h"
#include "platform/cocoa/View.h"

#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

namespace hostile
{

// One line of the start-up log (kStartupLogVariable), as "Hostile: <line>".
void log(const std::string& line);

// Logs "<what> gone" as it ends: a callable that captured it ended.
class EndMark
{
public:
    explicit EndMark(const std::string& what) : __what(what) {}
    EndMark(const EndMark&) = delete;
    EndMark& operator=(const EndMark&) = delete;
    ~EndMark();

private:
    std::string __what;
};

std::shared_ptr<EndMark> endMark(const std::string& what);

// An object of a class of the bundle's: logs "<what> gone" as it ends (silent without a name,
// for what is made by the thousand).
class Ended : public cocoa::Object
{
public:
    explicit Ended(const std::string& what) : __what(what) {}
    ~Ended() override;

private:
    std::string __what;
};

// What the plug-in leaks on purpose, as a careless plug-in would: the leak checker is told it is
// meant, so that a row fails only on what the host leaks. Answers the pointer.
void ignoreLeak(const void* leaked);

// Ends the bundle's close runs, last first: each unit keeps one as a static of its own, made on
// first use, so that its place among the unit's statics is the unit's own.
struct EndsAtClose
{
    std::vector<std::function<void()>> ends;
    EndsAtClose() = default;
    EndsAtClose(const EndsAtClose&) = delete;
    EndsAtClose& operator=(const EndsAtClose&) = delete;
    ~EndsAtClose()
    {
        for (auto end = ends.rbegin(); end != ends.rend(); ++end)
            (*end)();
    }
};
template <class T> T* leakedOnPurpose(T* leaked)
{
    ignoreLeak(leaked);
    return leaked;
}

// The first view of exactly the class in the view's tree, or null.
template <class T> T* inside(cocoa::View* view)
{
    if (view == nullptr)
        return nullptr;
    if (typeid(*view) == typeid(T))
        return static_cast<T*>(view);
    for (cocoa::View* subview : view->subviews())
        if (T* found = inside<T>(subview))
            return found;
    return nullptr;
}

} // namespace hostile
