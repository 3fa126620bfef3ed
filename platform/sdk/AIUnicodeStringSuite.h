// "AI Unicode String Suite": the host's Unicode strings, on which ai::UnicodeString is built.
// A string is a host object named by an AIUnicodeStringRef; a null reference is the empty
// string. Texts the host hands out (GetUTF16, GetBytes) belong to the string and stay valid
// until it changes or is destroyed.
//
// Ill-formed input (a lone surrogate, a malformed or overlong UTF-8 sequence, a code point
// above U+10FFFF or in the surrogate range) becomes U+FFFD, one per malformed unit sequence.
#pragma once

#include "platform/sdk/AITypes.h"

constexpr const char* const kAIUnicodeStringSuite = "AI Unicode String Suite";
constexpr int32_t kAIUnicodeStringSuiteVersion = 1008;

typedef struct _t_AIUnicodeStringImpl* AIUnicodeStringRef;

// Byte encodings. The platform encoding of this host is UTF-8.
typedef int32_t AICharacterEncoding;
enum : AICharacterEncoding
{
    kAIPlatformCharacterEncoding = 0,
    kAIUTF8CharacterEncoding = 1
};

// A count that means "up to the terminating zero".
constexpr size_t kAIUnicodeStringToTerminator = static_cast<size_t>(-1);

typedef struct AIUnicodeStringSuite
{
    // Each Initialize makes a new string into *string (replacing nothing: the caller destroys
    // what it held before).
    AIErr (*Initialize)(AIUnicodeStringRef* string, const char* bytes, size_t byteCount,
                        AICharacterEncoding encoding);
    AIErr (*InitializeUTF16)(AIUnicodeStringRef* string, const ASUnicode* units, size_t count);
    AIErr (*InitializeRepeated)(AIUnicodeStringRef* string, size_t count, ASUTF32Char codePoint);
    AIErr (*Copy)(AIUnicodeStringRef* string, AIUnicodeStringRef source);
    AIErr (*Destroy)(AIUnicodeStringRef string);
    // The number of code points.
    AIErr (*Length)(AIUnicodeStringRef string, size_t* length);
    AIErr (*CharAt)(AIUnicodeStringRef string, size_t index, ASUTF32Char* codePoint);
    AIErr (*Append)(AIUnicodeStringRef string, AIUnicodeStringRef other);
    AIErr (*GetUTF16)(AIUnicodeStringRef string, const ASUnicode** units, size_t* count);
    AIErr (*GetBytes)(AIUnicodeStringRef string, AICharacterEncoding encoding, const char** bytes,
                      size_t* count);
    // *order is negative, 0 or positive as a sorts before, with or after b by code point.
    AIErr (*Compare)(AIUnicodeStringRef a, AIUnicodeStringRef b, int32_t* order);
} AIUnicodeStringSuite;
