// The attributes of character and paragraph features, as lists that the suite tables, the
// wrapper classes and the host's engine are written from, so that every attribute has the
// same name, value type and inspector array everywhere.
//
// A value attribute is V(stem, value type, inspector array kind), its type qualified where it
// is one of the engine's (a stem may have the name of its type); an object attribute (whose
// value is an engine object) is O(stem, reference type, wrapper class, inspector array kind).
// The engine's functions are Get<stem>, Set<stem> and Clear<stem> on features, Get<stem> on
// inspectors.
#pragma once

// Character attributes that features and the character inspector both have.
#define ATE_CHAR_SHARED_OBJECTS(O)                                                                 \
    O(Font, FontRef, IFont, ArrayFontRef)                                                          \
    O(FillColor, ApplicationPaintRef, IApplicationPaint, ArrayApplicationPaintRef)                 \
    O(StrokeColor, ApplicationPaintRef, IApplicationPaint, ArrayApplicationPaintRef)               \
    O(FillBackgroundColor, ApplicationPaintRef, IApplicationPaint, ArrayApplicationPaintRef)       \
    O(LineDashArray, ArrayRealRef, IArrayReal, ArrayArrayReal)

// Each V(stem, value type, inspector array kind) entry is one character attribute of both the
// features and the character inspector, so a single entry yields Get, Set and Clear<stem> on
// features and Get<stem> on the inspector. For example, V(FontSize, double, ArrayReal) gives
// SetFontSize(double) on features and an inspector GetFontSize answering an ArrayReal, which
// ATE_VALUE_ARRAYS lists with double items. The stem need not match its type: LineCap takes
// ATE::LineCapType. The array kind follows the value type (double to ArrayReal, bool to ArrayBool,
// int32_t to ArrayInteger, an engine enum to Array<enum>). Every line but the last ends in a
// backslash.
#define ATE_CHAR_SHARED_VALUES(V)                                                                  \
    V(FontSize, double, ArrayReal)                                                                 \
    V(HorizontalScale, double, ArrayReal)                                                          \
    V(VerticalScale, double, ArrayReal)                                                            \
    V(AutoLeading, bool, ArrayBool)                                                                \
    V(Leading, double, ArrayReal)                                                                  \
    V(Tracking, int32_t, ArrayInteger)                                                             \
    V(BaselineShift, double, ArrayReal)                                                            \
    V(CharacterRotation, double, ArrayReal)                                                        \
    V(FontCapsOption, ATE::FontCapsOption, ArrayFontCapsOption)                                    \
    V(FontBaselineOption, ATE::FontBaselineOption, ArrayFontBaselineOption)                        \
    V(FontOpenTypePositionOption, ATE::FontOpenTypePositionOption,                                 \
      ArrayFontOpenTypePositionOption)                                                             \
    V(StrikethroughPosition, ATE::StrikethroughPosition, ArrayStrikethroughPosition)               \
    V(UnderlinePosition, ATE::UnderlinePosition, ArrayUnderlinePosition)                           \
    V(UnderlineOffset, double, ArrayReal)                                                          \
    V(Ligature, bool, ArrayBool)                                                                   \
    V(DiscretionaryLigatures, bool, ArrayBool)                                                     \
    V(ContextualLigatures, bool, ArrayBool)                                                        \
    V(AlternateLigatures, bool, ArrayBool)                                                         \
    V(OldStyle, bool, ArrayBool)                                                                   \
    V(Fractions, bool, ArrayBool)                                                                  \
    V(Ordinals, bool, ArrayBool)                                                                   \
    V(Swash, bool, ArrayBool)                                                                      \
    V(Titling, bool, ArrayBool)                                                                    \
    V(ConnectionForms, bool, ArrayBool)                                                            \
    V(StylisticAlternates, bool, ArrayBool)                                                        \
    V(StylisticSets, int32_t, ArrayInteger)                                                        \
    V(Ornaments, bool, ArrayBool)                                                                  \
    V(FigureStyle, ATE::FigureStyle, ArrayFigureStyle)                                             \
    V(NoBreak, bool, ArrayBool)                                                                    \
    V(Fill, bool, ArrayBool)                                                                       \
    V(FillVisible, bool, ArrayBool)                                                                \
    V(Stroke, bool, ArrayBool)                                                                     \
    V(StrokeVisible, bool, ArrayBool)                                                              \
    V(FillFirst, bool, ArrayBool)                                                                  \
    V(FillOverPrint, bool, ArrayBool)                                                              \
    V(StrokeOverPrint, bool, ArrayBool)                                                            \
    V(FillBackground, bool, ArrayBool)                                                             \
    V(LineCap, ATE::LineCapType, ArrayLineCapType)                                                 \
    V(LineJoin, ATE::LineJoinType, ArrayLineJoinType)                                              \
    V(LineWidth, double, ArrayReal)                                                                \
    V(MiterLimit, double, ArrayReal)                                                               \
    V(LineDashOffset, double, ArrayReal)

