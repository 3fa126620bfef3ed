// The application contexts ("AI Context Suite"). A context is in place while the host
// delivers a message or while a pushed context is on the stack. Pushes and pops pair up
// last-in first-out: only the innermost context can be popped, and a pop of anything else
// (a null handle, an outer context, a context already popped) is refused and counted, so
// that a test can assert the stack ended balanced. A push the host refuses (fault
// injection) is counted too; it leaves nothing on the stack.
#pragma once

#include "platform/sdk/AITypes.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace orv
{
namespace host
{

class ContextStack
{
public:
    struct Context
    {
        int64_t pluginId;
    };

    AIErr push(int64_t pluginId, AIAppContextHandle* context);
    AIErr pop(AIAppContextHandle context);
    // Suspends the context in place; there is one only inside a message or a push.
    AIErr suspend(AIAppContextHandle* context);
    AIErr resume(AIAppContextHandle context, AIDocumentHandle document);

    void enterMessage() { ++__messageDepth; }
    void leaveMessage() { --__messageDepth; }
    int messageDepth() const { return __messageDepth; }

    bool hasContext() const { return __messageDepth > 0 || !__stack.empty(); }
    size_t depth() const { return __stack.size(); }
    size_t suspended() const { return __suspended.size(); }
    int64_t pushes() const { return __pushes; }
    int64_t refusedPushes() const { return __refusedPushes; }
    void countRefusedPush() { ++__refusedPushes; }
    int64_t refusedPops() const { return __refusedPops; }
    // Nothing left pushed or suspended, and no pop was refused.
    bool balanced() const { return __stack.empty() && __suspended.empty() && __refusedPops == 0; }

private:
    std::vector<std::unique_ptr<Context>> __stack;
    std::vector<std::unique_ptr<Context>> __suspended;
    int __messageDepth = 0;
    int64_t __pushes = 0;
    int64_t __refusedPushes = 0;
    int64_t __refusedPops = 0;
};

} // namespace host
} // namespace orv
