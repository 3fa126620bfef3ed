// What another library hands the frameworks is never taken for a closed bundle's, whatever that
// library's addresses look like when the host checks its promise after the close. Two races are
// made certain, at the one moment between the bundle's close and the host's check
// (`Driver::onClosed`):
// - the probe library is opened where the closed bundle's code lay, does its work there, and
//   (unless the row keeps it open) is closed again: its hand-ins come from addresses in the
//   bundle's old code;
// - the probe library, opened before the unload and done with its work then, is closed by
//   another thread as the bundle closes: it goes as the bundle's code goes.
// One row per kind of work: a block, a target, a refusal of hand-ins, a pushed pool, an object
// and a slot that lie in the library's own memory. Each stays the library's. Besides, before the
// close: a block the library handed in, due later, from where the next bundle then comes to lie,
// is still pending as that bundle unloads.
#include "HostTestSupport.h"
#include "hostile/HostileProbe.h"

#include "platform/cocoa/Application.h"
#include "platform/cocoa/AutoreleasePool.h"
#include "platform/cocoa/Button.h"
#include "platform/cocoa/Census.h"
#include "platform/cocoa/Collections.h"
#include "platform/cocoa/RunLoop.h"
#include "platform/cocoa/Slot.h"
#include "platform/host/Bundle.h"

#include <algorithm>
#include <cstdio>
#include <dlfcn.h>
#include <fstream>
#include <functional>
#include <link.h>
#include <memory>
#include <ostream>
#include <sstream>
#include <sys/mman.h>
#include <thread>
#include <unistd.h>

