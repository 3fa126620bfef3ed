// "AI Path Suite": the segment points of path art (AIPathSegment, artwork coordinates with the
// vertical axis up), whether the path is closed or a guide, the selection of its points, and
// its length and area. Every call on art that is not a path is kBadParameterErr.
#pragma once

#include "platform/sdk/AIArtTypes.h"
#include "platform/sdk/AIGeometryTypes.h"

#include <cstdint>

constexpr const char* const kAIPathSuite = "AI Path Suite";
constexpr int32_t kAIPathSuiteVersion = 1012;

// How much of a segment point is selected.
typedef int16_t AIPathSegementSelectionState;
enum : AIPathSegementSelectionState
{
    kSegmentNotSelected = 0,
    kSegmentPointSelected = 1, // the anchor, with both handles
    kSegmentInSelected = 2,
    kSegmentOutSelected = 3,
    kSegmentInAndOutSelected = 4
};

typedef struct AIPathSuite
{
    AIErr (*GetPathSegmentCount)(AIArtHandle path, int16_t* count);
    // Fewer points drop the last ones; more add copies of the last point (points at the
    // origin on an empty path). A negative count is kBadParameterErr.
    AIErr (*SetPathSegmentCount)(AIArtHandle path, int16_t count);
    // count points from segNumber; the range must lie within the points (else
    // kBadParameterErr, nothing read or written).
    AIErr (*GetPathSegments)(AIArtHandle path, int16_t segNumber, int16_t count,
                             AIPathSegment* segments);
    AIErr (*SetPathSegments)(AIArtHandle path, int16_t segNumber, int16_t count,
                             const AIPathSegment* segments);
    // The new points become points segNumber to segNumber + count - 1 (0 to the point count;
    // the count appends). New points are not selected.
    AIErr (*InsertPathSegments)(AIArtHandle path, int16_t segNumber, int16_t count,
                                const AIPathSegment* segments);
    AIErr (*DeletePathSegments)(AIArtHandle path, int16_t segNumber, int16_t count);
    AIErr (*GetPathClosed)(AIArtHandle path, AIBoolean* closed);
    AIErr (*SetPathClosed)(AIArtHandle path, AIBoolean closed);
    AIErr (*GetPathGuide)(AIArtHandle path, AIBoolean* guide);
    AIErr (*SetPathGuide)(AIArtHandle path, AIBoolean guide);
    AIErr (*GetPathSegmentSelected)(AIArtHandle path, int16_t segNumber,
                                    AIPathSegementSelectionState* selected);
    // A code outside 0 to 4 is kBadParameterErr.
    AIErr (*SetPathSegmentSelected)(AIArtHandle path, int16_t segNumber,
                                    AIPathSegementSelectionState selected);
    // Whether every point has code 1 (false for a path without points).
    AIErr (*GetPathAllSegmentsSelected)(AIArtHandle path, AIBoolean* selected);
    // The points in the other order, each with its handles swapped, with their selections.
    AIErr (*ReversePathSegments)(AIArtHandle path);
    // The signed area (counter-clockwise positive, in the host's axes); an open path is
    // measured as if closed by a straight segment.
    AIErr (*GetPathArea)(AIArtHandle path, AIReal* area);
    // The length of its segments (the closing segment of a closed path included), each
    // flattened to the flatness.
    AIErr (*GetPathLength)(AIArtHandle path, AIReal* length, AIReal flatness);
    AIErr (*PathHasLength)(AIArtHandle path, AIBoolean* hasLength);
} AIPathSuite;
