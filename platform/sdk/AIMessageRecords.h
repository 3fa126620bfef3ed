// The records of the other callers' messages, each beginning with SPMessageData. Members
// lie where the host puts them; those the framework does not read keep neutral names.
#pragma once

#include "platform/sdk/AIFilePath.h"
#include "platform/sdk/SPMessageData.h"

// These are the caller names under which the records below arrive. Each record begins with
// SPMessageData, so a pointer to a record is also a pointer to its header.
constexpr const char* const kAIClipboardCaller = "AI Clipboard";
constexpr const char* const kAICommandManagerCaller = "Plugin Command Manager";
constexpr const char* const kAIFilterCaller = "AI Filter";
constexpr const char* const kAILayerListCaller = "AI Layer List";
constexpr const char* const kAILiveEffectCaller = "AI Live Effect";
constexpr const char* const kAIObjectSetCaller = "AI Object Set";
constexpr const char* const kAIPluginGroupCaller = "AI Plugin Group";
constexpr const char* const kAIToolboxCaller = "AI Toolbox";
constexpr const char* const kAITransformAgainCaller = "AI Transform Again";
constexpr const char* const kAIWorkspaceCaller = "Workspace Manager";
constexpr const char* const kAIFileFormatCaller = "AI File Format";

typedef struct AIClipboardMessage
{
    // SPMessageData fills the first 32 bytes, so the first member after it always lies at 32. The
    // header-only AITransformAgainMessage, whose size is asserted to be 32, proves this.
    SPMessageData d;
    // Pointers are 8 bytes wide here: clipboard at 32 and data at 40 are adjacent. These asserts
    // therefore hold only in builds with 8-byte pointers.
    void* clipboard; // 32
    void* data;      // 40
    int32_t option;  // 48
} AIClipboardMessage;
// The int32 option ends at 52, and padding brings the size to 56, a multiple of the 8-byte pointer
// alignment. A member added or retyped here fails this check at compile time instead of misreading
// the host's memory.
static_assert(sizeof(AIClipboardMessage) == 56 && offsetof(AIClipboardMessage, clipboard) == 32 &&
                  offsetof(AIClipboardMessage, data) == 40 &&
                  offsetof(AIClipboardMessage, option) == 48,
              "AIClipboardMessage member positions");

typedef struct AICommandManagerMessage
{
    SPMessageData d;
    int32_t commandID;    // 32
    int32_t commandKind;  // 36
    // commandFlags ends at 44. commandData holds pointers and so starts at the next multiple of 8,
    // after four bytes of padding. Reordering these ints would move commandData and trip the
    // assert.
    int32_t commandFlags; // 40
    void* commandData[2]; // 48
} AICommandManagerMessage;
static_assert(sizeof(AICommandManagerMessage) == 64 &&
                  offsetof(AICommandManagerMessage, commandID) == 32 &&
                  offsetof(AICommandManagerMessage, commandKind) == 36 &&
                  offsetof(AICommandManagerMessage, commandFlags) == 40 &&
                  offsetof(AICommandManagerMessage, commandData) == 48,
              "AICommandManagerMessage member positions");

typedef struct AIFilterMessage
{
    SPMessageData d;
    void* filter;     // 32
    void* parameters; // 40
} AIFilterMessage;
// Two pointers follow the header, so the size is 32 + 2 × 8 = 48.
static_assert(sizeof(AIFilterMessage) == 48 && offsetof(AIFilterMessage, filter) == 32 &&
                  offsetof(AIFilterMessage, parameters) == 40,
              "AIFilterMessage member positions");

typedef struct AILayerListMessage
{
    SPMessageData d;
    void* layerList; // 32
    void* data;      // 40
} AILayerListMessage;
static_assert(sizeof(AILayerListMessage) == 48 && offsetof(AILayerListMessage, layerList) == 32 &&
                  offsetof(AILayerListMessage, data) == 40,
              "AILayerListMessage member positions");

// Live effects: one record per selector.
typedef struct AILiveEffectGoMessage
{
    SPMessageData d;
    AILiveEffectHandle effect; // 32
    // The two pointer slots run from 40 to 56, so art follows with no gap and the record ends at
    // 64.
    void* parameters[2];       // 40
    AIArtHandle art;           // 56
} AILiveEffectGoMessage;
static_assert(sizeof(AILiveEffectGoMessage) == 64 &&
                  offsetof(AILiveEffectGoMessage, effect) == 32 &&
                  offsetof(AILiveEffectGoMessage, parameters) == 40 &&
                  offsetof(AILiveEffectGoMessage, art) == 56,
              "AILiveEffectGoMessage member positions");