namespace orv
{
namespace host
{
namespace test
{
namespace
{

using Range = std::pair<uintptr_t, uintptr_t>;

const std::string kRawBundle = Bundle::buildFolder() + "/RawPlugin.aip";

std::string probePath()
{
    return Bundle::buildFolder() + kHostileProbeFromBundleFolder;
}

// The loaded segments of the module at the path (the loader's own name for it), or none.
std::vector<Range> segmentsOf(const std::string& path)
{
    struct Found
    {
        const std::string& path;
        std::vector<Range> segments;
    } found{path, {}};
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void* data)
        {
            Found& found = *static_cast<Found*>(data);
            if (info->dlpi_name == nullptr || found.path != info->dlpi_name)
                return 0;
            for (ElfW(Half) i = 0; i < info->dlpi_phnum; ++i)
                if (info->dlpi_phdr[i].p_type == PT_LOAD)
                {
                    const uintptr_t first = info->dlpi_addr + info->dlpi_phdr[i].p_vaddr;
                    found.segments.emplace_back(first, first + info->dlpi_phdr[i].p_memsz);
                }
            return 1;
        },
        &found);
    return found.segments;
}

bool within(const std::vector<Range>& ranges, uintptr_t first, uintptr_t last)
{
    return std::any_of(ranges.begin(), ranges.end(), [first, last](const Range& range)
                       { return first >= range.first && last <= range.second; });
}

std::string hex(uintptr_t value)
{
    std::ostringstream text;
    text << "0x" << std::hex << value;
    return text.str();
}

// Where the address lies among the segments, for a person.
std::string whereIn(const std::vector<Range>& segments, const void* address)
{
    const uintptr_t at = reinterpret_cast<uintptr_t>(address);
    for (size_t i = 0; i < segments.size(); ++i)
        if (at >= segments[i].first && at < segments[i].second)
            return hex(at) + ", at +" + hex(at - segments[i].first) + " in segment " +
                   std::to_string(i) + " [" + hex(segments[i].first) + ", " +
                   hex(segments[i].second) + ") of the bundle";
    return hex(at) + ", outside the bundle's segments";
}

// The process's mappings, from the kernel's list, by address; the stack's start besides.
std::vector<Range> mappings(uintptr_t& stackStart)
{
    std::vector<Range> mapped;
    std::ifstream maps("/proc/self/maps");
    std::string line;
    stackStart = 0;
    while (std::getline(maps, line))
    {
        uintptr_t first = 0;
        uintptr_t last = 0;
        if (std::sscanf(line.c_str(), "%lx-%lx", &first, &last) != 2)
            continue;
        mapped.emplace_back(first, last);
        if (line.find("[stack]") != std::string::npos)
            stackStart = first;
    }
    std::sort(mapped.begin(), mapped.end());
    return mapped;
}

// The free room (between two mappings, below the stack) that holds the address, or none.
Range freeRoomAround(uintptr_t address)
{
    uintptr_t stackStart = 0;
    const std::vector<Range> mapped = mappings(stackStart);
    for (size_t i = 0; i + 1 < mapped.size(); ++i)
        if (mapped[i].second <= address && address < mapped[i + 1].first)
            return {mapped[i].second, mapped[i + 1].first};
    return {0, 0};
}

// The highest free room of at least `size` bytes between two mappings below the stack (the room
// right below the stack is where the stack grows, never given to a new mapping), or none.
Range freeRoomOf(uintptr_t size)
{
    uintptr_t stackStart = 0;
    const std::vector<Range> mapped = mappings(stackStart);
    for (size_t i = mapped.size(); i-- > 1;)
        if (mapped[i].first < stackStart && mapped[i].first - mapped[i - 1].second >= size)
            return {mapped[i - 1].second, mapped[i].first};
    return {0, 0};
}

// Runs the opening with every free room above `top` (rounded up to a page) taken by an
// inaccessible placeholder: the kernel gives a new mapping the highest free room that fits, so
// what the opening maps ends there at the latest.
template <class Open> auto withRoomOnlyBelow(uintptr_t top, Open open)
{
    const uintptr_t page = uintptr_t(sysconf(_SC_PAGESIZE));
    top = (top + page - 1) & ~(page - 1);
    uintptr_t stackStart = 0;
    const std::vector<Range> mapped = mappings(stackStart);
    std::vector<Range> placeholders;
    uintptr_t free = top;
    for (const Range& mapping : mapped)
    {
        if (mapping.second <= free)
            continue;
        if (mapping.first > free && free < stackStart)
        {
            void* taken = mmap(reinterpret_cast<void*>(free), mapping.first - free, PROT_NONE,
                               MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE | MAP_FIXED_NOREPLACE,
                               -1, 0);
            if (taken != MAP_FAILED)
                placeholders.emplace_back(free, mapping.first);
        }
        free = std::max(free, mapping.second);
    }
    auto opened = open();
    for (const Range& placeholder : placeholders)
        munmap(reinterpret_cast<void*>(placeholder.first), placeholder.second - placeholder.first);
    return opened;
}

// Opens the library so that all of it lies inside the largest of the segments, which a close has
// just unmapped: placed to end in the middle of that segment. Null, with the reason, when it does
// not fit there or lies elsewhere.
void* openInside(const std::vector<Range>& gone, const std::string& path, std::string& why)
{
    const long page = sysconf(_SC_PAGESIZE);
    // Its size, from an opening anywhere.
    void* measured = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (measured == nullptr)
    {
        why = dlerror();
        return nullptr;
    }
    const std::vector<Range> own = segmentsOf(path);
    dlclose(measured);
    if (own.empty())
    {
        why = "the library's segments were not found";
        return nullptr;
    }
    const uintptr_t size = own.back().second - own.front().first + uintptr_t(page);
    const Range largest = *std::max_element(gone.begin(), gone.end(), [](Range a, Range b)
                                            { return a.second - a.first < b.second - b.first; });
    if (largest.second - largest.first < size + 2 * uintptr_t(page))
    {
        why = "the closed bundle has no segment the library fits in";
        return nullptr;
    }
    const uintptr_t top =
        (largest.first + (largest.second - largest.first + size) / 2) & ~uintptr_t(page - 1);
    for (int attempt = 0; attempt < 8; ++attempt)
    {
        void* library =
            withRoomOnlyBelow(top, [&path] { return dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL); });
        if (library == nullptr)
        {
            why = dlerror();
            return nullptr;
        }
        const std::vector<Range> placed = segmentsOf(path);
        if (!placed.empty() && within({largest}, placed.front().first, placed.back().second))
            return library;
        // Something else took the room meanwhile.
        dlclose(library);
    }
    why = "the library never came to lie where the bundle was";
    return nullptr;
}

template <class Function> Function probeFunction(void* library, const char* name)
{
    Function function = reinterpret_cast<Function>(dlsym(library, name));
    EXPECT_NE(function, nullptr) << name;
    return function;
}

// A holding of the main run loop's pending work, by the type of its block.
class PendingByType : public cocoa::Holdings
{
public:
    explicit PendingByType(const std::type_info& type) : __type(type) {}
    void hold(const cocoa::Holding& holding) override
    {
        if (holding.callableType != nullptr && *holding.callableType == __type)
            handedInFrom = holding.handedIn.caller;
    }
    const void* handedInFrom = nullptr;

private:
    const std::type_info& __type;
};

// Whether the frameworks know a filled slot of the holder that names the object.
bool slotListed(const cocoa::Object* holder, const cocoa::Object* named)
{
    const std::vector<cocoa::SlotContent> filled = cocoa::filledSlots();
    return std::any_of(filled.begin(), filled.end(),
                       [holder, named](const cocoa::SlotContent& content)
                       { return content.holder == holder && content.held == named; });
}

enum When
{
    WhereItLay,       // opened where the bundle's code lay, after its close
    AsTheBundleCloses // opened before the unload, closed by another thread as the bundle closes
};

enum Work
{
    Block,        // its thread hands the main run loop a block of the test's code
    Target,       // its code sets the target of the host's button
    Refusal,      // its code makes a refusal of hand-ins that picks nothing
    Pool,         // its code pushes an autorelease pool on the main thread
    StaticObject, // an object in its own memory goes into the host's array (it stays open)
    StaticSlot,   // a control in its own memory gets the host's target (it stays open)
};

struct Row
{
    const char* name;
    When when;
    Work work;
};

const Row kRows[] = {
    {"BlockHandedInWhereTheBundleLay", WhereItLay, Block},
    {"TargetSetWhereTheBundleLay", WhereItLay, Target},
    {"RefusalMadeWhereTheBundleLay", WhereItLay, Refusal},
    {"PoolPushedWhereTheBundleLay", WhereItLay, Pool},
    {"ObjectLyingWhereTheBundleLay", WhereItLay, StaticObject},
    {"SlotLyingWhereTheBundleLay", WhereItLay, StaticSlot},
    {"BlockOfALibraryClosedAsTheBundleCloses", AsTheBundleCloses, Block},
    {"TargetOfALibraryClosedAsTheBundleCloses", AsTheBundleCloses, Target},
    {"RefusalOfALibraryClosedAsTheBundleCloses", AsTheBundleCloses, Refusal},
    {"PoolOfALibraryClosedAsTheBundleCloses", AsTheBundleCloses, Pool},
};

void PrintTo(const Row& row, std::ostream* out)
{
    *out << row.name;
}

class AnotherLibrarysWork : public HostTest, public ::testing::WithParamInterface<Row>
{
protected:
    void SetUp() override
    {
        HostTest::SetUp();
        driver.onBrokenPromise = [this](const std::string& line) { broken.push_back(line); };
        button = new cocoa::Button(cocoa::NSMakeRect(0, 0, 40, 20));
        array = cocoa::Array::create();
    }
    void TearDown() override
    {
        cocoa::releaseAndClear(button);
        cocoa::releaseAndClear(array);
        cocoa::releaseAndClear(target);
    }

