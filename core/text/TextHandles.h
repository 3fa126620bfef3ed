// How the public text handles turn host-side results into handles: one object becomes a new
// handle (the host side's count is given back once the handle holds its own), a list becomes
// shared handles in its order (null items left out, every count given back, also when an
// exception leaves), and the seven kinds made blank by their default constructors are made here.
#pragma once

#include "aip/plugin/Globals.h"
#include "aip/text/TextList.h"
#include "core/text/TextAccessors.h"

#include <memory>
#include <vector>

namespace orv
{
namespace aip
{
class TextArt;
}

namespace core
{

class TextArt;

template <class Public, class Host> std::unique_ptr<Public> __textHandle(Host* object)
{
    if (object == nullptr)
        return nullptr;
    // The caller's count goes whatever happens.
    struct Count
    {
        Host* object;
        ~Count() { object->release(); }
    } count{object};
    return std::unique_ptr<Public>(new Public(__accessCtor(*object)));
}

template <class Public, class Host>
std::vector<std::shared_ptr<Public>> __textHandles(orv::utils::Vector<Host*>* list)
{
    std::vector<std::shared_ptr<Public>> handles;
    if (list == nullptr)
        return handles;
    orv::aip::TextList<Host> owner(list);
    for (Host*& item : *owner)
    {
        if (item == nullptr)
            continue;
        handles.push_back(std::shared_ptr<Public>(new Public(__accessCtor(*item))));
        item->release();
        item = nullptr;
    }
    return handles;
}

// A new engine object of the kind, with its host-side object (count 1); null without the plug-in
// base or its globals record, and then the engine is not asked. The suites come first.
template <class Host, class Wrapper> Host* __newTextObject()
{
    if (orv::aip::liveGlobals() == nullptr)
        return nullptr;
    Host::__acquireSuites();
    Wrapper made;
    return Host::acquire(made.GetRef());
}

// Standalone public frames of host-side frames, which go (with their art objects) here.
std::vector<std::shared_ptr<TextArt>> __textFrames(orv::utils::Vector<orv::aip::TextArt*>* list);
std::unique_ptr<TextArt> __textFrame(orv::aip::TextArt* frame);

} // namespace core
} // namespace orv
