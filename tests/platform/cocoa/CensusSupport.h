// What the tests of letting go share: a going of their own (objects a test names, whatever is
// made or handed in in the name of a test's owner token, and code at addresses a test names),
// and letting go until nothing more goes, as a program that closes code does.
#pragma once

#include "platform/cocoa/Census.h"

#include <set>
#include <string>
#include <vector>

namespace orvtest
{

class TestGoing : public cocoa::Going
{
public:
    explicit TestGoing(const void* owner = nullptr, bool mayCall = true)
        : owner(owner), __mayCall(mayCall)
    {
    }

    bool object(const cocoa::Object* object) const override
    {
        return objects.count(object) != 0 || (owner != nullptr && object->madeBy() == owner);
    }
    bool other(const cocoa::Holding& holding) const override
    {
        return (owner != nullptr && (holding.handedIn.owner == owner || holding.namedOwner == owner)) ||
               (holding.named != nullptr &&
                (named.count(holding.named) != 0 ||
                 objects.count(static_cast<const cocoa::Object*>(holding.named)) != 0)) ||
               code.count(holding.function) != 0 || code.count(holding.callableType) != 0 ||
               code.count(holding.calledFrom) != 0 || code.count(holding.handedIn.caller) != 0;
    }
    bool mayCall() const override { return __mayCall; }
    void cannotLetGo(const cocoa::Object* holder, const cocoa::Object*,
                     const std::string& why) const override
    {
        refusals.push_back(why);
        refusedBy.push_back(holder);
    }

    // What goes besides what is made or handed in in the owner's name: library objects (also
    // when a slot names them), anything else a slot names, and code.
    std::set<const cocoa::Object*> objects;
    std::set<const void*> named;
    std::set<const void*> code;
    const void* owner;
    mutable std::vector<std::string> refusals;
    mutable std::vector<const cocoa::Object*> refusedBy;

private:
    bool __mayCall;
};

// Lets go until a pass lets go of nothing (at most 64 passes); answers how many passes let go of
// something.
inline int letGoOfAll(const cocoa::Going& going)
{
    int passes = 0;
    while (passes < 64 && cocoa::Census::letGo(going) != 0)
        ++passes;
    return passes;
}

// What still holds what goes, one line each ("<class> <member>: <what>"), for a test's message.
inline std::vector<std::string> stillHeld(const cocoa::Going& going)
{
    std::vector<std::string> lines;
    for (const cocoa::Census::Violation& violation : cocoa::Census::check(going))
        lines.push_back(violation.holderClass + " " + violation.member + ": " + violation.what);
    return lines;
}

} // namespace orvtest
