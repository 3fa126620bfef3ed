// Core Foundation's numbers, dictionaries and arrays in the headless stand-in, as far as
// device matching needs them. Containers retain what they hold.
#pragma once

#include "platform/cocoa/Object.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace cocoa
{

class Number : public Object
{
public:
    // Owned by the caller.
    static Number* create(int64_t value) { return new Number(value); }
    int64_t intValue() const { return __value; }

private:
    explicit Number(int64_t value) : __value(value) {}
    int64_t __value;
};

class Dictionary : public Object
{
public:
    static Dictionary* create() { return new Dictionary; }
    ~Dictionary() override;
    // Retains the value (replacing and releasing one held under the key).
    void setValue(const std::string& key, Object* value);
    // Not owned by the caller; null when absent.
    Object* value(const std::string& key) const;
    size_t count() const { return __values.size(); }

private:
    Dictionary() = default;
    std::map<std::string, Object*> __values;
};

class Array : public Object
{
public:
    static Array* create() { return new Array; }
    ~Array() override;
    void append(Object* value);
    size_t count() const { return __values.size(); }
    Object* at(size_t index) const { return index < __values.size() ? __values[index] : nullptr; }

private:
    Array() = default;
    std::vector<Object*> __values;
};

} // namespace cocoa
