#include "platform/host/ThreadLocalEnds.h"

#include <dlfcn.h>
#include <map>
#include <mutex>

namespace orv
{
namespace host
{

namespace
{

// The modules' handles (what each registration names its module by) with their pending
// destructors. Never freed: destructors run at every thread's end, the process's last too.
struct Pending
{
    std::mutex mutex;
    std::map<uintptr_t, long> byModule;
};

Pending& registry()
{
    static Pending* one = new Pending;
    return *one;
}

// One destructor handed on: it runs the object's own, then notes that it has.
struct Registration
{
    void (*destructor)(void*);
    void* object;
    uintptr_t module;
};

// A registration that is no longer pending: its destructor ran, or was never handed on.
void forget(Registration* registration)
{
    {
        Pending& all = registry();
        std::lock_guard<std::mutex> lock(all.mutex);
        auto it = all.byModule.find(registration->module);
        if (it != all.byModule.end() && --it->second == 0)
            all.byModule.erase(it);
    }
    delete registration;
}

void runRegistered(void* data)
{
    Registration* registration = static_cast<Registration*>(data);
    registration->destructor(registration->object);
    forget(registration);
}

using Register = int (*)(void (*)(void*), void*, void*);

} // namespace

bool ThreadLocalEnds::pendingIn(const std::vector<std::pair<uintptr_t, uintptr_t>>& ranges)
{
    Pending& all = registry();
    std::lock_guard<std::mutex> lock(all.mutex);
    for (const auto& module : all.byModule)
        for (const auto& range : ranges)
            if (module.first >= range.first && module.first < range.second)
                return true;
    return false;
}

long ThreadLocalEnds::pending()
{
    Pending& all = registry();
    std::lock_guard<std::mutex> lock(all.mutex);
    long count = 0;
    for (const auto& module : all.byModule)
        count += module.second;
    return count;
}

} // namespace host
} // namespace orv

// The C library's registration of a thread-local destructor, as every module of the program
// reaches it. The C library's own keeps the module mapped until the destructor has run; it is
// handed the same module, so that it keeps doing so.
extern "C" __attribute__((visibility("default"))) int
__cxa_thread_atexit_impl(void (*destructor)(void*), void* object, void* module)
{
    using namespace orv::host;
    static const Register own =
        reinterpret_cast<Register>(dlsym(RTLD_NEXT, "__cxa_thread_atexit_impl"));
    if (own == nullptr)
        return -1;
    Registration* registration =
        new Registration{destructor, object, reinterpret_cast<uintptr_t>(module)};
    {
        Pending& all = registry();
        std::lock_guard<std::mutex> lock(all.mutex);
        ++all.byModule[registration->module];
    }
    const int result = own(&runRegistered, registration, module);
    if (result != 0)
        forget(registration);
    return result;
}
