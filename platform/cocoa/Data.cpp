/*
 * Data objects keep their bytes in an owned string: dataWithBytes copies the caller's buffer, so
 * that buffer may be freed afterwards, and autoreleases the new object.
 */
#include "platform/cocoa/Data.h"

#include "platform/cocoa/Layout.h"

namespace cocoa
{

void Data::__layout(Layout& layout) const
{
    Object::__layout(layout);
    ORV_LAYOUT(layout, Data, __bytes);
}

Data* Data::dataWithBytes(const void* bytes, size_t length)
{
    Data* data = new Data(std::string(static_cast<const char*>(bytes), length));
    data->autorelease();
    return data;
}

Data::~Data() = default;

} // namespace cocoa
