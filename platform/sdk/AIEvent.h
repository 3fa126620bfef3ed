// The event record of a tool message: what happened, when, where and with which modifier
// keys held.
#pragma once

#include "platform/sdk/AITypes.h"

typedef struct AIEvent
{
    uint16_t what;
    uint64_t message;
    uint64_t when; // seconds since 1970
    AIPoint where; // screen position
    uint16_t modifiers;
} AIEvent;

// Bits of AIEvent::modifiers.
enum : uint16_t
{
    kAIEventCommandKey = 0x0100,
    kAIEventShiftKey = 0x0200,
    kAIEventOptionKey = 0x0800,
    kAIEventControlKey = 0x1000
};

static_assert(sizeof(AIEvent) == 40 && offsetof(AIEvent, what) == 0 &&
                  offsetof(AIEvent, message) == 8 && offsetof(AIEvent, when) == 16 &&
                  offsetof(AIEvent, where) == 24 && offsetof(AIEvent, modifiers) == 32,
              "AIEvent members lie at 0, 8, 16, 24 and 32 of a 40-byte record");
