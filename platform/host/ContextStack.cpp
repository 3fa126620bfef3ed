/*
 * Keeps pushed and suspended application contexts as heap records owned by two vectors, and each
 * record's address is the handle given out. push appends and counts. pop accepts only the handle
 * of the top record, so pushes and pops must pair last-in first-out. suspend makes a record only
 * while some context is in place. resume finds the handle by address among the suspended records
 * and removes it.
 */
#include "platform/host/ContextStack.h"

#include <algorithm>

namespace orv
{
namespace host
{

AIErr ContextStack::push(int64_t pluginId, AIAppContextHandle* context)
{
    if (context == nullptr)
        return kBadParameterErr;
    __stack.push_back(std::unique_ptr<Context>(new Context{pluginId}));
    ++__pushes;
    *context = reinterpret_cast<AIAppContextHandle>(__stack.back().get());
    return kNoErr;
}

AIErr ContextStack::pop(AIAppContextHandle context)
{
    // Pushing A then B and popping A is refused and counted, and the stack stays as it was.
    if (context == nullptr || __stack.empty() ||
        reinterpret_cast<Context*>(context) != __stack.back().get())
    {
        ++__refusedPops;
        return kBadParameterErr;
    }
    __stack.pop_back();
    return kNoErr;
}

AIErr ContextStack::suspend(AIAppContextHandle* context)
{
    // Nothing to suspend outside a message or push; the suspended record carries plug-in id 0.
    if (context == nullptr || !hasContext())
        return kBadParameterErr;
    __suspended.push_back(std::unique_ptr<Context>(new Context{0}));
    *context = reinterpret_cast<AIAppContextHandle>(__suspended.back().get());
    return kNoErr;
}

AIErr ContextStack::resume(AIAppContextHandle context, AIDocumentHandle)
{
    auto it = std::find_if(__suspended.begin(), __suspended.end(),
                           [context](const std::unique_ptr<Context>& c)
                           { return reinterpret_cast<AIAppContextHandle>(c.get()) == context; });
    // An unknown, already resumed or null handle is refused.
    if (context == nullptr || it == __suspended.end())
        return kBadParameterErr;
    __suspended.erase(it);
    return kNoErr;
}

} // namespace host
} // namespace orv
