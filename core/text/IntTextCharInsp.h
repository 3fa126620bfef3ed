// The private record of a public character inspector: its host-side object, with one count, or
// null for an empty handle. Each handle owns one record, never shared or replaced.
#pragma once

namespace orv
{
namespace aip
{
class TextCharInspector;
}

namespace core
{

class __IntTextCharInsp
{
public:
    __IntTextCharInsp() : impl(nullptr) {}
    // Gives the count back.
    virtual ~__IntTextCharInsp();

    orv::aip::TextCharInspector* impl;

private:
    __IntTextCharInsp(const __IntTextCharInsp&) = delete;
    __IntTextCharInsp& operator=(const __IntTextCharInsp&) = delete;
};

} // namespace core
} // namespace orv