    // The probe's work; what it leaves is checked after the unload.
    void work(void* library, Work kind, std::vector<std::string>& where,
              const std::vector<Range>& gone)
    {
        switch (kind)
        {
        case Block:
        {
            auto ran = this->ran;
            std::function<void()> block = [ran] { ++*ran; };
            const std::type_info& type = block.target_type();
            probeFunction<HostileProbeHandInFromThread>(library, kHostileProbeHandInFromThread)(
                std::move(block), 0.0);
            PendingByType pending(type);
            cocoa::RunLoop::mainRunLoop()->__holdings(pending);
            ASSERT_NE(pending.handedInFrom, nullptr) << "the block is not pending";
            where.push_back("the block was handed in from " +
                            whereIn(gone, pending.handedInFrom));
            break;
        }
        case Target:
            probeFunction<HostileProbeSetTarget>(library, kHostileProbeSetTarget)(button, target);
            where.push_back("the target was set from the library's code, at " +
                            whereIn(gone, dlsym(library, kHostileProbeSetTarget)));
            break;
        case Refusal:
            refusal = probeFunction<HostileProbeMakeRefusal>(library, kHostileProbeMakeRefusal)(
                [](const cocoa::Provenance&) { return false; });
            where.push_back("the refusal was made from the library's code, at " +
                            whereIn(gone, dlsym(library, kHostileProbeMakeRefusal)));
            break;
        case Pool:
            pool = probeFunction<HostileProbePushPool>(library, kHostileProbePushPool)();
            where.push_back("the pool was pushed from the library's code, at " +
                            whereIn(gone, dlsym(library, kHostileProbePushPool)));
            break;
        case StaticObject:
            staticObject =
                probeFunction<HostileProbeStaticObject>(library, kHostileProbeStaticObject)();
            array->append(staticObject);
            where.push_back("the object lies at " + whereIn(gone, staticObject));
            break;
        case StaticSlot:
            staticControl =
                probeFunction<HostileProbeStaticControl>(library, kHostileProbeStaticControl)();
            staticControl->setTarget(target);
            where.push_back("the control lies at " + whereIn(gone, staticControl));
            break;
        }
    }

