#include "platform/cocoa/Collections.h"

namespace cocoa
{

Dictionary::~Dictionary()
{
    for (auto& entry : __values)
        entry.second->release();
}

void Dictionary::setValue(const std::string& key, Object* value)
{
    if (value == nullptr)
        return;
    value->retain();
    auto it = __values.find(key);
    if (it != __values.end())
    {
        it->second->release();
        it->second = value;
    }
    else
        __values[key] = value;
}

Object* Dictionary::value(const std::string& key) const
{
    auto it = __values.find(key);
    return it != __values.end() ? it->second : nullptr;
}

Array::~Array()
{
    for (Object* value : __values)
        value->release();
}

void Array::append(Object* value)
{
    if (value == nullptr)
        return;
    value->retain();
    __values.push_back(value);
}

} // namespace cocoa
