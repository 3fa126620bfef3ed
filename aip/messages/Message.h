// The last host message the host-side dispatcher received: its caller and selector and the
// dispatcher's private copy of the host's message record (null for callers whose record is
// not copied). The dispatcher owns the copy; copying a Message copies the pointer only.
#pragma once

#include <string>

namespace orv
{
namespace aip
{

class Message
{
public:
    Message();
    Message(const std::string& caller, const std::string& selector, void* data);
    virtual ~Message();

    std::string caller;
    std::string selector;
    void* data;
};

} // namespace aip
} // namespace orv