typedef struct AILiveEffectEditParamsMessage
{
    SPMessageData d;
    AILiveEffectHandle effect; // 32
    void* parameters;          // 40
    void* context;             // 48
    // AIBoolean is one byte wide: allowPreview sits at 57, directly after enablePreview. Six bytes
    // of padding then bring the size to 64.
    AIBoolean enablePreview;   // 56
    AIBoolean allowPreview;    // 57
} AILiveEffectEditParamsMessage;
// effect at 32 is not asserted here; the check starts with parameters.
static_assert(sizeof(AILiveEffectEditParamsMessage) == 64 &&
                  offsetof(AILiveEffectEditParamsMessage, parameters) == 40 &&
                  offsetof(AILiveEffectEditParamsMessage, context) == 48 &&
                  offsetof(AILiveEffectEditParamsMessage, enablePreview) == 56 &&
                  offsetof(AILiveEffectEditParamsMessage, allowPreview) == 57,
              "AILiveEffectEditParamsMessage member positions");

typedef struct AILiveEffectInterpParamMessage
{
    SPMessageData d;
    AILiveEffectHandle effect; // 32
    void* parameters[2];       // 40
    void* interpolated;        // 56
    // interpolated ends at 64, which is already 8-aligned, so the double percent follows with no
    // gap and the size is 72.
    double percent;            // 64
} AILiveEffectInterpParamMessage;
static_assert(sizeof(AILiveEffectInterpParamMessage) == 72 &&
                  offsetof(AILiveEffectInterpParamMessage, parameters) == 40 &&
                  offsetof(AILiveEffectInterpParamMessage, interpolated) == 56 &&
                  offsetof(AILiveEffectInterpParamMessage, percent) == 64,
              "AILiveEffectInterpParamMessage member positions");

typedef struct AILiveEffectInputTypeMessage
{
    SPMessageData d;
    AILiveEffectHandle effect; // 32
    void* parameters;          // 40
    AIArtHandle art;           // 48
    // typeMask ends at 60, and four bytes of trailing padding make the size 64.
    int32_t typeMask;          // 56
} AILiveEffectInputTypeMessage;
static_assert(sizeof(AILiveEffectInputTypeMessage) == 64 &&
                  offsetof(AILiveEffectInputTypeMessage, art) == 48 &&
                  offsetof(AILiveEffectInputTypeMessage, typeMask) == 56,
              "AILiveEffectInputTypeMessage member positions");

typedef struct AILiveEffectConvertColorMessage
{
    SPMessageData d;
    AILiveEffectHandle effect; // 32
    void* parameters;          // 40
    // colorSpace runs from 48 to 52, and the size rounds up to 56.
    int32_t colorSpace;        // 48
} AILiveEffectConvertColorMessage;
static_assert(sizeof(AILiveEffectConvertColorMessage) == 56 &&
                  offsetof(AILiveEffectConvertColorMessage, colorSpace) == 48,
              "AILiveEffectConvertColorMessage member positions");

typedef struct AILiveEffectAdjustColorsMessage
{
    SPMessageData d;
    // Five pointers starting at 32 run to 72, the last one at 64. That is why adjustKind begins at
    // 72.
    void* members[5];   // 32 to 64
    int16_t adjustKind; // 72
    // modified follows the two-byte adjustKind at 74. The record is then padded from 75 to 80.
    AIBoolean modified; // 74
} AILiveEffectAdjustColorsMessage;
static_assert(sizeof(AILiveEffectAdjustColorsMessage) == 80 &&
                  offsetof(AILiveEffectAdjustColorsMessage, members) == 32 &&
                  offsetof(AILiveEffectAdjustColorsMessage, adjustKind) == 72 &&
                  offsetof(AILiveEffectAdjustColorsMessage, modified) == 74,
              "AILiveEffectAdjustColorsMessage member positions");

typedef struct AILiveEffectScaleParamMessage
{
    SPMessageData d;
    AILiveEffectHandle effect; // 32
    void* parameters;          // 40
    double scale;              // 48
    // The double scale fills 48 to 56. The one-byte scaleChanged at 56 is padded out to 64.
    AIBoolean scaleChanged;    // 56
} AILiveEffectScaleParamMessage;
static_assert(sizeof(AILiveEffectScaleParamMessage) == 64 &&
                  offsetof(AILiveEffectScaleParamMessage, scale) == 48 &&
                  offsetof(AILiveEffectScaleParamMessage, scaleChanged) == 56,
              "AILiveEffectScaleParamMessage member positions");

