#include "platform/cocoa/ClosedCode.h"

#include "platform/cocoa/Application.h"
#include "platform/cocoa/Census.h"

#include <mutex>
#include <unordered_set>
#include <vector>

namespace cocoa
{

namespace
{

// Never freed: what is kept must outlive every static destructor of the process.
struct Kept
{
    std::mutex mutex;
    std::vector<Object*> closed;
    std::unordered_set<const void*> addresses;
    std::vector<Object*> released;
};

Kept& kept()
{
    static Kept* one = new Kept;
    return *one;
}

} // namespace

void ClosedCode::close(Object* object, const std::string& whose, const std::string& what)
{
    Census::close(object);
    {
        std::lock_guard<std::mutex> lock(kept().mutex);
        kept().closed.push_back(object);
        kept().addresses.insert(object);
    }
    NSLog(whose + " left " + what + " as its bundle closed");
}

void ClosedCode::keepObject(Object* object)
{
    std::lock_guard<std::mutex> lock(kept().mutex);
    kept().released.push_back(object);
}

size_t ClosedCode::closedCount()
{
    std::lock_guard<std::mutex> lock(kept().mutex);
    return kept().closed.size();
}

bool ClosedCode::closedAt(const void* address)
{
    // An object whose memory went with its library lay there too, until a new one is made there.
    if (Census::__gone(static_cast<const Object*>(address)))
        return true;
    std::lock_guard<std::mutex> lock(kept().mutex);
    return kept().addresses.count(address) != 0;
}

} // namespace cocoa
