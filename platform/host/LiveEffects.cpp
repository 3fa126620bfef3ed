/*
 * Finds a registered live effect by name with a linear scan, returning null when none matches.
 */
#include "platform/host/LiveEffects.h"

namespace orv
{
namespace host
{

LiveEffectRecord* LiveEffects::byName(const std::string& name) const
{
    for (size_t i = 0; i < size(); ++i)
        if (at(i)->name == name)
            return at(i);
    return nullptr;
}

} // namespace host
} // namespace orv
