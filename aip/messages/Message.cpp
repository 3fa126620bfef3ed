/*
 * Constructors of the dispatcher's message record; the destructor is empty, so it never frees the
 * data pointer.
 */
#include "aip/messages/Message.h"

namespace orv
{
namespace aip
{

Message::Message() : data(nullptr) {}

Message::Message(const std::string& caller_, const std::string& selector_, void* data_)
    : caller(caller_), selector(selector_), data(data_)
{
}

Message::~Message() {}

} // namespace aip
} // namespace orv
