// The global pointers through which the plug-in calls the host's suites, one per suite. Each
// is null until a Suite (Suite.h) acquires it and null again after its last release. The
// basic suite itself is sSPBasic (platform/sdk/SPBasic.h), set by the entry point from every
// host message.
//
// A suite that is acquired at a version chosen by the host (the document suite at 1016 or
// 1019) still has one pointer; the tables of both versions begin alike.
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
#include "platform/sdk/SPAccess.h"
#include "platform/sdk/SPBasic.h"
#include "platform/sdk/SPBlocks.h"
#include "platform/sdk/SPInterface.h"
#include "platform/sdk/SPPlugins.h"
#include "platform/sdk/SPSuites.h"

// Declares the one global pointer per host suite through which host-side code calls that suite.
// Each is a pointer to a constant function table, which matches the const T*& forms of
// Suite::Acquire and AcquireIfMissing, so call sites pass it without a cast. Suite counts per
// (name, version), and only the first acquisition asks the host, so a second pointer for the same
// pair would stay null. Keep one declaration per suite. These first five are the framework's own
// suites; ThirdPartyPlugin's constructor acquires the access, interface and plugins ones.
extern const SPAccessSuite* __orvplugin_sSPAccess;
extern const SPBlocksSuite* __orvplugin_sSPBlocks;
extern const SPInterfaceSuite* __orvplugin_sSPInterface;
extern const SPPluginsSuite* __orvplugin_sSPPlugins;
extern const SPSuitesSuite* __orvplugin_sSPSuites;

// Test every pointer here for null before calling through it. A pointer is null before its first
// acquisition, after its last release, after forgetAll, and after a refused first acquisition,
// which still counts but leaves the pointer empty.
extern const AIAnnotatorSuite* __orvplugin_sAIAnnotator;
extern const AIAnnotatorDrawerSuite* __orvplugin_sAIAnnotatorDrawer;
extern const AIArraySuite* __orvplugin_sAIArray;
extern const AIArtboardSuite* __orvplugin_sAIArtboard;
extern const AIContextSuite* __orvplugin_sAIContext;
extern const AICursorSnapSuite* __orvplugin_sAICursorSnap;
extern const AIDataFilterSuite* __orvplugin_sAIDataFilter;
extern const AIDictionarySuite* __orvplugin_sAIDictionary;
extern const AIDictionaryIteratorSuite* __orvplugin_sAIDictionaryIterator;
extern const AIDocumentSuite* __orvplugin_sAIDocument;
extern const AIDocumentListSuite* __orvplugin_sAIDocumentList;
extern const AIDocumentViewSuite* __orvplugin_sAIDocumentView;
extern const AIEntrySuite* __orvplugin_sAIEntry;
// Acquired together with the Unicode string suite in ThirdPartyPlugin's constructor, so both are
// in place before any of that class's path queries run.
extern const AIFilePathSuite* __orvplugin_sAIFilePath;
extern const AIFoldersSuite* __orvplugin_sAIFolders;
extern const AIFontSuite* __orvplugin_sAIFont;
extern const AILayerSuite* __orvplugin_sAILayer;
extern const AIMenuSuite* __orvplugin_sAIMenu;
extern const AINotifierSuite* __orvplugin_sAINotifier;
// ThirdPartyPlugin::options reads this pointer but never acquires it, so options answers 0 until
// some other code has acquired the plugin suite.
extern const AIPluginSuite* __orvplugin_sAIPlugin;
extern const AIPluginGroupSuite* __orvplugin_sAIPluginGroup;
extern const AIPreferenceSuite* __orvplugin_sAIPreference;
extern const AIRuntimeSuite* __orvplugin_sAIRuntime;
extern const AIStringFormatUtilsSuite* __orvplugin_sAIStringFormatUtils;
extern const AITimerSuite* __orvplugin_sAITimer;
extern const AIToolboxSuite* __orvplugin_sAIToolbox;
extern const AIToolSuite* __orvplugin_sAITool;
extern const AIURLSuite* __orvplugin_sAIURL;
extern const AIUndoSuite* __orvplugin_sAIUndo;
extern const AIUnicodeStringSuite* __orvplugin_sAIUnicodeString;
extern const AIUserSuite* __orvplugin_sAIUser;
extern const AIUserInterfaceThemeSuite* __orvplugin_sAIUserInterfaceTheme;