    // What the work left is still the library's after the unload: nothing of it was dropped,
    // ended, popped or forgotten. Then the test takes it back.
    void expectKept(Work kind)
    {
        switch (kind)
        {
        case Block:
            driver.pumpRunLoop();
            EXPECT_EQ(*ran, 1) << "the library's block was dropped unrun";
            break;
        case Target:
            EXPECT_EQ(button->target(), target) << "the target the library set was forgotten";
            break;
        case Refusal:
        {
            const std::vector<cocoa::HandInRefusal::Made> living =
                cocoa::HandInRefusal::living();
            EXPECT_TRUE(std::any_of(living.begin(), living.end(),
                                    [this](const cocoa::HandInRefusal::Made& made)
                                    { return made.at == refusal; }))
                << "the library's refusal was ended";
            delete refusal;
            break;
        }
        case Pool:
        {
            const std::vector<cocoa::AutoreleasePool::Pushed> pushed =
                cocoa::AutoreleasePool::pushedPools();
            EXPECT_TRUE(std::any_of(pushed.begin(), pushed.end(),
                                    [this](const cocoa::AutoreleasePool::Pushed& each)
                                    { return each.pool == pool; }))
                << "the library's pool was popped";
            delete pool;
            break;
        }
        case StaticObject:
            EXPECT_FALSE(cocoa::Census::isClosed(staticObject))
                << "the library's object was taken for the bundle's";
            EXPECT_EQ(array->count(), 1u) << "the host's array let go of the library's object";
            array->removeObjectIdenticalTo(staticObject);
            break;
        case StaticSlot:
            EXPECT_TRUE(slotListed(staticControl, target))
                << "the frameworks forgot the slot of the library's control";
            staticControl->setTarget(nullptr);
            break;
        }
    }

