/*
 * Fills a SuiteRegistry with the host's function tables, one add per name and version pair, each
 * with add's default internal version of 1. The order of these calls is the registry's
 * registration order, which is the order that CountSuites, GetNthSuite and NextSuite of the Suites
 * suite report. The Document and Grid tables are each added under two versions, giving two entries
 * that share one table. The text engine's tables come last, one for each element of
 * ATE_SUITE_LIST. Because a second add for a key replaces the first, running this twice on one
 * registry still leaves one table per key.
 */
#include "platform/host/SuiteTables.h"

#include "platform/host/SuiteRegistry.h"

namespace orv
{
namespace host
{

// Only the tables' addresses are stored. They are namespace-scope constants, so each address stays
// valid for the life of the program.
void registerSuites(SuiteRegistry& registry)
{
    // The basic suite goes in first, so it is entry 0 when the registry starts out empty.
    registry.add(kSPBasicSuite, kSPBasicSuiteVersion, &gBasicSuite);
    registry.add(kSPAccessSuite, kSPAccessSuiteVersion, &gAccessSuite);
    registry.add(kSPPluginsSuite, kSPPluginsSuiteVersion, &gPluginsSuite);
    registry.add(kSPInterfaceSuite, kSPInterfaceSuiteVersion, &gInterfaceSuite);
    registry.add(kSPBlocksSuite, kSPBlocksSuiteVersion, &gBlocksSuite);
    // The Suites suite registers its own table, so it also appears in the list it walks.
    registry.add(kSPSuitesSuite, kSPSuitesSuiteVersion, &gSuitesSuite);
    registry.add(kAIPluginSuite, kAIPluginSuiteVersion, &gPluginSuite);
    registry.add(kAIPluginGroupSuite, kAIPluginGroupSuiteVersion, &gPluginGroupSuite);
    registry.add(kAIPreferenceSuite, kAIPreferenceSuiteVersion, &gPreferenceSuite);
    registry.add(kAIRuntimeSuite, kAIRuntimeSuiteVersion, &gRuntimeSuite);
    registry.add(kAIContextSuite, kAIContextSuiteVersion, &gContextSuite);
    registry.add(kAIDocumentSuite, kAIDocumentSuiteVersion, &gDocumentSuite);
    // The same table goes in under a second version. A plug-in asking for either version gets the
    // same functions, while acquisitions and releases are counted apart, because the counts are
    // kept per (name, version) pair.
    registry.add(kAIDocumentSuite, kAIDocumentSuiteVersion1019, &gDocumentSuite);
    registry.add(kAIDocumentListSuite, kAIDocumentListSuiteVersion, &gDocumentListSuite);
    registry.add(kAIDocumentViewSuite, kAIDocumentViewSuiteVersion, &gDocumentViewSuite);
    registry.add(kAIArtboardSuite, kAIArtboardSuiteVersion, &gArtboardSuite);
    registry.add(kAIFoldersSuite, kAIFoldersSuiteVersion, &gFoldersSuite);
    registry.add(kAIFontSuite, kAIFontSuiteVersion, &gFontSuite);
    registry.add(kAIURLSuite, kAIURLSuiteVersion, &gURLSuite);
    registry.add(kAIToolboxSuite, kAIToolboxSuiteVersion, &gToolboxSuite);
    registry.add(kAIToolSuite, kAIToolSuiteVersion, &gToolSuite);
    registry.add(kAIUserInterfaceThemeSuite, kAIUserInterfaceThemeSuiteVersion, &gThemeSuite);
    registry.add(kAIUnicodeStringSuite, kAIUnicodeStringSuiteVersion, &gUnicodeStringSuite);
    registry.add(kAIFilePathSuite, kAIFilePathSuiteVersion, &gFilePathSuite);
    registry.add(kAIUndoSuite, kAIUndoSuiteVersion, &gUndoSuite);
    registry.add(kAIUserSuite, kAIUserSuiteVersion, &gUserSuite);
    registry.add(kAINotifierSuite, kAINotifierSuiteVersion, &gNotifierSuite);
    registry.add(kAITimerSuite, kAITimerSuiteVersion, &gTimerSuite);
    registry.add(kAIAnnotatorSuite, kAIAnnotatorSuiteVersion, &gAnnotatorSuite);
    registry.add(kAIAnnotatorDrawerSuite, kAIAnnotatorDrawerSuiteVersion, &gAnnotatorDrawerSuite);
    registry.add(kAICursorSnapSuite, kAICursorSnapSuiteVersion, &gCursorSnapSuite);
    registry.add(kAIDataFilterSuite, kAIDataFilterSuiteVersion, &gDataFilterSuite);
    registry.add(kAIStringFormatUtilsSuite, kAIStringFormatUtilsSuiteVersion,
                 &gStringFormatUtilsSuite);
    registry.add(kAIMenuSuite, kAIMenuSuiteVersion, &gMenuSuite);
    registry.add(kAILayerSuite, kAILayerSuiteVersion, &gLayerSuite);
    registry.add(kAIDictionarySuite, kAIDictionarySuiteVersion, &gDictionarySuite);
    registry.add(kAIDictionaryIteratorSuite, kAIDictionaryIteratorSuiteVersion,
                 &gDictionaryIteratorSuite);
    registry.add(kAIArraySuite, kAIArraySuiteVersion, &gArraySuite);
    registry.add(kAIEntrySuite, kAIEntrySuiteVersion, &gEntrySuite);
    registry.add(kAIArtSuite, kAIArtSuiteVersion, &gArtSuite);
    registry.add(kAIArtStyleSuite, kAIArtStyleSuiteVersion, &gArtStyleSuite);
    registry.add(kAIBlendStyleSuite, kAIBlendStyleSuiteVersion, &gBlendStyleSuite);
    registry.add(kAIExpandSuite, kAIExpandSuiteVersion, &gExpandSuite);
    registry.add(kAIGroupSuite, kAIGroupSuiteVersion, &gGroupSuite);
    registry.add(kAIPlacedSuite, kAIPlacedSuiteVersion, &gPlacedSuite);
    registry.add(kAIRasterSuite, kAIRasterSuiteVersion, &gRasterSuite);
    registry.add(kAIMeshSuite, kAIMeshSuiteVersion, &gMeshSuite);
    registry.add(kAIMaskSuite, kAIMaskSuiteVersion, &gMaskSuite);
    registry.add(kAIIsolationModeSuite, kAIIsolationModeSuiteVersion, &gIsolationModeSuite);
    registry.add(kAIMatchingArtSuite, kAIMatchingArtSuiteVersion, &gMatchingArtSuite);
    registry.add(kAIMdMemorySuite, kAIMdMemorySuiteVersion, &gMdMemorySuite);
    registry.add(kAIGradientSuite, kAIGradientSuiteVersion, &gGradientSuite);
    registry.add(kAIPatternSuite, kAIPatternSuiteVersion, &gPatternSuite);
    registry.add(kAISymbolSuite, kAISymbolSuiteVersion, &gSymbolSuite);
    registry.add(kAIColorConversionSuite, kAIColorConversionSuiteVersion, &gColorConversionSuite);
    registry.add(kAICustomColorSuite, kAICustomColorSuiteVersion, &gCustomColorSuite);
    registry.add(kAIPaintStyleSuite, kAIPaintStyleSuiteVersion, &gPaintStyleSuite);
    registry.add(kAIRealBezierSuite, kAIRealBezierSuiteVersion, &gRealBezierSuite);
    registry.add(kAIPathSuite, kAIPathSuiteVersion, &gPathSuite);
    registry.add(kAIPathStyleSuite, kAIPathStyleSuiteVersion, &gPathStyleSuite);
    registry.add(kAIPathConstructionSuite, kAIPathConstructionSuiteVersion,
                 &gPathConstructionSuite);
    registry.add(kAITransformArtSuite, kAITransformArtSuiteVersion, &gTransformArtSuite);
    registry.add(kAIUUIDSuite, kAIUUIDSuiteVersion, &gUUIDSuite);
    registry.add(kAIUIDSuite, kAIUIDSuiteVersion, &gUIDSuite);
    registry.add(kAIUIDREFSuite, kAIUIDREFSuiteVersion, &gUIDREFSuite);
    registry.add(kAIUIDPoolSuite, kAIUIDPoolSuiteVersion, &gUIDPoolSuite);
    registry.add(kAIUIDUtilsSuite, kAIUIDUtilsSuiteVersion, &gUIDUtilsSuite);
    registry.add(kAITextFrameSuite, kAITextFrameSuiteVersion, &gTextFrameSuite);
    registry.add(kAIGridSuite, kAIGridSuiteVersion, &gGridSuite);
    // As with the Document suite, two versions share gGridSuite. Each version is a separate entry
    // with its own counts and its own SPSuiteRef.
    registry.add(kAIGridSuite, kAIGridSuiteVersion1006, &gGridSuite);
    registry.add(kAIPanelSuite, kAIPanelSuiteVersion, &gPanelSuite);
    registry.add(kAIPanelFlyoutMenuSuite, kAIPanelFlyoutMenuSuiteVersion, &gPanelFlyoutMenuSuite);
    registry.add(kAIControlBarSuite, kAIControlBarSuiteVersion, &gControlBarSuite);
    registry.add(kAIATEPaintSuite, kAIATEPaintSuiteVersion, &gATEPaintSuite);
    registry.add(kAIATETextUtilSuite, kAIATETextUtilSuiteVersion, &gATETextUtilSuite);
    registry.add(kAILiveEffectSuite, kAILiveEffectSuiteVersion, &gLiveEffectSuite);
    registry.add(kAIArtStyleParserSuite, kAIArtStyleParserSuiteVersion, &gArtStyleParserSuite);
    registry.add(kAIFileFormatSuite, kAIFileFormatSuiteVersion, &gFileFormatSuite);
    registry.add(kAIArtboardRangeSuite, kAIArtboardRangeSuiteVersion, &gArtboardRangeSuite);
// For each (Short, Version) in the list, this adds the table gATE<Short>Suite under
// ATE_SUITE_NAME(Short). The pasted name has to match the extern that SuiteTables.h builds from
// the same list, or the link fails.
#define ORV_ATE_TABLE(Short, Version)                                                              \
    registry.add(ATE_SUITE_NAME(Short), Version, &gATE##Short##Suite);
    // These entries follow the art-board range suite, in the list's own order, so their
    // registration indices depend on where the list places each one.
    ATE_SUITE_LIST(ORV_ATE_TABLE)
#undef ORV_ATE_TABLE
}

} // namespace host
} // namespace orv
