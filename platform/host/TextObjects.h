// The objects of the simulated text engine, as its suites hand them out: each is a counted
// host object of one kind (one kind per suite of platform/sdk/ATESuiteList.h), named by its
// address. Two counts are kept apart: the references handed to callers (who give them back
// with Release), and the references the host model keeps (a document on its stories, frames
// and styles, an object on what it is made of). When both reach 0 the object gives back what
// it holds and is dead: its record stays until the host goes, so its address is never handed
// out again and a late release is caught.
#pragma once

#include "platform/sdk/ATESuiteList.h"

#include <cstdint>

namespace orv
{
namespace host
{

enum class TextKind : int32_t
{
#define ORV_TEXT_KIND(Short, Version) Short,
    ATE_SUITE_LIST(ORV_TEXT_KIND)
#undef ORV_TEXT_KIND
        Count
};

// "ATE <short name> Suite" of the kind.
const char* textSuiteName(TextKind kind);
// The kind's short name ("TextRange").
const char* textKindName(TextKind kind);

class TextEngine;

class TextObject
{
public:
    explicit TextObject(TextKind kind) : __kind(kind) {}
    virtual ~TextObject() = default;
    TextObject(const TextObject&) = delete;
    TextObject& operator=(const TextObject&) = delete;

    TextKind kind() const { return __kind; }
    // References held by callers, and by the host model.
    int32_t callerReferences() const { return __callerRefs; }
    int32_t modelReferences() const { return __modelRefs; }
    bool alive() const { return __alive; }

protected:
    // Gives back what the object holds; runs once, when the last reference goes.
    virtual void dispose() {}

private:
    friend class TextEngine;
    TextKind __kind;
    int32_t __callerRefs = 0;
    int32_t __modelRefs = 0;
    bool __alive = true;
};

} // namespace host
} // namespace orv
