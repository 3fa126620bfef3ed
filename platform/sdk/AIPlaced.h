// "AI Placed Suite": art that places an outside file. A place request makes new placed art
// or gives existing art another file; the placement matrix and bounds say where the file's
// contents lie; the placement options say how the contents fit the bounds.
#pragma once

#include "platform/sdk/AIArtTypes.h"
#include "platform/sdk/AIFilePath.h"
#include "platform/sdk/AIGeometryTypes.h"

constexpr const char* const kAIPlacedSuite = "AI Placed Suite";
constexpr int32_t kAIPlacedSuiteVersion = 1009;

// What a place request does: 0 and 1 place the file as new art; 2 to 6 are the host's other
// request kinds, which replace the file of the request's art (see the host's rules).
typedef int32_t AIPlaceRequestMode;

// How the file's contents fit the placed bounds: 0 as they are, 1 to fit, 2 to fill, 3 to fit
// proportionally, 4 to fill proportionally.
typedef int32_t AIPlaceMethod;

// Where the contents sit in the bounds: 0 to 8 down the left column (top, middle, bottom), then
// the middle column, then the right one.
typedef int32_t AIPlaceAlignment;

typedef struct
{
    AIPlaceRequestMode mode;
    // The art the request works on (null for none); the host sets newArt.
    AIArtHandle prepArt;
    AIArtHandle newArt;
    // Null for no file.
    const ai::FilePath* file;
    int32_t options;
    int16_t link;
    int16_t reserved;
} AIPlaceRequestData;

typedef struct AIPlacedSuite
{
    AIErr (*GetPlacedFilePath)(AIArtHandle placed, ai::FilePath& file);
    AIErr (*SetPlacedFilePath)(AIArtHandle placed, const ai::FilePath& file);
    AIErr (*GetPlacedMatrix)(AIArtHandle placed, AIRealMatrix* matrix);
    AIErr (*SetPlacedMatrix)(AIArtHandle placed, const AIRealMatrix* matrix);
    AIErr (*GetPlacedBoundingBox)(AIArtHandle placed, AIRealRect* bounds);
    AIErr (*SetPlacedBoundingBox)(AIArtHandle placed, const AIRealRect* bounds);
    AIErr (*ExecPlaceRequest)(AIPlaceRequestData* request);
    // 0 a linked file, 1 an embedded one.
    AIErr (*GetPlacedType)(AIArtHandle placed, int16_t* type);
    AIErr (*GetPlaceOptions)(AIArtHandle placed, AIPlaceMethod* method, AIPlaceAlignment* alignment,
                             AIBoolean* clip);
    AIErr (*SetPlaceOptions)(AIArtHandle placed, AIPlaceMethod method, AIPlaceAlignment alignment,
                             AIBoolean clip);
} AIPlacedSuite;
