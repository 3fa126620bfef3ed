// What the artboard watch remembers of one artboard: its id, bounds, ruler origin and name.
#pragma once

#include <cstdint>
#include <string>

#include "aip/values/ArtboardPoint.h"
#include "aip/values/ArtboardRect.h"

namespace orv
{
namespace core
{

class __ArtboardStats
{
public:
    __ArtboardStats();
    __ArtboardStats(int32_t id, const orv::aip::ArtboardRect& bounds,
                    const orv::aip::ArtboardPoint& rulerOrigin, const std::string& name);
    virtual ~__ArtboardStats();

    // -1 for an empty record.
    int32_t id;
    orv::aip::ArtboardRect bounds;
    orv::aip::ArtboardPoint rulerOrigin;
    std::string name;
};

} // namespace core
} // namespace orv
