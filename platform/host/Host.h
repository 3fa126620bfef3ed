// The simulated host application: one per process while it lives. It owns the suites and
// the whole model behind them (application, plug-ins, registrations, menus, documents …) and
// the driver that sends plug-ins their messages.
//
// Suite functions are plain C functions; they find the host through Host::instance(). While a
// host exists, the host process's own sSPBasic points at its basic suite, so that host-side
// code and tests can use the SDK's wrapper classes directly.
#pragma once

#include "platform/host/Annotators.h"
#include "platform/host/Application.h"
#include "platform/host/Blocks.h"
#include "platform/host/ContextStack.h"
#include "platform/host/Dictionaries.h"
#include "platform/host/Documents.h"
#include "platform/host/Faults.h"
#include "platform/host/FileFormats.h"
#include "platform/host/Fonts.h"
#include "platform/host/HostObjects.h"
#include "platform/host/HostPreferences.h"
#include "platform/host/LiveEffects.h"
#include "platform/host/Menus.h"
#include "platform/host/Notifiers.h"
#include "platform/host/ObjectPool.h"
#include "platform/host/Paint.h"
#include "platform/host/Panels.h"
#include "platform/host/PluginGroups.h"
#include "platform/host/Plugins.h"
#include "platform/host/SuiteRegistry.h"
#include "platform/host/TextEngine.h"
#include "platform/host/Timers.h"
#include "platform/host/Tools.h"
#include "platform/sdk/SPBasic.h"

#include <memory>
#include <vector>

namespace orv
{
namespace host
{

class Driver;

class Host
{
public:
    // Throws std::logic_error when another host exists.
    Host();
    ~Host();
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;

    static Host* instance();

    SPBasicSuite* basicSuite() const;

    Faults& faults() { return *__faults; }
    SuiteRegistry& suites() { return *__suites; }
    Blocks& blocks() { return *__blocks; }
    HostPreferences& preferences() { return *__preferences; }
    Application& application() { return *__application; }
    ContextStack& contexts() { return *__contexts; }
    Plugins& plugins() { return *__plugins; }
    Notifiers& notifiers() { return *__notifiers; }
    Timers& timers() { return *__timers; }
    Annotators& annotators() { return *__annotators; }
    // The toolbox: the application's tools and the plug-ins', and the selected tool.
    Tools& tools() { return *__tools; }
    Menus& menus() { return *__menus; }
    PluginGroups& pluginGroups() { return *__pluginGroups; }
    Fonts& fonts() { return *__fonts; }
    // The text engine's objects, calls and scripted answers.
    TextEngine& text() { return *__text; }
    // Custom colours, colour conversions and the colour picker.
    Paint& paint() { return *__paint; }
    // Dictionaries, arrays and entries (documents keep theirs here).
    Dictionaries& dictionaries() { return *__dictionaries; }
    Documents& documents() { return *__documents; }
    // Panels with their flyout menus, and control bars.
    Panels& panels() { return *__panels; }
    Driver& driver() { return *__driver; }
    // The live effects and file formats plug-ins added.
    LiveEffects& liveEffects() { return *__liveEffects; }
    FileFormats& fileFormats() { return *__fileFormats; }

    // Host objects that plug-ins create and destroy through suites.
    ObjectPool<_t_AIUnicodeStringImpl>& unicodeStrings() { return *__unicodeStrings; }
    ObjectPool<_t_AIFilePathImpl>& filePaths() { return *__filePaths; }
    ObjectPool<_t_AIArtboardListImpl>& artboardLists() { return *__artboardLists; }
    ObjectPool<_t_AIArtboardPropertiesImpl>& artboardProperties() { return *__artboardProperties; }
    ObjectPool<_t_AIDataFilter>& dataFilters() { return *__dataFilters; }
    ObjectPool<SPSuiteListIterator>& suiteIterators() { return *__suiteIterators; }
    ObjectPool<_t_MdMemoryHandle>& memoryBlocks() { return *__memoryBlocks; }
    ObjectPool<_t_AIStyleParser>& styleParsers() { return *__styleParsers; }
    ObjectPool<_t_AIArtboardRangeOpaque>& artboardRanges() { return *__artboardRanges; }
    ObjectPool<_t_AIArtboardRangeIterator>& artboardRangeIterators()
    {
        return *__artboardRangeIterators;
    }

    // The plug-in whose message is being delivered (the innermost one), or null; its id, or
    // 0 outside any message.
    PluginRecord* currentPlugin() const;
    int64_t currentPluginId() const;
    // While a plug-in's code runs on the host's account, what it makes and hands to the
    // frameworks is its bundle's (cocoa/Provenance.h).
    void beginDelivery(PluginRecord* plugin);
    void endDelivery();

    // The answer a suite function is to give instead of running (0: run), for fault injection.
    SPErr injected(const char* suite, const char* function)
    {
        return __faults->takeFunctionFailure(suite, function);
    }

private:
    std::unique_ptr<Faults> __faults;
    std::unique_ptr<SuiteRegistry> __suites;
    std::unique_ptr<Blocks> __blocks;
    std::unique_ptr<HostPreferences> __preferences;
    std::unique_ptr<Application> __application;
    std::unique_ptr<ContextStack> __contexts;
    std::unique_ptr<Notifiers> __notifiers;
    std::unique_ptr<Timers> __timers;
    std::unique_ptr<Annotators> __annotators;
    std::unique_ptr<Tools> __tools;
    std::unique_ptr<Menus> __menus;
    std::unique_ptr<PluginGroups> __pluginGroups;
    std::unique_ptr<Fonts> __fonts;
    // Before the documents, whose text gives its objects back when they close.
    std::unique_ptr<TextEngine> __text;
    std::unique_ptr<Paint> __paint;
    // Before the documents, which give their dictionaries back when they go.
    std::unique_ptr<Dictionaries> __dictionaries;
    std::unique_ptr<Documents> __documents;
    std::unique_ptr<Panels> __panels;
    std::unique_ptr<ObjectPool<_t_AIUnicodeStringImpl>> __unicodeStrings;
    std::unique_ptr<ObjectPool<_t_AIFilePathImpl>> __filePaths;
    std::unique_ptr<ObjectPool<_t_AIArtboardListImpl>> __artboardLists;
    std::unique_ptr<ObjectPool<_t_AIArtboardPropertiesImpl>> __artboardProperties;
    std::unique_ptr<ObjectPool<_t_AIDataFilter>> __dataFilters;
    std::unique_ptr<ObjectPool<SPSuiteListIterator>> __suiteIterators;
    std::unique_ptr<ObjectPool<_t_MdMemoryHandle>> __memoryBlocks;
    std::unique_ptr<ObjectPool<_t_AIStyleParser>> __styleParsers;
    std::unique_ptr<ObjectPool<_t_AIArtboardRangeOpaque>> __artboardRanges;
    std::unique_ptr<ObjectPool<_t_AIArtboardRangeIterator>> __artboardRangeIterators;
    std::unique_ptr<LiveEffects> __liveEffects;
    std::unique_ptr<FileFormats> __fileFormats;
    std::unique_ptr<Plugins> __plugins;
    std::unique_ptr<Driver> __driver;
    std::vector<PluginRecord*> __deliveries;
    SPBasicSuite* __previousBasic;
};

} // namespace host
} // namespace orv
