#include "platform/cocoa/Data.h"

namespace cocoa
{

Data* Data::dataWithBytes(const void* bytes, size_t length)
{
    Data* data = new Data(std::string(static_cast<const char*>(bytes), length));
    data->autorelease();
    return data;
}

Data::~Data() = default;

} // namespace cocoa
