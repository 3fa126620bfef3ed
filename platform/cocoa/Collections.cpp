/*
 * Implements the numbers, the shared null, and the locked dictionary and array declared alongside.
 * Each collection retains what it stores. Whenever a value leaves it (replacement, removal,
 * destruction or a let-go pass), the value goes to releaseOrKeep only after the byte lock is
 * dropped, so no release or description of a value runs while the lock is held. Descriptions and
 * let-go passes first copy the values into HeldObjects under the lock and then work on that copy.
 * Holdings and layout walks take the same lock, so they read a list that no other thread is
 * changing.
 */
#include "platform/cocoa/Collections.h"

#include "platform/cocoa/Census.h"
#include "platform/cocoa/Layout.h"
#include "platform/cocoa/Provenance.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <mutex>

namespace cocoa
{

void Number::__layout(Layout& layout) const
{
    Object::__layout(layout);
    ORV_LAYOUT(layout, Number, __kind, __double, __integer);
}

Number* Number::numberWithDouble(double value)
{
    // The integer member of a double is left 0, because intValue truncates the double for every
    // non-Integer kind: 2.9 answers 2.
    Number* number = new Number(Double, value, 0);
    number->autorelease();
    return number;
}

Number* Number::numberWithBool(bool value)
{
    // Both members get 1 or 0, so doubleValue answers 1.0 or 0.0. Because stringValue prints the
    // integer member for every non-Double kind, a boolean writes "1" or "0".
    Number* number = new Number(Boolean, value ? 1 : 0, value ? 1 : 0);
    number->autorelease();
    return number;
}

std::string Number::stringValue() const
{
    // Integers and booleans print their integer member as it is.
    if (__kind != Double)
        return std::to_string(__integer);
    // A whole double below 1e15 in magnitude prints without a fraction, so 3.0 gives "3". The
    // bound keeps the cast within int64_t, and the isfinite test keeps infinities and NaN out of
    // the cast.
    if (std::isfinite(__double) && __double == std::trunc(__double) && std::fabs(__double) < 1e15)
        return std::to_string(int64_t(__double));
    char text[32];
    // Tries 1 to 17 significant digits and stops at the first text that reads back as the same
    // double, so 0.1 stops at one digit with "0.1". Seventeen digits suffice for any finite
    // double. Infinity stops at "inf", while a NaN never compares equal, so it runs all 17 tries
    // and keeps the last text.
    for (int digits = 1; digits <= 17; ++digits)
    {
        std::snprintf(text, sizeof text, "%.*g", digits, __double);
        if (std::strtod(text, nullptr) == __double)
            break;
    }
    return text;
}

void Null::__layout(Layout& layout) const
{
    Object::__layout(layout);
    ORV_LAYOUT(layout, Null);
}

Null* Null::null()
{
    // Made once, under the language's thread-safe static initialization, with a null owner scope.
    // It is registered with the census as shared and never released here.
    static Null* one = []
    {
        // The frameworks' own, whoever asks first.
        OwnerScope frameworks(nullptr);
        Null* made = new Null;
        Census::__shared(made);
        return made;
    }();
    return one;
}

namespace
{

// What "%@" writes for a value: its own description, in its maker's name.
std::string describe(const Object* value)
{
    // The maker's scope lasts until this function returns, which is after description() has run.
    OwnerScope maker(value->madeBy());
    return value->description();
}

} // namespace

void Dictionary::__holdings(Holdings& holdings) const
{
    Object::__holdings(holdings);
    std::lock_guard<CollectionLock> lock(__lock);
    for (const auto& entry : __values)
        holdings.retains(entry.second, "Dictionary::__values");
}

void Dictionary::__layout(Layout& layout) const
{
    Object::__layout(layout);
    // Another thread may be filling it meanwhile.
    std::lock_guard<CollectionLock> lock(__lock);
    ORV_LAYOUT(layout, Dictionary, __lock, __values);
}

Dictionary::~Dictionary()
{
    for (auto& entry : __values)
        releaseOrKeep(entry.second);
}

std::string Dictionary::description() const
{
    // Each value is held while it describes itself: the call may change the dictionary.
    std::vector<std::string> keys;
    HeldObjects values;
    {
        std::lock_guard<CollectionLock> lock(__lock);
        for (const auto& entry : __values)
        {
            keys.push_back(entry.first);
            // keys and values stay parallel in the map's sorted key order, so index i of one
            // belongs with index i of the other.
            values.add(entry.second);
        }
    }
    std::string out = "{\n";
    for (size_t i = 0; i < keys.size(); ++i)
        out += "    " + keys[i] + " = " + describe(values.objects()[i]) + ";\n";
    return out + "}";
}

void Dictionary::setValue(const std::string& key, Object* value)
{
    if (value == nullptr)
        return;
    // The value is retained before the swap, so setting the value already held under the key never
    // drops its last reference: the release of before then balances this retain.
    value->retain();
    Object* before = nullptr;
    {
        std::lock_guard<CollectionLock> lock(__lock);
        // operator[] makes a null entry for a new key, and before then stays null.
        Object*& held = __values[key];
        before = held;
        held = value;
    }
    // The old value is released outside the lock, like every release in this file.
    releaseOrKeep(before);
}

bool Dictionary::removeValue(const std::string& key)
{
    Object* removed = nullptr;
    {
        std::lock_guard<CollectionLock> lock(__lock);
        auto it = __values.find(key);
        if (it == __values.end())
            return false;
        removed = it->second;
        __values.erase(it);
    }
    // Released outside the lock: what it runs as it goes may use the dictionary.
    releaseOrKeep(removed);
    return true;
}

Object* Dictionary::value(const std::string& key) const
{
    std::lock_guard<CollectionLock> lock(__lock);
    auto it = __values.find(key);
    return it != __values.end() ? it->second : nullptr;
}

size_t Dictionary::count() const
{
    std::lock_guard<CollectionLock> lock(__lock);
    return __values.size();
}

size_t Dictionary::__letGoOf(const Going& going)
{
    size_t let = Object::__letGoOf(going);
    // The values that go, held while they are taken out: a release may end anything, this
    // dictionary's values included.
    std::vector<std::pair<std::string, Object*>> goingValues;
    HeldObjects held;
    {
        // The first pass only collects: nothing is erased or released while the lock is held.
        std::lock_guard<CollectionLock> lock(__lock);
        for (const auto& entry : __values)
            if (going.goes(entry.second))
            {
                goingValues.emplace_back(entry.first, entry.second);
                held.add(entry.second);
            }
    }
    // Releasing calls nothing of a value but its release, so both ways are the same.
    for (const auto& value : goingValues)
    {
        Object* removed = nullptr;
        {
            std::lock_guard<CollectionLock> lock(__lock);
            auto it = __values.find(value.first);
            // Another thread may have removed or replaced the entry since the first pass. That
            // entry is then skipped and not counted, and a replacement value stays in the map.
            if (it == __values.end() || it->second != value.second)
                continue;
            removed = it->second;
            __values.erase(it);
        }
        releaseOrKeep(removed);
        // let grows by one for each entry actually taken out, on top of what the base let go of.
        ++let;
    }
    return let;
}

void Array::__holdings(Holdings& holdings) const
{
    Object::__holdings(holdings);
    std::lock_guard<CollectionLock> lock(__lock);
    holdings.retainsEach(__values, "Array::__values");
}

void Array::__layout(Layout& layout) const
{
    Object::__layout(layout);
    // Another thread may be filling it meanwhile.
    std::lock_guard<CollectionLock> lock(__lock);
    ORV_LAYOUT(layout, Array, __lock, __values);
}

Array::~Array()
{
    for (Object* value : __values)
        releaseOrKeep(value);
}

std::string Array::description() const
{
    HeldObjects values;
    {
        std::lock_guard<CollectionLock> lock(__lock);
        for (Object* value : __values)
            values.add(value);
    }
    std::string out = "(\n";
    for (size_t i = 0; i < values.size(); ++i)
        out += "    " + describe(values.objects()[i]) + (i + 1 < values.size() ? ",\n" : "\n");
    return out + ")";
}

void Array::append(Object* value)
{
    if (value == nullptr)
        return;
    // The value is retained before the lock is taken, so the lock guards only the push.
    value->retain();
    std::lock_guard<CollectionLock> lock(__lock);
    __values.push_back(value);
}

size_t Array::removeObjectIdenticalTo(const Object* value)
{
    std::vector<Object*> removed;
    {
        std::lock_guard<CollectionLock> lock(__lock);
        // stable_partition keeps the other values in their order and moves the matches to the end.
        // For example, [a, b, a, c] without a leaves [b, c] and answers 2.
        auto kept = std::stable_partition(__values.begin(), __values.end(),
                                          [value](Object* each) { return each != value; });
        removed.assign(kept, __values.end());
        __values.erase(kept, __values.end());
    }
    // Released outside the lock: what they run as they go may use the array.
    for (Object* each : removed)
        releaseOrKeep(each);
    return removed.size();
}

size_t Array::count() const
{
    std::lock_guard<CollectionLock> lock(__lock);
    return __values.size();
}

Object* Array::at(size_t index) const
{
    std::lock_guard<CollectionLock> lock(__lock);
    return index < __values.size() ? __values[index] : nullptr;
}

size_t Array::__letGoOf(const Going& going)
{
    size_t let = Object::__letGoOf(going);
    // The values that go (each once), held while they are taken out.
    std::vector<Object*> goingValues;
    HeldObjects held;
    {
        std::lock_guard<CollectionLock> lock(__lock);
        for (Object* value : __values)
            if (going.goes(value) &&
                std::find(goingValues.begin(), goingValues.end(), value) == goingValues.end())
            {
                goingValues.push_back(value);
                held.add(value);
            }
    }
    // Releasing calls nothing of a value but its release, so both ways are the same.
    for (Object* value : goingValues)
        let += removeObjectIdenticalTo(value);
    return let;
}

Number::~Number() = default;

Null::~Null() = default;

} // namespace cocoa
