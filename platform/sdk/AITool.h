// The record of the messages of caller "AI Tool": a tool event with the cursor position, the
// pen's values and the event that caused it; and "AI Tool Suite", through which a plug-in adds
// its own tools to the application's toolbox.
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

constexpr const char* const kAIToolSuite = "AI Tool Suite";
constexpr int32_t kAIToolSuiteVersion = 1018;

// A tool number that names no tool: placed beside it, a tool starts a group (or a toolset) of
// its own.
constexpr int16_t kNoTool = -2;

// AIAddToolData::iconType: the icon ids name SVG or PNG resources of the plug-in's bundle.
enum : uint8_t
{
    kAIToolSVGIconType = 1,
    kAIToolPNGIconType = 2
};

// The option bits the application reads; any others are kept as given.
enum : int32_t
{
    // The tool is sent ("AI Tool", "AI Track Cursor") while the mouse moves over a document.
    kToolWantsToTrackCursorOption = 0x1,
    // The tool is sent the diameter requests ("AI Increase Diameter", "AI Decrease Diameter").
    kToolWantsDiameterKeysOption = 0x20
};

// What AddTool is told of a new tool. The strings are the plug-in's and are copied.
typedef struct AIAddToolData
{
    const char* title;       // 0: shown in the toolbox
    const char* tooltip;     // 8
    int32_t reserved;        // 16: 0
    int32_t normalIconResID; // 20: the icon on a light interface
    int32_t darkIconResID;   // 24: the icon on a dark interface
    int16_t sameGroupAs;     // 28: a tool number, or kNoTool for a group of its own
    int16_t sameToolsetAs;   // 30: a tool number of that group, or kNoTool for a toolset of its own
    uint8_t iconType;        // 32: kAIToolSVGIconType or kAIToolPNGIconType
} AIAddToolData;

static_assert(sizeof(AIAddToolData) == 40 && offsetof(AIAddToolData, tooltip) == 8 &&
                  offsetof(AIAddToolData, reserved) == 16 &&
                  offsetof(AIAddToolData, normalIconResID) == 20 &&
                  offsetof(AIAddToolData, darkIconResID) == 24 &&
                  offsetof(AIAddToolData, sameGroupAs) == 28 &&
                  offsetof(AIAddToolData, sameToolsetAs) == 30 &&
                  offsetof(AIAddToolData, iconType) == 32,
              "AIAddToolData member positions");

typedef struct AIToolSuite
{
    // Adds the plug-in's tool under a name unique among the application's tools
    // (kNameInUseErr otherwise); texts are in the platform encoding.
    AIErr (*AddTool)(SPPluginRef self, const char* name, const AIAddToolData* data,
                     int32_t options, AIToolHandle* tool);
    // The texts belong to the application and stay valid until they change.
    AIErr (*GetToolName)(AIToolHandle tool, const char** name);
    AIErr (*GetToolOptions)(AIToolHandle tool, int32_t* options);
    AIErr (*SetToolOptions)(AIToolHandle tool, int32_t options);
    // Null for the application's own tools.
    AIErr (*GetToolPlugin)(AIToolHandle tool, SPPluginRef* plugin);
    AIErr (*GetSelectedTool)(AIToolHandle* tool);
    // Selects the tool as the user would, with the messages that go with it.
    AIErr (*SetSelectedTool)(AIToolHandle tool);
    AIErr (*CountTools)(int32_t* count);
    AIErr (*GetNthTool)(int32_t n, AIToolHandle* tool);
    AIErr (*GetToolHandleFromNumber)(int16_t number, AIToolHandle* tool);
    // kNotFoundErr, and the number kNoTool, for a name no tool has.
    AIErr (*GetToolNumberFromName)(const char* name, int16_t* number);
    AIErr (*GetToolNumberFromHandle)(AIToolHandle tool, int16_t* number);
    AIErr (*GetToolNameFromNumber)(int16_t number, const char** name);
    AIErr (*GetTooltip)(AIToolHandle tool, const char** tip);
    AIErr (*SetTooltip)(AIToolHandle tool, const char* tip);
    AIErr (*GetToolTitle)(AIToolHandle tool, const char** title);
    AIErr (*SetToolTitle)(AIToolHandle tool, const char* title);
    // The icon resource ids, each written as decimal text; the icon type stays.
    AIErr (*SetToolIcons)(AIToolHandle tool, const char* normalIconName,
                          const char* darkIconName);
} AIToolSuite;