// Character attributes of features only, and of the inspector only.
#define ATE_CHAR_FEATURE_ONLY_VALUES(V)                                                            \
    V(AutoKernType, ATE::AutoKernType, ArrayAutoKernType)                                          \
    V(Language, ATE::Language, ArrayLanguage)

// Entries here expand only on the inspector side. SyntheticBold and SyntheticItalic get an
// inspector Get<stem> answering an ArrayBool, and features get no Get, Set or Clear for them.
// Moving an entry between this list, ATE_CHAR_FEATURE_ONLY_VALUES and ATE_CHAR_SHARED_VALUES
// therefore adds or removes functions in the expanded tables and wrappers. A new entry needs an
// array kind that ATE_SUITE_LIST names as a suite, as ArrayBool is.
#define ATE_CHAR_INSPECTOR_ONLY_VALUES(V)                                                          \
    V(SyntheticBold, bool, ArrayBool)                                                              \
    V(SyntheticItalic, bool, ArrayBool)

// Paragraph attributes that features and the paragraph inspector both have.
#define ATE_PARA_SHARED_VALUES(V)                                                                  \
    V(Justification, ATE::ParagraphJustification, ArrayParagraphJustification)                     \
    V(FirstLineIndent, double, ArrayReal)                                                          \
    V(StartIndent, double, ArrayReal)                                                              \
    V(EndIndent, double, ArrayReal)                                                                \
    V(SpaceBefore, double, ArrayReal)                                                              \
    V(SpaceAfter, double, ArrayReal)                                                               \
    V(AutoHyphenate, bool, ArrayBool)                                                              \
    V(HyphenatedWordSize, int32_t, ArrayInteger)                                                   \
    V(PreHyphenSize, int32_t, ArrayInteger)                                                        \
    V(PostHyphenSize, int32_t, ArrayInteger)                                                       \
    V(ConsecutiveHyphenLimit, int32_t, ArrayInteger)                                               \
    V(HyphenationZone, double, ArrayReal)                                                          \
    V(HyphenateCapitalized, bool, ArrayBool)                                                       \
    V(HyphenationPreference, double, ArrayReal)                                                    \
    V(DesiredWordSpacing, double, ArrayReal)                                                       \
    V(MinWordSpacing, double, ArrayReal)                                                           \
    V(MaxWordSpacing, double, ArrayReal)                                                           \
    V(DesiredLetterSpacing, double, ArrayReal)                                                     \
    V(MinLetterSpacing, double, ArrayReal)                                                         \
    V(MaxLetterSpacing, double, ArrayReal)                                                         \
    V(DesiredGlyphScaling, double, ArrayReal)                                                      \
    V(MinGlyphScaling, double, ArrayReal)                                                          \
    V(MaxGlyphScaling, double, ArrayReal)                                                          \
    V(SingleWordJustification, ATE::ParagraphJustification, ArrayParagraphJustification)           \
    V(AutoLeadingPercentage, double, ArrayReal)                                                    \
    V(LeadingType, ATE::LeadingType, ArrayLeadingType)                                             \
    V(DefaultTabWidth, double, ArrayReal)                                                          \
    V(EveryLineComposer, bool, ArrayBool)                                                          \
    V(ComposerEngine, ATE::ComposerEngine, ArrayComposerEngine)

// Paragraph attributes of features only.
#define ATE_PARA_FEATURE_ONLY_OBJECTS(O)                                                           \
    O(TabStops, TabStopsRef, ITabStops, ArrayTabStopsRef)                                          \
    O(DefaultCharFeatures, CharFeaturesRef, ICharFeatures, ArrayUnused)

// The clearers of paragraph features: one per attribute, but one for each spacing group (the
// desired, minimum and maximum together) and none for the default tab width.
#define ATE_PARA_CLEARERS(C)                                                                       \
    C(Justification)                                                                               \
    C(FirstLineIndent)                                                                             \
    C(StartIndent)                                                                                 \
    C(EndIndent)                                                                                   \
    C(SpaceBefore)                                                                                 \
    C(SpaceAfter)                                                                                  \
    C(AutoHyphenate)                                                                               \
    C(HyphenatedWordSize)                                                                          \
    C(PreHyphenSize)                                                                               \
    C(PostHyphenSize)                                                                              \
    C(ConsecutiveHyphenLimit)                                                                      \
    C(HyphenationZone)                                                                             \
    C(HyphenateCapitalized)                                                                        \
    C(HyphenationPreference)                                                                       \
    C(WordSpacing)                                                                                 \
    C(LetterSpacing)                                                                               \
    C(GlyphScaling)                                                                                \
    C(SingleWordJustification)                                                                     \
    C(AutoLeadingPercentage)                                                                       \
    C(LeadingType)                                                                                 \
    C(TabStops)                                                                                    \
    C(EveryLineComposer)                                                                           \
    C(DefaultCharFeatures)                                                                         \
    C(ComposerEngine)