    std::vector<std::string> broken;
    cocoa::Button* button = nullptr;
    cocoa::Array* array = nullptr;
    cocoa::Object* target = new cocoa::Object;
    std::shared_ptr<int> ran = std::make_shared<int>(0);
    cocoa::HandInRefusal* refusal = nullptr;
    cocoa::AutoreleasePool* pool = nullptr;
    cocoa::Object* staticObject = nullptr;
    cocoa::Control* staticControl = nullptr;
};

TEST_P(AnotherLibrarysWork, StaysItsOwn)
{
    const Row& row = GetParam();
    std::string error;
    PluginRecord* raw = driver.load(privateCopyOf(kRawBundle), &error);
    ASSERT_NE(raw, nullptr) << error;
    const std::vector<Range> gone = segmentsOf(Bundle::executableOf(raw->bundlePath()));
    ASSERT_FALSE(gone.empty());
    const bool keptOpen = row.work == StaticObject || row.work == StaticSlot;
    std::vector<std::string> where;
    void* library = nullptr;
    if (row.when == AsTheBundleCloses)
    {
        library = dlopen(probePath().c_str(), RTLD_NOW | RTLD_LOCAL);
        ASSERT_NE(library, nullptr) << dlerror();
        work(library, row.work, where, gone);
        driver.onClosed = [&library]
        {
            std::thread([library] { dlclose(library); }).join();
            library = nullptr;
        };
    }
    else
        driver.onClosed = [&]
        {
            std::string why;
            library = openInside(gone, probePath(), why);
            ASSERT_NE(library, nullptr) << why;
            work(library, row.work, where, gone);
            if (!keptOpen)
            {
                dlclose(library);
                library = nullptr;
            }
        };
    const size_t logLines = cocoa::Application::sharedApplication()->logLines().size();
    driver.unload(raw);
    driver.onClosed = nullptr;
    ASSERT_TRUE(host.plugins().keptOpen().empty()) << "the bundle did not close";
    for (const std::string& line : where)
        std::printf("[ where    ] %s\n", line.c_str());
    EXPECT_EQ(where.size(), 1u) << "the library did not work between the close and the check";

    expectKept(row.work);
    EXPECT_TRUE(broken.empty()) << broken.front();
    const std::vector<std::string>& log = cocoa::Application::sharedApplication()->logLines();
    for (size_t i = logLines; i < log.size(); ++i)
        EXPECT_EQ(log[i].find("links to its closed code dropped"), std::string::npos) << log[i];
    if (library != nullptr)
        dlclose(library);
}

// Before the close, too: a block the library handed in, due later, from where the next bundle
// then comes to lie, is still pending as that bundle unloads. It was handed in before the
// bundle's code lay there, and stays the library's through the host's letting go and its check.
TEST_F(AnotherLibrarysWork, ABlockPendingFromWhereTheNextBundleComesToLieStaysItsOwn)
{
    struct OnVirtualTime
    {
        OnVirtualTime() { cocoa::RunLoop::setVirtualTime(true); }
        ~OnVirtualTime() { cocoa::RunLoop::setVirtualTime(false); }
    } onVirtualTime;
    const uintptr_t page = uintptr_t(sysconf(_SC_PAGESIZE));
    const std::string copy = privateCopyOf(kRawBundle);
    const std::string module = Bundle::executableOf(copy);
    std::string error;
    // The bundle's size, from an opening anywhere.
    PluginRecord* bundle = driver.load(copy, &error);
    ASSERT_NE(bundle, nullptr) << error;
    const std::vector<Range> measured = segmentsOf(Bundle::executableOf(bundle->bundlePath()));
    ASSERT_FALSE(measured.empty());
    const uintptr_t size = ((measured.back().second + page - 1) & ~(page - 1)) -
                           measured.front().first;
    driver.unload(bundle);

    // The library, with room for the bundle above it and below it.
    const Range room = freeRoomOf(3 * size);
    ASSERT_NE(room.second, 0u) << "no free room of " << 3 * size << " bytes";
    void* library = withRoomOnlyBelow(room.second - size, []
                                      { return dlopen(probePath().c_str(), RTLD_NOW | RTLD_LOCAL); });
    ASSERT_NE(library, nullptr) << dlerror();
    std::function<void()> block = [ran = this->ran] { ++*ran; };
    const std::type_info& type = block.target_type();
    // From this thread: a thread's stack would take the room the bundle comes to.
    probeFunction<HostileProbeHandIn>(library, kHostileProbeHandIn)(std::move(block), 10.0);
    dlclose(library);
    PendingByType pending(type);
    cocoa::RunLoop::mainRunLoop()->__holdings(pending);
    ASSERT_NE(pending.handedInFrom, nullptr) << "the block is not pending";
    const uintptr_t from = reinterpret_cast<uintptr_t>(pending.handedInFrom);

    // The bundle again, where the library was: its mapping ends above the hand-in's address,
    // within the free room around it.
    const Range around = freeRoomAround(from);
    const uintptr_t start =
        std::max(around.first, ((from + page) & ~(page - 1)) + page - size);
    ASSERT_LE(start + size, around.second) << "the library left no room for the bundle";
    bundle = withRoomOnlyBelow(start + size, [&] { return driver.load(copy, &error); });
    ASSERT_NE(bundle, nullptr) << error;
    const std::vector<Range> lies = segmentsOf(module);
    std::printf("[ where    ] the block was handed in from %s, before it lay there\n",
                whereIn(lies, pending.handedInFrom).c_str());
    ASSERT_TRUE(within(lies, from, from + 1)) << "the bundle came to lie elsewhere";

    driver.unload(bundle);
    EXPECT_TRUE(host.plugins().keptOpen().empty()) << "the bundle did not close";
    driver.advance(60 * 11);
    EXPECT_EQ(*ran, 1) << "the library's block was dropped unrun";
    EXPECT_TRUE(broken.empty()) << broken.front();
}

INSTANTIATE_TEST_SUITE_P(Rows, AnotherLibrarysWork, ::testing::ValuesIn(kRows),
                         [](const ::testing::TestParamInfo<Row>& info)
                         { return std::string(info.param.name); });

} // namespace
} // namespace test
} // namespace host
} // namespace orv
