// A library object of a test's own class that keeps what it is given and lists it among its
// holdings, but, its class forgetting to, never lets go of it: what a check of the census must
// name.
#pragma once

#include "platform/cocoa/Census.h"

namespace orvtest
{

class Keeper : public cocoa::Object
{
public:
    // Takes one reference the caller owns.
    explicit Keeper(cocoa::Object* kept) : __kept(kept) {}
    ~Keeper() override { cocoa::releaseAndClear(__kept); }
    void __holdings(cocoa::Holdings& holdings) const override
    {
        cocoa::Object::__holdings(holdings);
        holdings.retains(__kept, "Keeper::__kept");
    }

private:
    cocoa::Object* __kept;
};

} // namespace orvtest
