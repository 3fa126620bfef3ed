#include "platform/cocoa/Collections.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace cocoa
{

Number* Number::numberWithDouble(double value)
{
    Number* number = new Number(Double, value, 0);
    number->autorelease();
    return number;
}

Number* Number::numberWithBool(bool value)
{
    Number* number = new Number(Boolean, value ? 1 : 0, value ? 1 : 0);
    number->autorelease();
    return number;
}

std::string Number::stringValue() const
{
    if (__kind != Double)
        return std::to_string(__integer);
    if (std::isfinite(__double) && __double == std::trunc(__double) && std::fabs(__double) < 1e15)
        return std::to_string(int64_t(__double));
    char text[32];
    for (int digits = 1; digits <= 17; ++digits)
    {
        std::snprintf(text, sizeof text, "%.*g", digits, __double);
        if (std::strtod(text, nullptr) == __double)
            break;
    }
    return text;
}

Null* Null::null()
{
    static Null* one = new Null;
    return one;
}

std::string Dictionary::description() const
{
    std::string out = "{\n";
    for (const auto& entry : __values)
        out += "    " + entry.first + " = " + entry.second->description() + ";\n";
    return out + "}";
}

std::string Array::description() const
{
    std::string out = "(\n";
    for (size_t i = 0; i < __values.size(); ++i)
        out += "    " + __values[i]->description() + (i + 1 < __values.size() ? ",\n" : "\n");
    return out + ")";
}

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

Number::~Number() = default;

Null::~Null() = default;

bool anyHeldWhere(const Object* object, const std::function<bool(const Object*)>& picks)
{
    std::vector<const Object*> toLook{object};
    std::vector<const Object*> lookedInto;
    while (!toLook.empty())
    {
        const Object* one = toLook.back();
        toLook.pop_back();
        if (one == nullptr)
            continue;
        if (picks(one))
            return true;
        const Array* array = dynamic_cast<const Array*>(one);
        const Dictionary* dictionary =
            array == nullptr ? dynamic_cast<const Dictionary*>(one) : nullptr;
        if (array == nullptr && dictionary == nullptr)
            continue;
        if (std::find(lookedInto.begin(), lookedInto.end(), one) != lookedInto.end())
            continue;
        lookedInto.push_back(one);
        if (array != nullptr)
            toLook.insert(toLook.end(), array->__values.begin(), array->__values.end());
        else
            for (const auto& entry : dictionary->__values)
                toLook.push_back(entry.second);
    }
    return false;
}

} // namespace cocoa
