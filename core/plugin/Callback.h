// The callback family of the public API: the shell, the product and the public classes bind
// an object and one of its member functions into a __Callback and hand it to whatever runs it
// later (notifiers, timers, menu items, widgets, requests).
//
// A public callback is also a platform callback (orv::utils::Callback), so the clone of a
// public callback is handed to the lower layers as it is: executing, cloning and deleting it
// there act on the public callback itself.
#pragma once

#include "utils/Callback.h"

namespace orv
{
namespace core
{

class Callback : public orv::utils::Callback
{
public:
    void execute() const override = 0;
    Callback* clone() const override = 0;
    ~Callback() override {}
};

// Binds an object and one of its member functions, exactly as orv::utils::__Callback does.
template <class T> using __Callback = orv::utils::__Callback<T, Callback>;

// The target type of the framework's do-nothing callback: a __Callback over __Dummy with a
// null object and __Dummy::nothing (dividers get one).
class __Dummy
{
public:
    __Dummy();
    __Dummy(const __Dummy& other);
    ~__Dummy();
    __Dummy& operator=(const __Dummy& other);

    void nothing();
};

} // namespace core
} // namespace orv
