// The handles and entry kinds shared by the host's dictionary, dictionary-iterator, array and
// entry suites.
//
// Dictionaries, arrays and entries are reference-counted host objects: whoever is handed a
// reference owns it and gives it back with the suite's Release. An object goes when its last
// reference is given back; its handle is then dead for good (the host never hands the same
// handle out again while it lives) and every call with it is refused. Dictionary keys are
// interned by the host and live as long as the host.
#pragma once

#include "platform/sdk/AITypes.h"

typedef struct _t_AIDictionaryOpaque* AIDictionaryRef;
typedef struct _t_AIDictionaryIteratorOpaque* AIDictionaryIterator;
typedef const struct _t_AIDictKeyOpaque* AIDictKey;
typedef struct _t_AIArrayOpaque* AIArrayRef;
typedef struct _t_AIEntryOpaque* AIEntryRef;

// The kind of a stored value. Kinds this host makes no values of through its suites (binary
// data, unique identifiers and their references, references to other host objects) can only
// be created by the host itself; the framework classifies them by number.
typedef int32_t AIEntryType;
enum : AIEntryType
{
    kAIUnknownEntryType = 0,
    kAIIntegerEntryType = 1, // 32-bit signed
    kAIBooleanEntryType = 2,
    kAIRealEntryType = 3,   // AIReal (double)
    kAIStringEntryType = 4, // 8-bit text, copied as it is
    kAIDictionaryEntryType = 5,
    kAIArrayEntryType = 6,
    kAIBinaryEntryType = 7,
    kAIRealMatrixEntryType = 9,       // an AIRealMatrix (see "AI Entry Suite" 46, 47)
    kAIPatternRefEntryType = 10,      // a pattern (see "AI Entry Suite" 22, 23)
    kAIBrushPatternRefEntryType = 14, // a brush pattern (24, 25)
    kAIFillStyleEntryType = 15,       // an AIFillStyle (48, 49)
    kAIStrokeStyleEntryType = 16,     // an AIStrokeStyle (50, 51)
    kAIUIDEntryType = 17,
    kAIUIDReferenceEntryType = 18,
    kAIObjectReferenceEntryType = 21,
    kAISymbolPatternRefEntryType = 23, // a symbol (44, 45)
    kAIUnicodeStringEntryType = 26
};
