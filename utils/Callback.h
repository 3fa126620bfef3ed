// The callback family of the platform, host-side and user-interface layers: a small object
// that binds one object and one of its member functions taking and returning nothing. The
// code that runs learns what happened from elsewhere (the dispatcher's last message, a
// request's results), so a callback carries no arguments.
//
// A __Callback never owns or tracks its object: the object must outlive every clone. Keepers
// hold their own heap clone of a callback they are given and delete it when they get a new one
// or go away.
#pragma once

namespace orv
{
namespace utils
{

class Callback
{
public:
    virtual void execute() const = 0;
    // A new heap copy of the same dynamic type; the caller owns it.
    virtual Callback* clone() const = 0;
    virtual ~Callback() {}
};

// Base is the abstract callback class of the family the callback belongs to; the public
// family (core/Callback.h) instantiates the same template over its own base.
template <class T, class Base = Callback> class __Callback : public Base
{
public:
    typedef void (T::*Method)();
    typedef void (T::*ConstMethod)() const;

    __Callback(T* object, Method method)
        : __object(object), __method(method), __constMethod(nullptr)
    {
    }

    __Callback(T* object, ConstMethod method)
        : __object(object), __method(nullptr), __constMethod(method)
    {
    }

    __Callback(const __Callback& other)
        : Base(), __object(other.__object), __method(other.__method),
          __constMethod(other.__constMethod)
    {
    }

    // A null object makes the callback a no-op whatever member function it names; the call
    // goes through the object's virtual table, so an override of a virtual member runs.
    void execute() const override
    {
        if (__object == nullptr)
            return;
        if (__method != nullptr)
            (__object->*__method)();
        else if (__constMethod != nullptr)
            (__object->*__constMethod)();
    }

    __Callback* clone() const override { return new __Callback(*this); }

private:
    __Callback& operator=(const __Callback&) = delete;

    T* __object;
    Method __method;
    ConstMethod __constMethod;
};

} // namespace utils
} // namespace orv
