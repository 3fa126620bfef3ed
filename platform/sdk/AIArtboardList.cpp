/*
 * Manages ownership of one host list object. A moved-from list is left empty, and the destructor
 * adopts null so any list still held goes to ListDispose.
 */
#include "platform/sdk/AIArtboardList.h"

#include "platform/sdk/AIArtboard.h"
#include "platform/sdk/ScopedSuite.h"

#include <utility>

namespace ai
{

ArtboardList::ArtboardList() : __impl(nullptr) {}

ArtboardList::ArtboardList(ArtboardList&& other) noexcept : __impl(other.__impl)
{
    other.__impl = nullptr;
}

ArtboardList& ArtboardList::operator=(ArtboardList&& other) noexcept
{
    // Swapping hands the old object to the source, which releases it when it goes.
    std::swap(__impl, other.__impl);
    return *this;
}

ArtboardList::~ArtboardList()
{
    adopt(nullptr);
}

void ArtboardList::adopt(AIArtboardListRef impl)
{
    // Adopting the object already held keeps it alive.
    if (__impl != nullptr && __impl != impl)
    {
        ScopedSuite<AIArtboardSuite> suite(kAIArtboardSuite, kAIArtboardSuiteVersion);
        if (suite)
            suite->ListDispose(__impl);
    }
    __impl = impl;
}

} // namespace ai