typedef struct AILiveEffectHandleMergeMessage
{
    SPMessageData d;
    void* effects[2];      // 32
    // mergeAction and replaced are one byte each, at 48 and 49. The pointer parameters then skips
    // six bytes of padding to land at 56.
    AIBoolean mergeAction; // 48
    AIBoolean replaced;    // 49
    void* parameters;      // 56
} AILiveEffectHandleMergeMessage;
static_assert(sizeof(AILiveEffectHandleMergeMessage) == 64 &&
                  offsetof(AILiveEffectHandleMergeMessage, mergeAction) == 48 &&
                  offsetof(AILiveEffectHandleMergeMessage, replaced) == 49 &&
                  offsetof(AILiveEffectHandleMergeMessage, parameters) == 56,
              "AILiveEffectHandleMergeMessage member positions");

typedef struct AILiveEffectGetSVGFilterMessage
{
    SPMessageData d;
    AILiveEffectHandle effect; // 32
    void* parameters;          // 40
    // filter runs from 48 to 56, which is also the record's size.
    void* filter;              // 48
} AILiveEffectGetSVGFilterMessage;
static_assert(sizeof(AILiveEffectGetSVGFilterMessage) == 56 &&
                  offsetof(AILiveEffectGetSVGFilterMessage, filter) == 48,
              "AILiveEffectGetSVGFilterMessage member positions");

typedef struct AILiveEffectIsCompatibleMessage
{
    SPMessageData d;
    AILiveEffectHandle effect; // 32
    // The int32 version at 40 leaves four bytes of padding before parameters at 48. compatible at
    // 56 is padded to 64.
    int32_t version;           // 40
    void* parameters;          // 48
    AIBoolean compatible;      // 56
} AILiveEffectIsCompatibleMessage;
static_assert(sizeof(AILiveEffectIsCompatibleMessage) == 64 &&
                  offsetof(AILiveEffectIsCompatibleMessage, version) == 40 &&
                  offsetof(AILiveEffectIsCompatibleMessage, parameters) == 48 &&
                  offsetof(AILiveEffectIsCompatibleMessage, compatible) == 56,
              "AILiveEffectIsCompatibleMessage member positions");

typedef struct AIObjectSetMessage
{
    SPMessageData d;
    void* objectSet; // 32
    void* object;    // 40
    // change is two bytes at 48. The pointer pair names is pushed to 56 by six bytes of padding
    // and runs to 72, where count begins.
    int16_t change;  // 48
    void* names[2];  // 56
    int32_t count;   // 72
    void* data;      // 80
    // flags ends at 92, and the size rounds up to 96.
    int32_t flags;   // 88
} AIObjectSetMessage;
static_assert(sizeof(AIObjectSetMessage) == 96 && offsetof(AIObjectSetMessage, change) == 48 &&
                  offsetof(AIObjectSetMessage, names) == 56 &&
                  offsetof(AIObjectSetMessage, count) == 72 &&
                  offsetof(AIObjectSetMessage, data) == 80 &&
                  offsetof(AIObjectSetMessage, flags) == 88,
              "AIObjectSetMessage member positions");