// The document model's suites.
extern const AIArtSuite* __orvplugin_sAIArt;
// Declaration order has no effect on acquisition. Suites are acquired in the order of first use,
// and releaseAll gives them back in reverse order of those first acquisitions, not in the order
// they are declared.
extern const AIArtStyleSuite* __orvplugin_sAIArtStyle;
extern const AIBlendStyleSuite* __orvplugin_sAIBlendStyle;
extern const AIExpandSuite* __orvplugin_sAIExpand;
extern const AIGradientSuite* __orvplugin_sAIGradient;
extern const AIGridSuite* __orvplugin_sAIGrid;
extern const AIGroupSuite* __orvplugin_sAIGroup;
extern const AIPlacedSuite* __orvplugin_sAIPlaced;
extern const AIRasterSuite* __orvplugin_sAIRaster;
extern const AIMeshSuite* __orvplugin_sAIMesh;
extern const AIMaskSuite* __orvplugin_sAIMask;
extern const AIIsolationModeSuite* __orvplugin_sAIIsolationMode;
extern const AIMatchingArtSuite* __orvplugin_sAIMatchingArt;
extern const AIMdMemorySuite* __orvplugin_sAIMdMemory;
extern const AIPatternSuite* __orvplugin_sAIPattern;
extern const AISymbolSuite* __orvplugin_sAISymbol;
extern const AITextFrameSuite* __orvplugin_sAITextFrame;
extern const AIATEPaintSuite* __orvplugin_sAIATEPaint;
extern const AIATETextUtilSuite* __orvplugin_sAIATETextUtil;
extern const AITransformArtSuite* __orvplugin_sAITransformArt;
// The UID, UIDREF, UIDPool and UIDUtils pointers come from one header but are four suites. Each
// has its own name, version, count and pointer, so acquiring one does not fill the others.
extern const AIUIDSuite* __orvplugin_sAIUID;
extern const AIUIDREFSuite* __orvplugin_sAIUIDREF;
extern const AIUIDPoolSuite* __orvplugin_sAIUIDPool;
extern const AIUIDUtilsSuite* __orvplugin_sAIUIDUtils;
extern const AIUUIDSuite* __orvplugin_sAIUUID;
// The panel suite and its flyout menu suite are likewise two separate acquisitions, each counted
// and released on its own.
extern const AIPanelSuite* __orvplugin_sAIPanel;
extern const AIPanelFlyoutMenuSuite* __orvplugin_sAIPanelFlyoutMenu;
extern const AIControlBarSuite* __orvplugin_sAIControlBar;

// Paint, styles and path geometry.
extern const AIColorConversionSuite* __orvplugin_sAIColorConversion;
extern const AICustomColorSuite* __orvplugin_sAICustomColor;
extern const AIPaintStyleSuite* __orvplugin_sAIPaintStyle;
extern const AIPathSuite* __orvplugin_sAIPath;
extern const AIPathConstructionSuite* __orvplugin_sAIPathConstruction;
extern const AIPathStyleSuite* __orvplugin_sAIPathStyle;
extern const AIRealBezierSuite* __orvplugin_sAIRealBezier;

// Live effects, art styles and file formats.
extern const AILiveEffectSuite* __orvplugin_sAILiveEffect;
extern const AIArtStyleParserSuite* __orvplugin_sAIArtStyleParser;
extern const AIFileFormatSuite* __orvplugin_sAIFileFormat;
extern const AIArtboardRangeSuite* __orvplugin_sAIArtboardRange;
