// The public enumerations of text attributes, shared by features, inspectors and stories. Values
// go in steps of ten (the justification in groups from 100) and never equal the engine's codes;
// the converters of core/bridge/Converters.h turn one into the other.
#pragma once

#include <cstdint>

namespace orv
{
namespace core
{

enum AutoKernType : int32_t
{
    NoAutoKern = 10,
    MetricKern = 20,
    OpticalKern = 30,
    MetricRomanOnlyKern = 40
};

enum FontCapsType : int32_t
{
    NormalCaps = 10,
    SmallCaps = 20,
    AllCaps = 30,
    AllSmallCaps = 40
};

enum FontBaseline : int32_t
{
    NormalBaseline = 10,
    SuperscriptBaseline = 20,
    SubscriptBaseline = 30
};

enum FontOpenTypePosition : int32_t
{
    NormalOpenTypePosition = 10,
    SuperscriptOpenTypePosition = 20,
    SubscriptOpenTypePosition = 30,
    NumeratorOpenTypePosition = 40,
    DenominatorOpenTypePosition = 50
};

enum StrikethroughPosition : int32_t
{
    NoStrikethrough = 10,
    XHeightStrikethrough = 20,
    EmBoxStrikethrough = 30
};

enum UnderlinePosition : int32_t
{
    NoUnderline = 10,
    UnderlineRightInVertical = 20,
    UnderlineLeftInVertical = 30
};

enum FigureStyle : int32_t
{
    DefaultFigures = 10,
    TabularLiningFigures = 20,
    ProportionalOldStyleFigures = 30,
    ProportionalLiningFigures = 40,
    TabularOldStyleFigures = 50
};

// Aligned to one side or centred (100 to 120), justified with the last line aligned (200 to
// 220), or every line justified (300).
enum ParagraphJustification : int32_t
{
    JustifyLeft = 100,
    JustifyRight = 110,
    JustifyCenter = 120,
    JustifyFullLastLeft = 200,
    JustifyFullLastRight = 210,
    JustifyFullLastCenter = 220,
    JustifyFullAll = 300
};

enum LeadingType : int32_t
{
    RomanLeading = 10,
    JapaneseLeading = 20
};

enum ComposerEngine : int32_t
{
    LatinCJKComposer = 10,
    OtherComposer = 20
};

// How text changes case.
enum CaseChangeType : int32_t
{
    UpperCase = 10,
    LowerCase = 20,
    TitleCase = 30,
    SentenceCase = 40
};

} // namespace core
} // namespace orv
