// The record of the messages of caller "AI Tool": a tool event with the cursor position, the
// pen's values and the event that caused it.
#pragma once

#include "platform/sdk/AIEvent.h"
#include "platform/sdk/SPMessageData.h"

constexpr const char* const kAIToolCaller = "AI Tool";
constexpr const char* const kAIToolEditOptionsSelector = "AI Edit Options";
constexpr const char* const kAIToolTrackCursorSelector = "AI Track Cursor";
constexpr const char* const kAIToolMouseDownSelector = "AI Mouse Down";
constexpr const char* const kAIToolMouseDragSelector = "AI Mouse Drag";
constexpr const char* const kAIToolMouseUpSelector = "AI Mouse Up";
constexpr const char* const kAIToolSelectSelector = "AI Select";
constexpr const char* const kAIToolDeselectSelector = "AI Deselect";
constexpr const char* const kAIToolReselectSelector = "AI Reselect";
constexpr const char* const kAIToolIncreaseDiameterSelector = "AI Increase Diameter";
constexpr const char* const kAIToolDecreaseDiameterSelector = "AI Decrease Diameter";

// The pen's middle value: pressure and wheel of a mouse.
constexpr uint16_t kAIToolNormalPressure = 127;

typedef struct AIToolMessage
{
    SPMessageData d;
    AIToolHandle tool;    // 32
    AIRealPoint cursor;   // 40: artwork coordinates
    uint16_t pressure;    // 56: 0 to 255
    AIEvent* event;       // 64: may be null
    uint16_t stylusWheel; // 72: 0 to 255
    int16_t tilt;         // 74: degrees
    int16_t bearing;      // 76: degrees
    int16_t rotation;     // 78: degrees
    void* reserved80;
    void* reserved88;
    void* reserved96;
} AIToolMessage;

static_assert(sizeof(AIToolMessage) == 104 && offsetof(AIToolMessage, tool) == 32 &&
                  offsetof(AIToolMessage, cursor) == 40 &&
                  offsetof(AIToolMessage, pressure) == 56 && offsetof(AIToolMessage, event) == 64 &&
                  offsetof(AIToolMessage, stylusWheel) == 72 &&
                  offsetof(AIToolMessage, tilt) == 74 && offsetof(AIToolMessage, bearing) == 76 &&
                  offsetof(AIToolMessage, rotation) == 78 &&
                  offsetof(AIToolMessage, reserved80) == 80,
              "AIToolMessage member positions");
