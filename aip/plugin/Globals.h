// The host-side globals record: plug-in-wide state of the host-side layer, reached through
// BasePlugin::instance()->globals(). It keeps the reference count of every host suite and the
// suites acquired so far, the host-side localizer and application facade, the state of the
// unique identifiers, and the reference maps that intern one host-side object per host
// reference, so that two lookups of one host object share one wrapper.
//
// The record owns nothing it points to except its maps and the unique-identifier escape table:
// the localizer and the facade are deleted at shut-down, the suites by Suite::releaseAll, and
// every wrapper removes its own entry when it dies.
#pragma once

#include "platform/sdk/AIDictionaryTypes.h"
#include "platform/sdk/AITypes.h"
#include "utils/HandleRegistry.h"
#include "utils/List.h"
#include "utils/Map.h"

#include <cstdint>
#include <string>
#include <utility>

// Host references of the unique-identifier suites.
struct _AIUID;

// References of the host's text engine.
namespace ATE
{
struct _CharFeatures;
struct _CharInspector;
struct _CharStyle;
struct _CharStyles;
struct _GlyphRun;
struct _TextLine;
struct _Paragraph;
struct _ParaFeatures;
struct _ParaInspector;
struct _ParaStyle;
struct _ParaStyles;
struct _TextRange;
struct _TextRanges;
struct _Story;
struct _Stories;
struct _TabStop;
struct _TabStops;
struct _WordsIterator;
} // namespace ATE

namespace orv
{
namespace pui
{
class Globals;
} // namespace pui

namespace aip
{

class BaseTool;
class Font;
class Illustrator;
class IllustratorArray;
class IllustratorDictionary;
class IllustratorEntry;
class Localizer;
class Suite;
class TextCharFeatures;
class TextCharInspector;
class TextCharStyle;
class TextCharStyleSet;
class TextGlyphRun;
class TextLine;
class TextPara;
class TextParaFeatures;
class TextParaInspector;
class TextParaStyle;
class TextParaStyleSet;
class TextRange;
class TextRangeSet;
class TextStory;
class TextStorySet;
class TextTabStop;
class TextTabStopSet;
class TextWord;
class UID;

// A host-side menu item kept under its host handle, so that the base can run its action when
// the host reports the item chosen. The framework's menu items are handled by the layers
// above; nothing enters one here today.
class BaseMenuItem
{
public:
    virtual ~BaseMenuItem() {}
    virtual void go() = 0;
};

class Globals
{
public:
    // (suite name, version); ordered by name byte-wise, then by version.
    typedef std::pair<std::string, int32_t> SuiteKey;

    // The wrappers of host dictionaries, arrays, entries and identifiers are made and dropped
    // by the thousand (one per layer group on every rebuild of the panel's list): they are found
    // through hashed registries, which answer only find, insert, erase and size.
    class RefMaps
    {
    public:
        utils::Map<SuiteKey, int32_t> suiteRefCounts;
        utils::Map<AIToolHandle, BaseTool*> tools;
        utils::Map<AIMenuItemHandle, BaseMenuItem*> menuItems;
        utils::Map<AIFontKey, Font*> fonts;
        utils::HandleRegistry<AIArrayRef, IllustratorArray*> arrays;
        utils::HandleRegistry<AIDictionaryRef, IllustratorDictionary*> dictionaries;
        utils::HandleRegistry<AIEntryRef, IllustratorEntry*> entries;
        utils::HandleRegistry<_AIUID*, UID*> uids;
        utils::Map<ATE::_CharFeatures*, TextCharFeatures*> charFeatures;
        utils::Map<ATE::_CharInspector*, TextCharInspector*> charInspectors;
        utils::Map<ATE::_CharStyle*, TextCharStyle*> charStyles;
        utils::Map<ATE::_CharStyles*, TextCharStyleSet*> charStyleSets;
        utils::Map<ATE::_GlyphRun*, TextGlyphRun*> glyphRuns;
        utils::Map<ATE::_TextLine*, TextLine*> textLines;
        utils::Map<ATE::_Paragraph*, TextPara*> paras;
        utils::Map<ATE::_ParaFeatures*, TextParaFeatures*> paraFeatures;
        utils::Map<ATE::_ParaInspector*, TextParaInspector*> paraInspectors;
        utils::Map<ATE::_ParaStyle*, TextParaStyle*> paraStyles;
        utils::Map<ATE::_ParaStyles*, TextParaStyleSet*> paraStyleSets;
        utils::Map<ATE::_TextRange*, TextRange*> textRanges;
        utils::Map<ATE::_TextRanges*, TextRangeSet*> textRangeSets;
        utils::Map<ATE::_Story*, TextStory*> stories;
        utils::Map<ATE::_Stories*, TextStorySet*> storySets;
        utils::Map<ATE::_TabStop*, TextTabStop*> tabStops;
        utils::Map<ATE::_TabStops*, TextTabStopSet*> tabStopSets;
        utils::Map<ATE::_WordsIterator*, TextWord*> words;
    };

    Globals();
    ~Globals();

    // The user-interface layer keeps its own globals record here (it owns and frees it); null
    // until that layer has made it.
    pui::Globals* puiGlobals;
    RefMaps refMaps;
    // Created by the base's constructor, deleted at shut-down.
    Localizer* localizer;
    Illustrator* illustrator;
    // The suites that made a first acquisition, in that order; the list owns them.
    utils::List<Suite*> suites;
    // Kept by the unique identifiers.
    AIDocumentHandle uidDocument;
    int32_t uidDocumentUses;
    // The escape table of unique-identifier names, made on first use; owned by the record.
    utils::Map<std::string, std::string>* uidRawToHexMap;

private:
    Globals(const Globals&) = delete;
    Globals& operator=(const Globals&) = delete;
};

// The globals record of the running plug-in; null while no host-side plug-in base exists.
Globals* liveGlobals();

} // namespace aip
} // namespace orv
