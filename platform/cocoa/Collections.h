// Foundation's numbers, null, dictionaries and arrays in the headless stand-in, as far as
// device matching and script results need them. Containers retain what they hold, and take
// out what goes (Census.h) as they would by removal: the collection stays its holder's.
//
// A number holds an integer, a double or a boolean; its string value is what Foundation
// writes: integers and whole doubles without a fraction, other doubles in shortest form,
// booleans as 1 and 0.
#pragma once

#include "platform/cocoa/Object.h"

#include <atomic>
#include <cstdint>
#include <map>
#include <string>
#include <thread>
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

public:
    // Every member above, by type (Layout.h).
    void __layout(Layout& layout) const override;
};

// The one null object (NSNull), never freed.
class Null : public Object
{
public:
    ~Null() override;
    static Null* null();
    std::string description() const override { return "<null>"; }

    // Its size: it adds no member (Layout.h).
    void __layout(Layout& layout) const override;

private:
    Null() = default;
};

// The lock of a collection's values, a byte: a collection may be filled or read on any thread
// while the main thread lets go of what goes. Held only to read or change the list, never while
// anything of a value runs (a release, a description).
class CollectionLock
{
public:
    void lock()
    {
        while (__held.exchange(true, std::memory_order_acquire))
            std::this_thread::yield();
    }
    void unlock() { __held.store(false, std::memory_order_release); }

private:
    std::atomic<bool> __held{false};
};
// A flag of its own: nothing a walk reads (Layout.h).
constexpr bool __plainData(const CollectionLock*) { return true; }

class Dictionary : public Object
{
public:
    static Dictionary* create() { return new Dictionary; }
    ~Dictionary() override;
    // Retains the value (replacing and releasing one held under the key); null: nothing.
    void setValue(const std::string& key, Object* value);
    // Takes the value under the key out and releases it; false when there is none.
    bool removeValue(const std::string& key);
    // Not owned by the caller; null when absent.
    Object* value(const std::string& key) const;
    size_t count() const;
    // { key = value; … } with the keys in order.
    std::string description() const override;

    // Takes out every value that goes, as removeValue does (Census.h).
    size_t __letGoOf(const Going& going) override;

private:
    Dictionary() = default;
    mutable CollectionLock __lock;
    // Each retained.
    std::map<std::string, Object*> __values;

public:
    // Lists every member above that holds or names another's (Census.h).
    void __holdings(Holdings& holdings) const override;
    // Every member above, by type (Layout.h).
    void __layout(Layout& layout) const override;
};

class Array : public Object
{
public:
    static Array* create() { return new Array; }
    ~Array() override;
    // Retains the value and appends it; null: nothing.
    void append(Object* value);
    // Takes every occurrence of the object out (by identity) and releases each; answers how
    // many went.
    size_t removeObjectIdenticalTo(const Object* value);
    size_t count() const;
    // Not owned by the caller; null beyond the end.
    Object* at(size_t index) const;
    // ( value, … ), one value a line, as Foundation writes it.
    std::string description() const override;

    // Takes out every value that goes, as removeObjectIdenticalTo does (Census.h).
    size_t __letGoOf(const Going& going) override;

private:
    Array() = default;
    mutable CollectionLock __lock;
    // Each retained (once per occurrence).
    std::vector<Object*> __values;

public:
    // Lists every member above that holds or names another's (Census.h).
    void __holdings(Holdings& holdings) const override;
    // Every member above, by type (Layout.h).
    void __layout(Layout& layout) const override;
};

} // namespace cocoa
