#include "platform/host/Host.h"

#include "platform/cocoa/PerThread.h"
#include "platform/cocoa/Provenance.h"
#include "platform/host/Driver.h"
#include "platform/host/SuiteTables.h"

#include <stdexcept>
#include <vector>

namespace orv
{
namespace host
{

namespace
{
Host* gInstance = nullptr;
}

Host::Host()
{
    if (gInstance != nullptr)
        throw std::logic_error("a host already exists in this process");
    __faults.reset(new Faults);
    __suites.reset(new SuiteRegistry(*this));
    __blocks.reset(new Blocks);
    __preferences.reset(new HostPreferences);
    __application.reset(new Application(*__preferences));
    __contexts.reset(new ContextStack);
    __notifiers.reset(new Notifiers);
    __timers.reset(new Timers);
    __annotators.reset(new Annotators);
    __tools.reset(new Tools);
    __menus.reset(new Menus);
    __pluginGroups.reset(new PluginGroups);
    __fonts.reset(new Fonts);
    __text.reset(new TextEngine(*this));
    __paint.reset(new Paint);
    __dictionaries.reset(new Dictionaries);
    __documents.reset(new Documents);
    __panels.reset(new Panels(*this));
    __unicodeStrings.reset(new ObjectPool<_t_AIUnicodeStringImpl>);
    __filePaths.reset(new ObjectPool<_t_AIFilePathImpl>);
    __artboardLists.reset(new ObjectPool<_t_AIArtboardListImpl>);
    __artboardProperties.reset(new ObjectPool<_t_AIArtboardPropertiesImpl>);
    __dataFilters.reset(new ObjectPool<_t_AIDataFilter>);
    __suiteIterators.reset(new ObjectPool<SPSuiteListIterator>);
    __memoryBlocks.reset(new ObjectPool<_t_MdMemoryHandle>);
    __styleParsers.reset(new ObjectPool<_t_AIStyleParser>);
    __artboardRanges.reset(new ObjectPool<_t_AIArtboardRangeOpaque>);
    __artboardRangeIterators.reset(new ObjectPool<_t_AIArtboardRangeIterator>);
    __liveEffects.reset(new LiveEffects);
    __fileFormats.reset(new FileFormats);
    __plugins.reset(new Plugins);
    __driver.reset(new Driver(*this));
    registerSuites(*__suites);
    gInstance = this;
    __previousBasic = sSPBasic;
    sSPBasic = basicSuite();
}

Host::~Host()
{
    // Plug-ins go first, while every suite still answers: closing a bundle runs its static
    // destructors, which may still give host objects back.
    // Each as an unload: the bundle closes first, so that a plug-in never shut down takes its
    // panels (whose views run its code) down itself; the host removes what it left.
    for (PluginRecord* plugin : __plugins->all())
        __driver->unload(plugin);
    __driver.reset();
    __plugins.reset();
    sSPBasic = __previousBasic;
    gInstance = nullptr;
}

Host* Host::instance()
{
    return gInstance;
}

SPBasicSuite* Host::basicSuite() const
{
    return const_cast<SPBasicSuite*>(
        static_cast<const SPBasicSuite*>(__suites->table(kSPBasicSuite, kSPBasicSuiteVersion)));
}

namespace
{

// The owners the delivering thread worked for before each delivery it is in, innermost last
// (a key of the thread library's, not a thread-local object: cocoa/PerThread.h says why).
std::vector<const void*>& ownersBefore()
{
    static cocoa::PerThread<std::vector<const void*>>* owners =
        new cocoa::PerThread<std::vector<const void*>>;
    return owners->get();
}

} // namespace

void Host::beginDelivery(PluginRecord* plugin)
{
    __deliveries.push_back(plugin);
    ownersBefore().push_back(cocoa::exchangeCurrentOwner(plugin->owner()));
}

void Host::endDelivery()
{
    __deliveries.pop_back();
    std::vector<const void*>& owners = ownersBefore();
    cocoa::exchangeCurrentOwner(owners.back());
    owners.pop_back();
}

PluginRecord* Host::currentPlugin() const
{
    return __deliveries.empty() ? nullptr : __deliveries.back();
}

int64_t Host::currentPluginId() const
{
    PluginRecord* plugin = currentPlugin();
    return plugin == nullptr ? 0 : plugin->id();
}

} // namespace host
} // namespace orv
