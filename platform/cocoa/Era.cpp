#include "platform/cocoa/Era.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <mutex>

namespace cocoa
{

namespace
{

// The era and whether a watch lives, in one word, so that a thread reads both at once: the era
// shifted left by one, the lowest bit set while a watch lives. Read at every hand-in and every
// object's making; written only as an era begins.
std::atomic<uint64_t> state{uint64_t(1) << 1};

const uint64_t kWatching = 1;

uint64_t eraOf(uint64_t word)
{
    return word >> 1;
}

// The watch: its lock, its question, and whether the code went. Set and cleared under the lock,
// with the state.
std::mutex watchMutex;
std::function<bool()>* watchQuestion = nullptr;
bool watchSawItGo = false;

[[noreturn]] void fault(const char* what)
{
    std::fprintf(stderr, "cocoa::CodeWatch: %s\n", what);
    std::fflush(stderr);
    std::abort();
}

// While a watch lives: the watch's era while the code is still there, the next once it is gone.
// A watch that ended meanwhile has begun the era after it, which dates this.
uint64_t datedByTheWatch()
{
    std::lock_guard<std::mutex> lock(watchMutex);
    const uint64_t word = state.load(std::memory_order_acquire);
    if ((word & kWatching) == 0)
        return eraOf(word);
    if (!watchSawItGo && !(*watchQuestion)())
        watchSawItGo = true;
    return eraOf(word) + (watchSawItGo ? 1 : 0);
}

} // namespace

uint64_t currentEra()
{
    const uint64_t word = state.load(std::memory_order_acquire);
    if ((word & kWatching) == 0)
        return eraOf(word);
    return datedByTheWatch();
}

uint64_t beginEra()
{
    std::lock_guard<std::mutex> lock(watchMutex);
    const uint64_t word = state.load(std::memory_order_relaxed);
    if ((word & kWatching) != 0)
        fault("an era begun while a watch lives");
    const uint64_t era = eraOf(word) + 1;
    state.store(era << 1, std::memory_order_release);
    return era;
}

CodeWatch::CodeWatch(std::function<bool()> isThere)
{
    std::lock_guard<std::mutex> lock(watchMutex);
    const uint64_t word = state.load(std::memory_order_relaxed);
    if ((word & kWatching) != 0)
        fault("a second watch while one lives");
    watchQuestion = new std::function<bool()>(std::move(isThere));
    watchSawItGo = false;
    __whileThere = eraOf(word) + 1;
    state.store((__whileThere << 1) | kWatching, std::memory_order_release);
}

void CodeWatch::end()
{
    if (__ended)
        return;
    __ended = true;
    std::function<bool()>* question = nullptr;
    {
        std::lock_guard<std::mutex> lock(watchMutex);
        state.store(gone() << 1, std::memory_order_release);
        question = watchQuestion;
        watchQuestion = nullptr;
    }
    delete question;
}

} // namespace cocoa
