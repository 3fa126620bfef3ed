// Basic types of the host's text engine: its error codes, the opaque references of its objects
// (counted by the engine: whoever holds one gives it back through its suite's Release), the
// codes of its enumerations and its point records. The engine's suites are in ATESuites.h,
// the classes that wrap its references in ATEWrappers.h.
//
// Codes are 32-bit values. The engine keeps whatever code it is given, so an enumeration may
// hold a value outside its named range; readers of codes must expect that.
#pragma once

#include <cstdint>
#include <exception>

namespace ATE
{

typedef int32_t ATEErr;
typedef uint8_t ATEBool8;
// One UTF-16 code unit.
typedef uint16_t ASUnicode;

enum : ATEErr
{
    kNoError = 0,
    // A reference the engine did not hand out or that is gone, or an argument out of its domain.
    kBadParameter = 0x54424144, // 'TBAD'
    kOutOfRange = 0x5452414e,   // 'TRAN'
    // The wrapper's suite was never acquired (the wrapper's own error; the engine never says it).
    kMissingSuite = 0x54535549, // 'TSUI'
    // What an engine function answers when a test told the host to make it fail.
    kInjectedFault = 0x46616c74 // 'Falt'
};

// The error a wrapper throws when the engine answers one: every engine call of a wrapper class
// throws it for a non-zero answer (and for a missing suite); destructors never do.
class Exception : public std::exception
{
public:
    explicit Exception(ATEErr error) : __error(error) {}
    ATEErr error() const { return __error; }
    const char* what() const noexcept override { return "text engine error"; }

private:
    ATEErr __error;
};

// References of the engine's objects. Only the engine reads what they point to.
struct _ApplicationPaint;
struct _ArrayApplicationPaintRef;
struct _ArrayArrayReal;
struct _ArrayBool;
struct _ArrayComposerEngine;
struct _ArrayFigureStyle;
struct _ArrayFontBaselineOption;
struct _ArrayFontCapsOption;
struct _ArrayFontOpenTypePositionOption;
struct _ArrayFontRef;
struct _ArrayGlyphID;
struct _ArrayInteger;
struct _ArrayLeadingType;
struct _ArrayLine;
struct _ArrayLineCapType;
struct _ArrayLineJoinType;
struct _ArrayParagraphJustification;
struct _ArrayReal;
struct _ArrayRealPoint;
struct _ArrayStrikethroughPosition;
struct _ArrayUnderlinePosition;
struct _CharFeatures;
struct _CharInspector;
struct _CharStyle;
struct _CharStyles;
struct _CharStylesIterator;
struct _DocumentTextResources;
struct _Font;
struct _GlyphRun;
struct _GlyphRunsIterator;
struct _ParaFeatures;
struct _ParaInspector;
struct _ParaStyle;
struct _ParaStyles;
struct _ParaStylesIterator;
struct _Paragraph;
struct _ParagraphsIterator;
struct _Stories;
struct _Story;
struct _TabStop;
struct _TabStops;
struct _TabStopsIterator;
struct _TextFrame;
struct _TextFramesIterator;
struct _TextLine;
struct _TextLinesIterator;
struct _TextRange;
struct _TextRanges;
struct _TextRunsIterator;
struct _WordsIterator;
// Objects of engine services this system never uses: their suites exist, nothing makes them.
struct _Unused;

typedef _ApplicationPaint* ApplicationPaintRef;
typedef _ArrayApplicationPaintRef* ArrayApplicationPaintRefRef;
typedef _ArrayArrayReal* ArrayArrayRealRef;
typedef _ArrayBool* ArrayBoolRef;
typedef _ArrayComposerEngine* ArrayComposerEngineRef;
typedef _ArrayFigureStyle* ArrayFigureStyleRef;
typedef _ArrayFontBaselineOption* ArrayFontBaselineOptionRef;
typedef _ArrayFontCapsOption* ArrayFontCapsOptionRef;
typedef _ArrayFontOpenTypePositionOption* ArrayFontOpenTypePositionOptionRef;
typedef _ArrayFontRef* ArrayFontRefRef;
typedef _ArrayGlyphID* ArrayGlyphIDRef;
typedef _ArrayInteger* ArrayIntegerRef;
typedef _ArrayLeadingType* ArrayLeadingTypeRef;
typedef _ArrayLine* ArrayLineRef;
typedef _ArrayLineCapType* ArrayLineCapTypeRef;
typedef _ArrayLineJoinType* ArrayLineJoinTypeRef;
typedef _ArrayParagraphJustification* ArrayParagraphJustificationRef;
typedef _ArrayReal* ArrayRealRef;
typedef _ArrayRealPoint* ArrayRealPointRef;
typedef _ArrayStrikethroughPosition* ArrayStrikethroughPositionRef;
typedef _ArrayUnderlinePosition* ArrayUnderlinePositionRef;
typedef _CharFeatures* CharFeaturesRef;
typedef _CharInspector* CharInspectorRef;
typedef _CharStyle* CharStyleRef;
typedef _CharStyles* CharStylesRef;
typedef _CharStylesIterator* CharStylesIteratorRef;
typedef _DocumentTextResources* DocumentTextResourcesRef;
typedef _Font* FontRef;
typedef _GlyphRun* GlyphRunRef;
typedef _GlyphRunsIterator* GlyphRunsIteratorRef;
typedef _ParaFeatures* ParaFeaturesRef;
typedef _ParaInspector* ParaInspectorRef;
typedef _ParaStyle* ParaStyleRef;
typedef _ParaStyles* ParaStylesRef;
typedef _ParaStylesIterator* ParaStylesIteratorRef;
typedef _Paragraph* ParagraphRef;
typedef _ParagraphsIterator* ParagraphsIteratorRef;
typedef _Stories* StoriesRef;
typedef _Story* StoryRef;
typedef _TabStop* TabStopRef;
typedef _TabStops* TabStopsRef;
typedef _TabStopsIterator* TabStopsIteratorRef;
typedef _TextFrame* TextFrameRef;
typedef _TextFramesIterator* TextFramesIteratorRef;
typedef _TextLine* TextLineRef;
typedef _TextLinesIterator* TextLinesIteratorRef;
typedef _TextRange* TextRangeRef;
typedef _TextRanges* TextRangesRef;
typedef _TextRunsIterator* TextRunsIteratorRef;
typedef _WordsIterator* WordsIteratorRef;
typedef _Unused* UnusedRef;

// The engine's enumerations.
enum AutoKernType : int32_t
{
    kNoAutoKern = 0,
    kMetricKern = 1,
    kOpticalKern = 2,
    kMetricRomanOnlyKern = 3
};

enum FontCapsOption : int32_t
{
    kNormalCaps = 0,
    kSmallCaps = 1,
    kAllCaps = 2,
    kAllSmallCaps = 3
};

enum FontBaselineOption : int32_t
{
    kNormalBaseline = 0,
    kSuperscriptBaseline = 1,
    kSubscriptBaseline = 2
};

enum FontOpenTypePositionOption : int32_t
{
    kNormalOpenTypePosition = 0,
    kSuperscriptOpenTypePosition = 1,
    kSubscriptOpenTypePosition = 2,
    kNumeratorOpenTypePosition = 3,
    kDenominatorOpenTypePosition = 4
};

enum StrikethroughPosition : int32_t
{
    kNoStrikethrough = 0,
    kXHeightStrikethrough = 1,
    kEmBoxStrikethrough = 2
};

enum UnderlinePosition : int32_t
{
    kNoUnderline = 0,
    kUnderlineRightInVertical = 1,
    kUnderlineLeftInVertical = 2
};

enum FigureStyle : int32_t
{
    kDefaultFigures = 0,
    kTabularLiningFigures = 1,
    kProportionalOldStyleFigures = 2,
    kProportionalLiningFigures = 3,
    kTabularOldStyleFigures = 4
};

enum LineCapType : int32_t
{
    kButtLineCap = 0,
    kRoundLineCap = 1,
    kProjectingLineCap = 2
};

enum LineJoinType : int32_t
{
    kMiterLineJoin = 0,
    kRoundLineJoin = 1,
    kBevelLineJoin = 2
};

// The language of text: codes 0 to 62 name languages; the engine keeps any code it is given.
enum Language : int32_t
{
    kFirstLanguage = 0,
    kLastLanguage = 62
};

enum ParagraphJustification : int32_t
{
    kJustifyLeft = 0,
    kJustifyRight = 1,
    kJustifyCenter = 2,
    kJustifyFullLastLeft = 3,
    kJustifyFullLastRight = 4,
    kJustifyFullLastCenter = 5,
    kJustifyFullAll = 6
};

enum LeadingType : int32_t
{
    kRomanLeading = 0,
    kJapaneseLeading = 1
};

enum ComposerEngine : int32_t
{
    kLatinCJKComposer = 0,
    kOtherComposer = 1
};

enum TabType : int32_t
{
    kLeftTabType = 0,
    kCenterTabType = 1,
    kRightTabType = 2,
    kDecimalTabType = 3
};

enum CaseChangeType : int32_t
{
    kUpperCase = 0,
    kLowerCase = 1,
    kTitleCase = 2,
    kSentenceCase = 3
};

// Which end a range collapses onto.
enum CollapseDirection : int32_t
{
    kCollapseEnd = 0,
    kCollapseStart = 1
};

// The way an iterator walks.
enum Direction : int32_t
{
    kForward = 1,
    kBackward = -1
};

enum LineOrientation : int32_t
{
    kHorizontalOrientation = 0,
    kVerticalLeftToRightOrientation = 1,
    kVerticalRightToLeftOrientation = 2
};

// The kind of a text frame: point text, text inside an area, text on a path.
enum TextFrameType : int32_t
{
    kPointTextFrame = 0,
    kAreaTextFrame = 1,
    kPathTextFrame = 2
};

enum GlyphOrientation : int32_t
{
    kHorizontalGlyphs = 0,
    kVerticalGlyphs = 1,
    kRotatedGlyphs = 2,
    kUprightGlyphs = 3
};

// Points of the composition: baselines come in single precision, glyph origins in double.
struct FloatPoint
{
    float h;
    float v;
};

struct RealPoint
{
    double h;
    double v;
};

// A baseline: from its start to its end.
struct FloatLine
{
    FloatPoint start;
    FloatPoint end;
};

// Widens a single-precision point.
inline RealPoint ATEFloatPointToATERealPoint(const FloatPoint& point)
{
    return RealPoint{static_cast<double>(point.h), static_cast<double>(point.v)};
}

} // namespace ATE
