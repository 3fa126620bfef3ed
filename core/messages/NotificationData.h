// The private records behind the notification payloads: the base record says whether the
// payload was built from host data and for which type; the two payload records keep what they
// copied out of the host's notification data, so that a payload outlives the host call.
#pragma once

#include "core/messages/NotifierType.h"

#include <cstdint>
#include <string>
#include <vector>

namespace orv
{
namespace core
{

class __IntNotifData
{
public:
    __IntNotifData(NotifierType type_) : type(type_) {}
    virtual ~__IntNotifData() {}

    bool valid = false;
    NotifierType type;
};

class __IntArtChgNotifData : public __IntNotifData
{
public:
    using __IntNotifData::__IntNotifData;

    // UUID texts (8-4-4-4-12, lower-case) of the art added, removed and changed.
    std::vector<std::string> addedArt;
    std::vector<std::string> removedArt;
    std::vector<std::string> changedArt;
};

class __IntSymChgNotifData : public __IntNotifData
{
public:
    using __IntNotifData::__IntNotifData;

    // Parallel lists: the change kind of each entry and the host handle of its symbol (the
    // host keeps symbols as patterns).
    std::vector<int32_t> kinds;
    std::vector<void*> symbols;
};

} // namespace core
} // namespace orv
