// Foundation's data objects in the headless stand-in: an immutable run of bytes.
#pragma once

#include "platform/cocoa/Object.h"

#include <cstddef>
#include <string>

namespace cocoa
{

class Data : public Object
{
public:
    ~Data() override;
    // A new data object (autoreleased) holding a copy of the bytes.
    static Data* dataWithBytes(const void* bytes, size_t length);
    const void* bytes() const { return __bytes.data(); }
    size_t length() const { return __bytes.size(); }

private:
    explicit Data(std::string bytes) : __bytes(std::move(bytes)) {}
    std::string __bytes;

public:
    // Every member above, by type (Layout.h).
    void __layout(Layout& layout) const override;
};

} // namespace cocoa
