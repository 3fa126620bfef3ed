// The host's text-engine suites, each as (short name, version): the suite "ATE <short name>
// Suite" at that version, whose table is the struct ATE::<short name>Suite (ATESuites.h) and
// whose plug-in pointer is __orvplugin_s<short name>. The order is the order in which the
// framework acquires them.
#pragma once

// Each X(short name, version) names a suite and the version it is acquired at. For example,
// X(CharFeatures, 102) stands for "ATE CharFeatures Suite" at version 102, with the table struct
// ATE::CharFeaturesSuite and the plug-in pointer __orvplugin_sCharFeatures. Most entries are at
// version 1; CharFeatures and CharInspector are at 102, TextLine at 2, and DocumentTextResources,
// Find, ParaFeatures, ParaInspector, Spell and TextFrame at 101. Moving an entry changes when the
// framework acquires that suite. The short name must match its struct in ATESuites.h exactly,
// because the suite name, the struct and the pointer are all pasted from it. Every short name used
// by ATE_VALUE_ARRAYS, ATE_OBJECT_ARRAYS and ATE_UNUSED_SUITES appears here.
#define ATE_SUITE_LIST(X)                                                                          \
    X(ApplicationPaint, 1)                                                                         \
    X(ApplicationTextResources, 1)                                                                 \
    X(ArrayApplicationPaintRef, 1)                                                                 \
    X(ArrayArrayReal, 1)                                                                           \
    X(ArrayAutoKernType, 1)                                                                        \
    X(ArrayBaselineDirection, 1)                                                                   \
    X(ArrayBool, 1)                                                                                \
    X(ArrayBurasagariType, 1)                                                                      \
    X(ArrayComposerEngine, 1)                                                                      \
    X(ArrayDiacVPos, 1)                                                                            \
    X(ArrayDigitSet, 1)                                                                            \
    X(ArrayDirOverride, 1)                                                                         \
    X(ArrayFigureStyle, 1)                                                                         \
    X(ArrayFontBaselineOption, 1)                                                                  \
    X(ArrayFontCapsOption, 1)                                                                      \
    X(ArrayFontOpenTypePositionOption, 1)                                                          \
    X(ArrayFontRef, 1)                                                                             \
    X(ArrayGlyphID, 1)                                                                             \
    X(ArrayInteger, 1)                                                                             \
    X(ArrayJustificationMethod, 1)                                                                 \
    X(ArrayKashidas, 1)                                                                            \
    X(ArrayKashidaWidth, 1)                                                                        \
    X(ArrayKinsokuRef, 1)                                                                          \
    X(ArrayLanguage, 1)                                                                            \
    X(ArrayLeadingType, 1)                                                                         \
    X(ArrayLine, 1)                                                                                \
    X(ArrayLineCapType, 1)                                                                         \
    X(ArrayLineJoinType, 1)                                                                        \
    X(ArrayMojiKumiRef, 1)                                                                         \
    X(ArrayMojiKumiSetRef, 1)                                                                      \
    X(ArrayParagraphDirection, 1)                                                                  \
    X(ArrayParagraphJustification, 1)                                                              \
    X(ArrayPreferredKinsokuOrder, 1)                                                               \
    X(ArrayReal, 1)                                                                                \
    X(ArrayRealMatrix, 1)                                                                          \
    X(ArrayRealPoint, 1)                                                                           \
    X(ArrayStrikethroughPosition, 1)                                                               \
    X(ArrayStyleRunAlignment, 1)                                                                   \
    X(ArrayTabStopsRef, 1)                                                                         \
    X(ArrayUnderlinePosition, 1)                                                                   \
    X(ArrayWariChuJustification, 1)                                                                \
    X(CharFeatures, 102)                                                                           \
    X(CharInspector, 102)                                                                          \
    X(CharStyle, 1)                                                                                \
    X(CharStyles, 1)                                                                               \
    X(CharStylesIterator, 1)                                                                       \
    X(CompFont, 1)                                                                                 \
    X(CompFontClass, 1)                                                                            \
    X(CompFontClassSet, 1)                                                                         \
    X(CompFontComponent, 1)                                                                        \
    X(CompFontSet, 1)                                                                              \
    X(DocumentTextResources, 101)                                                                  \
    X(Find, 101)                                                                                   \
    X(Font, 1)                                                                                     \
    X(Glyph, 1)                                                                                    \
    X(GlyphRun, 1)                                                                                 \
    X(GlyphRunsIterator, 1)                                                                        \
    X(Glyphs, 1)                                                                                   \
    X(GlyphsIterator, 1)                                                                           \
    X(Kinsoku, 1)                                                                                  \
    X(KinsokuSet, 1)                                                                               \
    X(MojiKumi, 1)                                                                                 \
    X(MojiKumiSet, 1)                                                                              \
    X(ParaFeatures, 101)                                                                           \
    X(ParaInspector, 101)                                                                          \
    X(ParaStyle, 1)                                                                                \
    X(ParaStyles, 1)                                                                               \
    X(ParaStylesIterator, 1)                                                                       \
    X(Paragraph, 1)                                                                                \
    X(ParagraphsIterator, 1)                                                                       \
    X(Spell, 101)                                                                                  \
    X(Stories, 1)                                                                                  \
    X(Story, 1)                                                                                    \
    X(TabStop, 1)                                                                                  \
    X(TabStops, 1)                                                                                 \
    X(TabStopsIterator, 1)                                                                         \
    X(TextFrame, 101)                                                                              \
    X(TextFramesIterator, 1)                                                                       \
    X(TextLine, 2)                                                                                 \
    X(TextLinesIterator, 1)                                                                        \
    X(TextRange, 1)                                                                                \
    X(TextRanges, 1)                                                                               \
    X(TextRangesIterator, 1)                                                                       \
    X(TextResources, 1)                                                                            \
    X(TextRunsIterator, 1)                                                                         \
    X(VersionInfo, 1)                                                                              \
    X(WordsIterator, 1)

