// Foundation's numbers, null, dictionaries and arrays in the headless stand-in, as far as
// device matching and script results need them. Containers retain what they hold.
//
// A number holds an integer, a double or a boolean; its string value is what Foundation
// writes: integers and whole doubles without a fraction, other doubles in shortest form,
// booleans as 1 and 0.
#pragma once

#include "platform/cocoa/Object.h"

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace cocoa
{

class Number : public Object
{
public:
    ~Number() override;
    // Owned by the caller.
    static Number* create(int64_t value) { return new Number(Integer, double(value), value); }
    // Autoreleased.
    static Number* numberWithDouble(double value);
    static Number* numberWithBool(bool value);
    int64_t intValue() const { return __kind == Integer ? __integer : int64_t(__double); }
    double doubleValue() const { return __double; }
    std::string stringValue() const;
    std::string description() const override { return stringValue(); }

private:
    enum Kind
    {
        Integer,
        Double,
        Boolean
    };
    Number(Kind kind, double value, int64_t integer) : __kind(kind), __double(value), __integer(integer) {}
    Kind __kind;
    double __double;
    int64_t __integer;
};

// The one null object (NSNull), never freed.
class Null : public Object
{
public:
    ~Null() override;
    static Null* null();
    std::string description() const override { return "<null>"; }

private:
    Null() = default;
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
    // { key = value; … } with the keys in order.
    std::string description() const override;

private:
    friend bool anyHeldWhere(const Object*, const std::function<bool(const Object*)>&);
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
    // ( value, … ), one value a line, as Foundation writes it.
    std::string description() const override;

private:
    friend bool anyHeldWhere(const Object*, const std::function<bool(const Object*)>&);
    Array() = default;
    std::vector<Object*> __values;
};

// Whether the object, or a value that an array or a dictionary holds at any depth, is picked.
// An object is asked before it is looked into, so one the pick turns down may be read (an object
// of closed code is turned down by its table alone). Each collection is looked into once: one
// that holds itself ends the look.
bool anyHeldWhere(const Object* object, const std::function<bool(const Object*)>& picks);

} // namespace cocoa
