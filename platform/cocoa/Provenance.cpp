#include "platform/cocoa/Provenance.h"

namespace cocoa
{

namespace
{

thread_local const void* threadOwner = nullptr;

} // namespace

Provenance Provenance::here(const void* caller)
{
    return Provenance{threadOwner, caller};
}

const void* currentOwner()
{
    return threadOwner;
}

const void* exchangeCurrentOwner(const void* owner)
{
    const void* previous = threadOwner;
    threadOwner = owner;
    return previous;
}

} // namespace cocoa