// Plug-in group (custom art) messages; art is the plug-in art the message is about.
typedef struct AIPluginGroupMessage
{
    SPMessageData d;
    AIPluginGroupHandle group; // 32
    AIArtHandle art;           // 40
    // The four matrix pointers fill 48 to 80.
    AIRealMatrix* matrices[4]; // 48: transformation data
    // time runs from 80 to 84. editData starts at 88 after padding, and its eight pointers run to
    // 152, where preEditArt begins.
    int32_t time;              // 80
    void* editData[8];         // 88
    void* preEditArt;          // 152
    void* postEditArt;         // 160
    // editKind at 168 is followed by four bytes of padding, so originalArt is 8-aligned at 176.
    int32_t editKind;          // 168
    AIArtHandle originalArt;   // 176
    void* hitData;             // 184
    int32_t hitRequest;        // 192
    void* paintData;           // 200
    void* colorData;           // 208
    // options and result share the last 8-byte slot, 216 to 224, so there is no trailing padding.
    int32_t options;           // 216
    int32_t result;            // 220
} AIPluginGroupMessage;
static_assert(sizeof(AIPluginGroupMessage) == 224 && offsetof(AIPluginGroupMessage, art) == 40 &&
                  offsetof(AIPluginGroupMessage, matrices) == 48 &&
                  offsetof(AIPluginGroupMessage, time) == 80 &&
                  offsetof(AIPluginGroupMessage, editData) == 88 &&
                  offsetof(AIPluginGroupMessage, preEditArt) == 152 &&
                  offsetof(AIPluginGroupMessage, postEditArt) == 160 &&
                  offsetof(AIPluginGroupMessage, editKind) == 168 &&
                  offsetof(AIPluginGroupMessage, originalArt) == 176 &&
                  offsetof(AIPluginGroupMessage, hitData) == 184 &&
                  offsetof(AIPluginGroupMessage, hitRequest) == 192 &&
                  offsetof(AIPluginGroupMessage, paintData) == 200 &&
                  offsetof(AIPluginGroupMessage, colorData) == 208 &&
                  offsetof(AIPluginGroupMessage, options) == 216 &&
                  offsetof(AIPluginGroupMessage, result) == 220,
              "AIPluginGroupMessage member positions");

typedef struct AIToolboxMessage
{
    SPMessageData d;
    void* toolbox;      // 32
    // toolNumber is two bytes at 40, and the pointer tool is aligned up to 48.
    int16_t toolNumber; // 40
    void* tool;         // 48
    void* titles[2];    // 56
    void* data;         // 72
    int32_t flags;      // 80
    // reserved84 fills the four bytes after flags, so reserved88 lands at 88 and the size is 96.
    // Neither member's offset is asserted.
    int32_t reserved84;
    void* reserved88;
} AIToolboxMessage;
static_assert(sizeof(AIToolboxMessage) == 96 && offsetof(AIToolboxMessage, toolNumber) == 40 &&
                  offsetof(AIToolboxMessage, tool) == 48 &&
                  offsetof(AIToolboxMessage, titles) == 56 &&
                  offsetof(AIToolboxMessage, data) == 72 && offsetof(AIToolboxMessage, flags) == 80,
              "AIToolboxMessage member positions");

typedef struct AITransformAgainMessage
{
    SPMessageData d;
} AITransformAgainMessage;
// With only the header inside, this size equals sizeof(SPMessageData). Every offset of 32 in this
// file depends on this assert.
static_assert(sizeof(AITransformAgainMessage) == 32, "AITransformAgainMessage is the header");

typedef struct AIWorkspaceMessage
{
    SPMessageData d;
    void* workspace;     // 32
    void* data;          // 40
    // isDefault is one byte at 48. The int32 kind is aligned to 52 after three bytes of padding
    // and ends exactly at 56.
    AIBoolean isDefault; // 48
    int32_t kind;        // 52
} AIWorkspaceMessage;
static_assert(sizeof(AIWorkspaceMessage) == 56 && offsetof(AIWorkspaceMessage, data) == 40 &&
                  offsetof(AIWorkspaceMessage, isDefault) == 48 &&
                  offsetof(AIWorkspaceMessage, kind) == 52,
              "AIWorkspaceMessage member positions");

// File formats: which format, what to do with which file.
typedef struct AIFileFormatMessage
{
    SPMessageData d;
    AIFileFormatHandle fileFormat;       // 32
    int32_t option;                      // 40
    int32_t extendedOption;              // 44
    // filePath at 48 and actionParameters at 56 mean ai::FilePath plus any padding after it takes
    // exactly 8 bytes. A larger FilePath fails the assert below.
    ai::FilePath filePath;               // 48
    void* actionParameters;              // 56
    AIArtboardRangeHandle artboardRange; // 64
} AIFileFormatMessage;
// Only offsets are checked for this record, not its total size.
static_assert(offsetof(AIFileFormatMessage, fileFormat) == 32 &&
                  offsetof(AIFileFormatMessage, option) == 40 &&
                  offsetof(AIFileFormatMessage, extendedOption) == 44 &&
                  offsetof(AIFileFormatMessage, filePath) == 48 &&
                  offsetof(AIFileFormatMessage, actionParameters) == 56 &&
                  offsetof(AIFileFormatMessage, artboardRange) == 64,
              "AIFileFormatMessage member positions");
