// "AI Preference Suite": the application's own preferences, named by a prefix (null: none)
// and a suffix. Each preference has one kind; a getter of another kind answers
// kWrongTypeErr and a missing preference kNotFoundErr, leaving the value untouched. A setter
// replaces the preference whatever its kind was. Plain strings and Unicode strings are two
// different kinds.
#pragma once

#include "platform/sdk/AIUnicodeString.h"

constexpr const char* const kAIPreferenceSuite = "AI Preference Suite";
constexpr int32_t kAIPreferenceSuiteVersion = 1007;

typedef struct AIPreferenceSuite
{
    AIErr (*GetBooleanPreference)(const char* prefix, const char* suffix, AIBoolean* value);
    AIErr (*PutBooleanPreference)(const char* prefix, const char* suffix, AIBoolean value);
    AIErr (*GetIntegerPreference)(const char* prefix, const char* suffix, int32_t* value);
    AIErr (*PutIntegerPreference)(const char* prefix, const char* suffix, int32_t value);
    AIErr (*GetRealPreference)(const char* prefix, const char* suffix, double* value);
    AIErr (*PutRealPreference)(const char* prefix, const char* suffix, double value);
    AIErr (*GetPointPreference)(const char* prefix, const char* suffix, AIPoint* value);
    AIErr (*PutPointPreference)(const char* prefix, const char* suffix, const AIPoint* value);
    AIErr (*GetRectPreference)(const char* prefix, const char* suffix, AIRect* value);
    AIErr (*PutRectPreference)(const char* prefix, const char* suffix, const AIRect* value);
    // Copies the text with its terminating zero into buffer when it fits in bufferSize bytes
    // (else kOutOfRangeErr); a null buffer only tells whether the preference exists as a plain
    // string.
    AIErr (*GetStringPreference)(const char* prefix, const char* suffix, char* buffer,
                                 size_t bufferSize);
    AIErr (*PutStringPreference)(const char* prefix, const char* suffix, const char* value);
    AIErr (*GetUnicodeStringPreference)(const char* prefix, const char* suffix,
                                        ai::UnicodeString& value);
    AIErr (*PutUnicodeStringPreference)(const char* prefix, const char* suffix,
                                        const ai::UnicodeString& value);
    AIErr (*RemovePreference)(const char* prefix, const char* suffix);
} AIPreferenceSuite;
