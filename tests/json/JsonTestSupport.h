// Helpers of the JSON tests: a holder that gives a node reference back at the end of a
// scope, and the count of blocks this test program has taken from the global allocator
// and not yet given back, so that a test can see that an operation freed all it made.
#pragma once

#include "json/Node.h"

namespace jsontest
{

long liveAllocations();

class Ref
{
public:
    explicit Ref(orv::json::Node* node) : __node(node) {}
    ~Ref()
    {
        if (__node != nullptr)
            __node->release();
    }
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;

    orv::json::Node* operator->() const { return __node; }
    orv::json::Node* get() const { return __node; }

private:
    orv::json::Node* __node;
};

} // namespace jsontest
