// The modifier keys held during a mouse or key event, as the platform layer reports them to
// the widgets: a set of bits.
#pragma once

#include <cstdint>

namespace orv
{
namespace plat
{

enum ModifierKey : uint32_t
{
    NoModifierKey = 0,
    ShiftModifierKey = 1,
    OptionModifierKey = 2,
    ControlModifierKey = 4,
    CommandModifierKey = 8
};

// The modifier keys of AppKit's modifier flags (shift bit 17, control 18, option 19, command
// 20).
inline uint32_t modifierKeysFromEventFlags(uint64_t flags)
{
    uint32_t keys = NoModifierKey;
    if (flags & (uint64_t(1) << 17))
        keys |= ShiftModifierKey;
    if (flags & (uint64_t(1) << 19))
        keys |= OptionModifierKey;
    if (flags & (uint64_t(1) << 18))
        keys |= ControlModifierKey;
    if (flags & (uint64_t(1) << 20))
        keys |= CommandModifierKey;
    return keys;
}

} // namespace plat
} // namespace orv
