// "AI Raster Suite": art that holds an image. Its record gives the image's flags, size (as
// bounds from the origin), bytes per row, colour space and bits per pixel; the file, matrix
// and bounds work as those of placed art.
#pragma once

#include "platform/sdk/AIArtTypes.h"
#include "platform/sdk/AIFilePath.h"
#include "platform/sdk/AIGeometryTypes.h"

constexpr const char* const kAIRasterSuite = "AI Raster Suite";
constexpr int32_t kAIRasterSuiteVersion = 1010;

// Image colour spaces: 0 to 6, with 0x10 set for an image that has an alpha channel; 255 for
// none.
typedef int16_t AIRasterColorSpace;
constexpr AIRasterColorSpace kAIRasterNoColorSpace = 255;

typedef struct
{
    int16_t flags;
    AIRect bounds;
    int32_t byteWidth;
    AIRasterColorSpace colorSpace;
    int16_t bitsPerPixel;
    // -1: the same as colorSpace.
    AIRasterColorSpace originalColorSpace;
} AIRasterRecord;

typedef struct AIRasterSuite
{
    AIErr (*GetRasterInfo)(AIArtHandle raster, AIRasterRecord* info);
    AIErr (*SetRasterInfo)(AIArtHandle raster, const AIRasterRecord* info);
    AIErr (*GetRasterFilePath)(AIArtHandle raster, ai::FilePath& file);
    AIErr (*SetRasterFilePath)(AIArtHandle raster, const ai::FilePath& file);
    AIErr (*GetRasterMatrix)(AIArtHandle raster, AIRealMatrix* matrix);
    AIErr (*SetRasterMatrix)(AIArtHandle raster, const AIRealMatrix* matrix);
    AIErr (*GetRasterBoundingBox)(AIArtHandle raster, AIRealRect* bounds);
    AIErr (*SetRasterBoundingBox)(AIArtHandle raster, const AIRealRect* bounds);
    AIErr (*GetOverprint)(AIArtHandle raster, AIBoolean* overprint);
    AIErr (*SetOverprint)(AIArtHandle raster, AIBoolean overprint);
    // Whether a one-channel image is colourised, and whether additively.
    AIErr (*IsColorized)(AIArtHandle raster, AIBoolean* colorized, AIBoolean* additive);
    AIErr (*ClearColorization)(AIArtHandle raster);
} AIRasterSuite;