// The arrays of values, as (suite short name, item type), and of engine objects, as (suite
// short name, item reference type).
#define ATE_VALUE_ARRAYS(A)                                                                        \
    A(ArrayReal, double)                                                                           \
    A(ArrayBool, bool)                                                                             \
    A(ArrayInteger, int32_t)                                                                       \
    A(ArrayGlyphID, int32_t)                                                                       \
    A(ArrayLine, FloatLine)                                                                        \
    A(ArrayRealPoint, RealPoint)                                                                   \
    A(ArrayFontCapsOption, FontCapsOption)                                                         \
    A(ArrayFontBaselineOption, FontBaselineOption)                                                 \
    A(ArrayFontOpenTypePositionOption, FontOpenTypePositionOption)                                 \
    A(ArrayStrikethroughPosition, StrikethroughPosition)                                           \
    A(ArrayUnderlinePosition, UnderlinePosition)                                                   \
    A(ArrayFigureStyle, FigureStyle)                                                               \
    A(ArrayLineCapType, LineCapType)                                                               \
    A(ArrayLineJoinType, LineJoinType)                                                             \
    A(ArrayParagraphJustification, ParagraphJustification)                                         \
    A(ArrayLeadingType, LeadingType)                                                               \
    A(ArrayComposerEngine, ComposerEngine)

// These arrays hold engine object references, whereas ATE_VALUE_ARRAYS holds plain values; item
// types are unqualified in both lists. The three entries are the inspector array kinds of
// ATE_CHAR_SHARED_OBJECTS. Font uses ArrayFontRef of FontRef, and the fill, stroke and background
// colours use ArrayApplicationPaintRef. LineDashArray uses ArrayArrayReal, whose items are
// ArrayRealRef, so each item is itself a real array, one dash pattern per run. ArrayTabStopsRef,
// the array kind of the feature-only TabStops, is in neither list but is in ATE_UNUSED_SUITES.
#define ATE_OBJECT_ARRAYS(A)                                                                       \
    A(ArrayFontRef, FontRef)                                                                       \
    A(ArrayApplicationPaintRef, ApplicationPaintRef)                                               \
    A(ArrayArrayReal, ArrayRealRef)

// The suites of engine services this system never uses; they only count references.
#define ATE_UNUSED_SUITES(U)                                                                       \
    U(ApplicationTextResources)                                                                    \
    U(ArrayAutoKernType)                                                                           \
    U(ArrayBaselineDirection)                                                                      \
    U(ArrayBurasagariType)                                                                         \
    U(ArrayDiacVPos)                                                                               \
    U(ArrayDigitSet)                                                                               \
    U(ArrayDirOverride)                                                                            \
    U(ArrayJustificationMethod)                                                                    \
    U(ArrayKashidas)                                                                               \
    U(ArrayKashidaWidth)                                                                           \
    U(ArrayKinsokuRef)                                                                             \
    U(ArrayLanguage)                                                                               \
    U(ArrayMojiKumiRef)                                                                            \
    U(ArrayMojiKumiSetRef)                                                                         \
    U(ArrayParagraphDirection)                                                                     \
    U(ArrayPreferredKinsokuOrder)                                                                  \
    U(ArrayRealMatrix)                                                                             \
    U(ArrayStyleRunAlignment)                                                                      \
    U(ArrayTabStopsRef)                                                                            \
    U(ArrayWariChuJustification)                                                                   \
    U(CompFont)                                                                                    \
    U(CompFontClass)                                                                               \
    U(CompFontClassSet)                                                                            \
    U(CompFontComponent)                                                                           \
    U(CompFontSet)                                                                                 \
    U(Find)                                                                                        \
    U(Glyph)                                                                                       \
    U(Glyphs)                                                                                      \
    U(GlyphsIterator)                                                                              \
    U(Kinsoku)                                                                                     \
    U(KinsokuSet)                                                                                  \
    U(MojiKumi)                                                                                    \
    U(MojiKumiSet)                                                                                 \
    U(Spell)                                                                                       \
    U(TextRangesIterator)                                                                          \
    U(TextResources)                                                                               \
    U(VersionInfo)
