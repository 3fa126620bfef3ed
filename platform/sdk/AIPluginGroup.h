// "AI Plugin Group Suite": kinds of plug-in art that a plug-in registers with the
// application.
#pragma once

#include "platform/sdk/AIArtTypes.h"

constexpr const char* const kAIPluginGroupSuite = "AI Plugin Group Suite";
constexpr int32_t kAIPluginGroupSuiteVersion = 1006;

typedef struct AIAddPluginGroupData
{
    int32_t major;
    int32_t minor;
    const char* description;
} AIAddPluginGroupData;

typedef struct AIPluginGroupSuite
{
    // The host copies name and description; a name already registered is refused
    // (kNameInUseErr).
    AIErr (*AddAIPluginGroup)(SPPluginRef self, const char* name, const AIAddPluginGroupData* data,
                              int32_t options, AIPluginGroupHandle* group);
    AIErr (*CountAIPluginGroups)(int32_t* count);
    AIErr (*GetNthAIPluginGroup)(int32_t n, AIPluginGroupHandle* group);
    AIErr (*GetAIPluginGroupName)(AIPluginGroupHandle group, const char** name);
    AIErr (*GetAIPluginGroupVersion)(AIPluginGroupHandle group, int32_t* major, int32_t* minor);
    AIErr (*GetAIPluginGroupDescription)(AIPluginGroupHandle group, const char** description);
    AIErr (*GetAIPluginGroupOptions)(AIPluginGroupHandle group, int32_t* options);
    AIErr (*GetAIPluginGroupPlugin)(AIPluginGroupHandle group, SPPluginRef* plugin);

    // Plug-in group art (art of type kAIArtTypePluginGroup) keeps an edit group, which the
    // plug-in fills, and a result group, which the application shows; neither is a child of
    // the art. Every function below answers kBadParameterErr for other art.

    // Makes the art plug-in art of the group.
    AIErr (*UseAIPluginGroup)(AIArtHandle art, AIPluginGroupHandle group);
    AIErr (*GetPluginArtEditArt)(AIArtHandle art, AIArtHandle* editArt);
    AIErr (*GetPluginArtResultArt)(AIArtHandle art, AIArtHandle* resultArt);
    AIErr (*MarkPluginArtDirty)(AIArtHandle art);
    AIErr (*MarkPluginArtClean)(AIArtHandle art);
    // The next update of the art is not sent to its plug-in.
    AIErr (*MarkPluginArtSilent)(AIArtHandle art);
    AIErr (*GetPluginArtCanBeClipMask)(AIArtHandle art, AIBoolean* canBeClipMask);
    AIErr (*SetPluginArtCanBeClipMask)(AIArtHandle art, AIBoolean canBeClipMask);
} AIPluginGroupSuite;
