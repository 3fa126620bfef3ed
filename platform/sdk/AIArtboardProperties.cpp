/*
 * Manages ownership of one host properties object. Copies clone the object through
 * CloneProperties, moves transfer the pointer, and adopt or the destructor frees the old object
 * with DisposeProperties.
 */
#include "platform/sdk/AIArtboardProperties.h"

#include "platform/sdk/AIArtboard.h"
#include "platform/sdk/ScopedSuite.h"

#include <utility>

namespace ai
{

namespace
{

// Fetches the Artboard suite at its version for one call.
struct ArtboardSuite : ScopedSuite<AIArtboardSuite>
{
    ArtboardSuite() : ScopedSuite(kAIArtboardSuite, kAIArtboardSuiteVersion) {}
};

} // namespace

ArtboardProperties::ArtboardProperties() : __impl(nullptr) {}

ArtboardProperties::ArtboardProperties(const ArtboardProperties& other) : __impl(nullptr)
{
    // An empty source gives an empty copy without asking the suite.
    if (other.__impl == nullptr)
        return;
    ArtboardSuite suite;
    // If the suite is missing or cloning fails, the copy stays empty.
    if (!suite || suite->CloneProperties(&__impl, other.__impl) != kNoErr)
        __impl = nullptr;
}

ArtboardProperties::ArtboardProperties(ArtboardProperties&& other) noexcept : __impl(other.__impl)
{
    other.__impl = nullptr;
}

ArtboardProperties& ArtboardProperties::operator=(const ArtboardProperties& other)
{
    if (this != &other)
    {
        // Copy-and-swap: the temporary takes the old object and frees it when it goes out of
        // scope; a failed clone leaves this record empty.
        ArtboardProperties copy(other);
        std::swap(__impl, copy.__impl);
    }
    return *this;
}

ArtboardProperties& ArtboardProperties::operator=(ArtboardProperties&& other) noexcept
{
    std::swap(__impl, other.__impl);
    return *this;
}

ArtboardProperties::~ArtboardProperties()
{
    adopt(nullptr);
}

void ArtboardProperties::adopt(AIArtboardPropertiesRef impl)
{
    // Without the suite, the old object is dropped without being disposed.
    if (__impl != nullptr && __impl != impl)
    {
        ArtboardSuite suite;
        if (suite)
            suite->DisposeProperties(__impl);
    }
    __impl = impl;
}

} // namespace ai
