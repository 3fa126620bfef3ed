// The host's suite tables, one unit each, and the registration of all of them.
#pragma once

#include "platform/sdk/AIATEPaint.h"
#include "platform/sdk/AIATETextUtil.h"
#include "platform/sdk/AIAnnotator.h"
#include "platform/sdk/AIAnnotatorDrawer.h"
#include "platform/sdk/AIArray.h"
#include "platform/sdk/AIArt.h"
#include "platform/sdk/AIArtStyle.h"
#include "platform/sdk/AIArtStyleParser.h"
#include "platform/sdk/AIArtboard.h"
#include "platform/sdk/AIArtboardRange.h"
#include "platform/sdk/AIBlendStyle.h"
#include "platform/sdk/AIColorConversion.h"
#include "platform/sdk/AIContext.h"
#include "platform/sdk/AIControlBar.h"
#include "platform/sdk/AICursorSnap.h"
#include "platform/sdk/AICustomColor.h"
#include "platform/sdk/AIDataFilter.h"
#include "platform/sdk/AIDictionary.h"
#include "platform/sdk/AIDictionaryIterator.h"
#include "platform/sdk/AIDocument.h"
#include "platform/sdk/AIDocumentList.h"
#include "platform/sdk/AIDocumentView.h"
#include "platform/sdk/AIEntry.h"
#include "platform/sdk/AIExpand.h"
#include "platform/sdk/AIFileFormat.h"
#include "platform/sdk/AIFilePathSuite.h"
#include "platform/sdk/AIFolders.h"
#include "platform/sdk/AIFont.h"
#include "platform/sdk/AIGradient.h"
#include "platform/sdk/AIGrid.h"
#include "platform/sdk/AIGroup.h"
#include "platform/sdk/AIIsolationMode.h"
#include "platform/sdk/AILayer.h"
#include "platform/sdk/AILiveEffect.h"
#include "platform/sdk/AIMask.h"
#include "platform/sdk/AIMatchingArt.h"
#include "platform/sdk/AIMdMemory.h"
#include "platform/sdk/AIMenu.h"
#include "platform/sdk/AIMesh.h"
#include "platform/sdk/AINotifier.h"
#include "platform/sdk/AIPaintStyle.h"
#include "platform/sdk/AIPanel.h"
#include "platform/sdk/AIPath.h"
#include "platform/sdk/AIPathConstruction.h"
#include "platform/sdk/AIPathStyle.h"
#include "platform/sdk/AIPattern.h"
#include "platform/sdk/AIPlaced.h"
#include "platform/sdk/AIPlugin.h"
#include "platform/sdk/AIPluginGroup.h"
#include "platform/sdk/AIPreference.h"
#include "platform/sdk/AIRaster.h"
#include "platform/sdk/AIRealBezier.h"
#include "platform/sdk/AIRuntime.h"
#include "platform/sdk/AIStringFormatUtils.h"
#include "platform/sdk/AISymbol.h"
#include "platform/sdk/AITextFrame.h"
#include "platform/sdk/AITimer.h"
#include "platform/sdk/AITool.h"
#include "platform/sdk/AIToolbox.h"
#include "platform/sdk/AITransformArt.h"
#include "platform/sdk/AIUID.h"
#include "platform/sdk/AIURL.h"
#include "platform/sdk/AIUUID.h"
#include "platform/sdk/AIUndo.h"
#include "platform/sdk/AIUnicodeStringSuite.h"
#include "platform/sdk/AIUser.h"
#include "platform/sdk/AIUserInterfaceTheme.h"
#include "platform/sdk/ATESuites.h"
#include "platform/sdk/SPAccess.h"
#include "platform/sdk/SPBasic.h"
#include "platform/sdk/SPBlocks.h"
#include "platform/sdk/SPInterface.h"
#include "platform/sdk/SPPlugins.h"
#include "platform/sdk/SPSuites.h"

