// Basic types of the host application's suites: the error code, booleans, Unicode code
// units, the error codes this host answers, and the opaque handles of the application's
// objects. Only the host reads what a handle points to.
#pragma once

#include "platform/sdk/AIGeometryTypes.h"
#include "platform/sdk/SPTypes.h"

typedef SPErr AIErr;
typedef unsigned char AIBoolean;
// One UTF-16 code unit.
typedef unsigned short ASUnicode;
// One Unicode code point.
typedef uint32_t ASUTF32Char;

enum : AIErr
{
    kNoErr = 0,
    kBadParameterErr = kSPBadParameterError,
    kUnimplementedErr = kSPUnimplementedError,
    kOutOfMemoryErr = kSPOutOfMemoryError,
    // The user cancelled a dialog.
    kCanceledErr = SPFourCharCode('S', 't', 'o', 'p'),
    // The operation needs an open document.
    kNoDocumentErr = SPFourCharCode('D', 'O', 'C', '?'),
    // Nothing of that name, index or handle exists.
    kNotFoundErr = SPFourCharCode('!', 'F', 'n', 'd'),
    // A name that must be unique is taken.
    kNameInUseErr = SPFourCharCode('N', 'u', 's', 'e'),
    // A value exists but is of another kind than asked for.
    kWrongTypeErr = SPFourCharCode('T', 'y', 'p', 'e'),
    // An index or value outside the allowed range.
    kOutOfRangeErr = SPFourCharCode('R', 'n', 'g', 'e'),
    // What a function answers when a test told the host to make it fail.
    kInjectedFaultErr = SPFourCharCode('F', 'a', 'l', 't'),
    // A document file that cannot be read or is not a document; one that cannot be written.
    kCantOpenDocumentErr = SPFourCharCode('D', 'O', 'C', 'r'),
    kCantWriteDocumentErr = SPFourCharCode('D', 'O', 'C', 'w')
};

typedef struct _t_AIDocument* AIDocumentHandle;
typedef struct _t_AIDocumentViewOpaque* AIDocumentViewHandle;
typedef struct _t_AILayerOpaque* AILayerHandle;
typedef struct _t_AIArtOpaque* AIArtHandle;
typedef struct _t_AIMenuItemOpaque* AIMenuItemHandle;
typedef struct _t_AIMenuGroupOpaque* AIMenuGroup;
typedef struct _t_AINotifierOpaque* AINotifierHandle;
typedef struct _t_AITimerOpaque* AITimerHandle;
typedef struct _t_AIAnnotatorOpaque* AIAnnotatorHandle;
typedef struct _t_AIAnnotatorDrawer AIAnnotatorDrawer;
typedef struct _t_AIAppContextOpaque* AIAppContextHandle;
typedef struct _t_AIPluginGroupOpaque* AIPluginGroupHandle;
typedef struct _t_AIToolOpaque* AIToolHandle;
typedef struct _t_AIFileFormatOpaque* AIFileFormatHandle;
typedef struct _t_AILiveEffectOpaque* AILiveEffectHandle;
typedef struct _t_AIPatternOpaque* AIPatternHandle;
typedef struct _t_AIArtboardRangeOpaque* AIArtboardRangeHandle;
typedef struct _t_AIDataFilter AIDataFilter;
typedef struct __AIFontKey* AIFontKey;
typedef struct _t_AITypefaceKey* AITypefaceKey;

// A suite slot this host leaves empty (a null pointer); it keeps the positions of the
// functions after it.
typedef void (*AIReservedProc)(void);
