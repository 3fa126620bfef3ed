/*
 * Defines one process-wide pointer per host suite, each null until first acquired. The wrappers
 * fill a pointer through Suite::Acquire on first need and test it for null before every call, so a
 * null pointer means the suite has not been acquired yet or could not be. The pointers point to
 * const suite tables but are not const themselves, which is what lets Acquire assign them.
 */
#include "aip/Suites.h"

// The SP… suites are grouped before the AI… suites; each pointer keeps its value for the life of
// the process once set.
const SPAccessSuite* __orvplugin_sSPAccess = nullptr;
const SPBlocksSuite* __orvplugin_sSPBlocks = nullptr;
const SPInterfaceSuite* __orvplugin_sSPInterface = nullptr;
const SPPluginsSuite* __orvplugin_sSPPlugins = nullptr;
const SPSuitesSuite* __orvplugin_sSPSuites = nullptr;

// The AI… suites, such as the annotator, notifier and timer suites, are acquired lazily by the
// wrappers that use them.
const AIAnnotatorSuite* __orvplugin_sAIAnnotator = nullptr;
const AIAnnotatorDrawerSuite* __orvplugin_sAIAnnotatorDrawer = nullptr;
const AIArtboardSuite* __orvplugin_sAIArtboard = nullptr;
const AIContextSuite* __orvplugin_sAIContext = nullptr;
const AICursorSnapSuite* __orvplugin_sAICursorSnap = nullptr;
const AIDataFilterSuite* __orvplugin_sAIDataFilter = nullptr;
const AIDocumentSuite* __orvplugin_sAIDocument = nullptr;
const AIDocumentListSuite* __orvplugin_sAIDocumentList = nullptr;
const AIDocumentViewSuite* __orvplugin_sAIDocumentView = nullptr;
const AIFilePathSuite* __orvplugin_sAIFilePath = nullptr;
const AIFoldersSuite* __orvplugin_sAIFolders = nullptr;
const AIFontSuite* __orvplugin_sAIFont = nullptr;
const AILayerSuite* __orvplugin_sAILayer = nullptr;
const AIMenuSuite* __orvplugin_sAIMenu = nullptr;
const AINotifierSuite* __orvplugin_sAINotifier = nullptr;
const AIPluginSuite* __orvplugin_sAIPlugin = nullptr;
const AIPluginGroupSuite* __orvplugin_sAIPluginGroup = nullptr;
const AIPreferenceSuite* __orvplugin_sAIPreference = nullptr;
const AIRuntimeSuite* __orvplugin_sAIRuntime = nullptr;
const AIStringFormatUtilsSuite* __orvplugin_sAIStringFormatUtils = nullptr;
const AITimerSuite* __orvplugin_sAITimer = nullptr;
const AIToolboxSuite* __orvplugin_sAIToolbox = nullptr;
const AIURLSuite* __orvplugin_sAIURL = nullptr;
const AIUndoSuite* __orvplugin_sAIUndo = nullptr;
const AIUnicodeStringSuite* __orvplugin_sAIUnicodeString = nullptr;
const AIUserSuite* __orvplugin_sAIUser = nullptr;
const AIUserInterfaceThemeSuite* __orvplugin_sAIUserInterfaceTheme = nullptr;