namespace orv
{
namespace host
{

// A declaration is enough here, because registerSuites takes the registry only by reference, so
// this header does not pull in SuiteRegistry.h.
class SuiteRegistry;

// Each table is a namespace-scope const object. The extern makes these declarations with external
// linkage, so every includer sees the single definition in that suite's unit; a namespace-scope
// const without extern would be internal to its own unit.
extern const SPBasicSuite gBasicSuite;
extern const SPAccessSuite gAccessSuite;
extern const SPPluginsSuite gPluginsSuite;
extern const SPInterfaceSuite gInterfaceSuite;
extern const SPBlocksSuite gBlocksSuite;
// Defined in SuitesSuite.cpp by a positional initialiser, with two slots left null.
extern const SPSuitesSuite gSuitesSuite;
// The tables from here on are registered under kAI names; the six above are registered under kSP
// names.
extern const AIPluginSuite gPluginSuite;
extern const AIPluginGroupSuite gPluginGroupSuite;
extern const AIPreferenceSuite gPreferenceSuite;
extern const AIRuntimeSuite gRuntimeSuite;
extern const AIContextSuite gContextSuite;
// One table, registered under both kAIDocumentSuiteVersion and kAIDocumentSuiteVersion1019.
extern const AIDocumentSuite gDocumentSuite;
extern const AIDocumentListSuite gDocumentListSuite;
extern const AIDocumentViewSuite gDocumentViewSuite;
extern const AIArtboardSuite gArtboardSuite;
extern const AIFoldersSuite gFoldersSuite;
extern const AIFontSuite gFontSuite;
extern const AIURLSuite gURLSuite;
extern const AIToolboxSuite gToolboxSuite;
extern const AIToolSuite gToolSuite;
// registerSuites adds this table under kAIUserInterfaceThemeSuite.
extern const AIUserInterfaceThemeSuite gThemeSuite;
extern const AIUnicodeStringSuite gUnicodeStringSuite;
extern const AIFilePathSuite gFilePathSuite;
extern const AIUndoSuite gUndoSuite;
extern const AIUserSuite gUserSuite;
extern const AINotifierSuite gNotifierSuite;
extern const AITimerSuite gTimerSuite;
extern const AIAnnotatorSuite gAnnotatorSuite;
extern const AIAnnotatorDrawerSuite gAnnotatorDrawerSuite;
extern const AICursorSnapSuite gCursorSnapSuite;
extern const AIDataFilterSuite gDataFilterSuite;
extern const AIStringFormatUtilsSuite gStringFormatUtilsSuite;
extern const AIMenuSuite gMenuSuite;
extern const AILayerSuite gLayerSuite;
extern const AIDictionarySuite gDictionarySuite;
extern const AIDictionaryIteratorSuite gDictionaryIteratorSuite;
extern const AIArraySuite gArraySuite;
extern const AIEntrySuite gEntrySuite;
extern const AIArtSuite gArtSuite;
extern const AIArtStyleSuite gArtStyleSuite;
extern const AIBlendStyleSuite gBlendStyleSuite;
extern const AIExpandSuite gExpandSuite;
extern const AIGroupSuite gGroupSuite;
extern const AIPlacedSuite gPlacedSuite;
extern const AIRasterSuite gRasterSuite;
extern const AIMeshSuite gMeshSuite;
extern const AIMaskSuite gMaskSuite;
extern const AIIsolationModeSuite gIsolationModeSuite;
extern const AIMatchingArtSuite gMatchingArtSuite;
extern const AIMdMemorySuite gMdMemorySuite;
extern const AIGradientSuite gGradientSuite;
extern const AIPatternSuite gPatternSuite;
extern const AISymbolSuite gSymbolSuite;
extern const AITransformArtSuite gTransformArtSuite;
extern const AIUUIDSuite gUUIDSuite;
extern const AIUIDSuite gUIDSuite;
extern const AIUIDREFSuite gUIDREFSuite;
extern const AIUIDPoolSuite gUIDPoolSuite;
extern const AIUIDUtilsSuite gUIDUtilsSuite;
extern const AITextFrameSuite gTextFrameSuite;
// One table, registered under both kAIGridSuiteVersion and kAIGridSuiteVersion1006.
extern const AIGridSuite gGridSuite;
extern const AIPanelSuite gPanelSuite;
extern const AIPanelFlyoutMenuSuite gPanelFlyoutMenuSuite;
extern const AIControlBarSuite gControlBarSuite;
// These two are registered under kAI names. The text engine's own tables are the ATE_SUITE_LIST
// ones declared below.
extern const AIATEPaintSuite gATEPaintSuite;
extern const AIATETextUtilSuite gATETextUtilSuite;
// The text engine's suites, gATE<short name>Suite.
#define ORV_ATE_TABLE(Short, Version) extern const ATE::Short##Suite gATE##Short##Suite;
// The list is expanded here with the same macro name and parameters as in registerSuites, so every
// table declared here gets exactly one add there. Each declared type is the ATE namespace's
// <Short>Suite.
ATE_SUITE_LIST(ORV_ATE_TABLE)
#undef ORV_ATE_TABLE
extern const AIColorConversionSuite gColorConversionSuite;
extern const AICustomColorSuite gCustomColorSuite;
extern const AIPaintStyleSuite gPaintStyleSuite;
extern const AIRealBezierSuite gRealBezierSuite;
extern const AIPathSuite gPathSuite;
extern const AIPathStyleSuite gPathStyleSuite;
extern const AIPathConstructionSuite gPathConstructionSuite;
// registerSuites adds this one between the ATE text-utility suite and the style parser suite,
// although it is declared after the text engine's tables; the order of declaration has no effect
// on the order of registration.
extern const AILiveEffectSuite gLiveEffectSuite;
extern const AIArtStyleParserSuite gArtStyleParserSuite;
extern const AIFileFormatSuite gFileFormatSuite;
// This is the last table that registerSuites adds by hand before it expands the text engine's
// list.
extern const AIArtboardRangeSuite gArtboardRangeSuite;

// Adds every table to the registry under its name and version.
void registerSuites(SuiteRegistry& registry);

} // namespace host
} // namespace orv
