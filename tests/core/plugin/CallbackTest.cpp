/*
 * Checks the member-function callbacks of the public family (core) and the platform family
 * (utils). Each binds an object pointer to a member function, and execute runs that member on the
 * object. A null object makes execute do nothing. clone gives a new callback bound to the same
 * object that outlives its original and can be used through the platform base. The small classes
 * below record what a call did, so each test can see whether and how the member ran.
 */
#include "core/plugin/Callback.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace
{

// Has one non-const and one const member, so a test binds both kinds to the same callback type.
class Recorder
{
public:
    virtual ~Recorder() = default;
    virtual void step() { log += "base;"; }
    void inspect() const { ++inspections; }

    std::string log;
    // mutable lets inspect, a const member, count its calls.
    mutable int inspections = 0;
};

// Overrides step, so binding &Recorder::step to a Derived object shows whether the call is
// dispatched virtually.
class Derived : public Recorder
{
public:
    void step() override { log += "derived;"; }
};

// Counts live instances so a test sees whether deleting a callback touched its object.
class Tracked
{
public:
    static int live;
    Tracked() { ++live; }
    ~Tracked() { --live; }
    void touch() { ++touches; }
    int touches = 0;
};
// Shared by every test in this file and never reset, so each test must leave it balanced.
int Tracked::live = 0;

TEST(Callback, RunsTheBoundMemberFunction)
{
    Recorder recorder;
    orv::core::__Callback<Recorder> mutating(&recorder, &Recorder::step);
    // A const member binds to the same __Callback<Recorder> type as the non-const one.
    orv::core::__Callback<Recorder> constant(&recorder, &Recorder::inspect);
    mutating.execute();
    constant.execute();
    constant.execute();
    EXPECT_EQ(recorder.log, "base;");
    EXPECT_EQ(recorder.inspections, 2);
}

// Its members do not use the object, so a call through a null object would show in the count.
struct StaticCounter
{
    static int calls;
    void hit() { ++calls; }
    void peek() const { ++calls; }
};
int StaticCounter::calls = 0;

TEST(Callback, NullObjectIsANoOpWhateverTheMember)
{
    // calls is static, so it is reset to make the zero below depend on this test alone.
    StaticCounter::calls = 0;
    // hit never reads the object, so the count stays 0 only if execute skipped the call
    // altogether.
    orv::core::__Callback<StaticCounter>(nullptr, &StaticCounter::hit).execute();
    orv::core::__Callback<StaticCounter>(nullptr, &StaticCounter::peek).execute();
    orv::utils::__Callback<StaticCounter>(nullptr, &StaticCounter::hit).execute();
    EXPECT_EQ(StaticCounter::calls, 0);

    StaticCounter counter;
    orv::core::__Callback<StaticCounter>(&counter, &StaticCounter::hit).execute();
    EXPECT_EQ(StaticCounter::calls, 1);

    // The framework's do-nothing callback: a null __Dummy; its clone is as harmless.
    orv::core::__Callback<orv::core::__Dummy> divider(nullptr, &orv::core::__Dummy::nothing);
    // clone returns a raw pointer that the caller owns, held here by unique_ptr.
    std::unique_ptr<orv::core::Callback> copy(divider.clone());
    copy->execute();
}

TEST(Callback, VirtualMemberRunsTheMostDerivedOverride)
{
    Derived derived;
    // The member pointer names the base function, yet both this callback and its clone must reach
    // Derived::step.
    orv::core::__Callback<Recorder> callback(&derived, &Recorder::step);
    callback.execute();
    std::unique_ptr<orv::core::Callback> clone(callback.clone());
    clone->execute();
    EXPECT_EQ(derived.log, "derived;derived;");
}

TEST(Callback, CloneOutlivesItsOriginalAndLeavesTheObjectAlive)
{
    {
        Tracked tracked;
        orv::core::Callback* clone = nullptr;
        {
            orv::core::__Callback<Tracked> original(&tracked, &Tracked::touch);
            // The clone is taken inside the inner scope and runs after the original is destroyed,
            // so it must not refer to the original.
            clone = original.clone();
        }
        clone->execute();
        EXPECT_EQ(tracked.touches, 1);

        std::unique_ptr<orv::core::Callback> second(clone->clone());
        delete clone;
        EXPECT_EQ(Tracked::live, 1) << "deleting a clone must not delete the bound object";
        second->execute();
        EXPECT_EQ(tracked.touches, 2);
    }
    // tracked is now out of scope; 0 shows that no callback destroyed or kept an extra Tracked.
    EXPECT_EQ(Tracked::live, 0);
}

TEST(Callback, PublicCloneServesAsPlatformCallback)
{
    Tracked tracked;
    orv::core::__Callback<Tracked> pub(&tracked, &Tracked::touch);

    // What a platform keeper receives: the public clone itself, through the platform base.
    std::unique_ptr<orv::utils::Callback> platform(pub.clone());
    platform->execute();
    std::unique_ptr<orv::utils::Callback> again(platform->clone());
    again->execute();
    EXPECT_EQ(tracked.touches, 2);
    EXPECT_NE(dynamic_cast<orv::core::Callback*>(again.get()), nullptr)
        << "cloning through the platform base keeps the public type";
}

TEST(Callback, PlatformFamilyBindsTheSameWay)
{
    Derived derived;
    orv::utils::__Callback<Recorder> callback(&derived, &Recorder::step);
    std::unique_ptr<orv::utils::Callback> clone(callback.clone());
    clone->execute();
    // A null object is a no-op in the platform family too, so log keeps only the one entry.
    orv::utils::__Callback<Recorder>(nullptr, &Recorder::step).execute();
    EXPECT_EQ(derived.log, "derived;");
}

} // namespace
