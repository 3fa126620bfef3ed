// The record all public Tool handles on one host tool share: how many handles hold it, the
// host tool handle (its key in the tool registry of the globals record; null while no tool is
// registered) and the tool object, which the record owns.
#pragma once

#include "platform/sdk/AITypes.h"

#include <cstdint>

namespace orv
{
namespace core
{

class __IntToolSubclass;

class __IntToolData
{
public:
    __IntToolData();
    virtual ~__IntToolData();

    int32_t refCount;
    AIToolHandle handle;
    __IntToolSubclass* impl;

private:
    __IntToolData(const __IntToolData&) = delete;
    __IntToolData& operator=(const __IntToolData&) = delete;
};

} // namespace core
} // namespace orv
