#include "platform/cocoa/Object.h"

#include <gtest/gtest.h>

namespace
{

// Counts live instances so that the tests see exactly when an object is freed.
class Probe : public cocoa::Object
{
public:
    static int live;
    Probe() { ++live; }
    ~Probe() override { --live; }
};
int Probe::live = 0;

TEST(CocoaObject, ReleaseOfLastReferenceFrees)
{
    Probe* probe = new Probe;
    probe->retain();
    EXPECT_EQ(probe->retainCount(), 2);
    probe->release();
    EXPECT_EQ(Probe::live, 1);
    probe->release();
    EXPECT_EQ(Probe::live, 0);
}

TEST(CocoaObject, AutoreleasedObjectsLiveUntilTheirPoolDrains)
{
    {
        cocoa::AutoreleasePool outer;
        (new Probe)->autorelease();
        {
            cocoa::AutoreleasePool inner;
            (new Probe)->autorelease();
            EXPECT_EQ(Probe::live, 2);
        }
        EXPECT_EQ(Probe::live, 1) << "the inner pool frees only its own objects";
    }
    EXPECT_EQ(Probe::live, 0);
}

TEST(CocoaObject, ImplicitPoolTakesObjectsOutsideAnyPool)
{
    const long before = cocoa::AutoreleasePool::implicitPoolSize();
    (new Probe)->autorelease();
    EXPECT_EQ(cocoa::AutoreleasePool::implicitPoolSize(), before + 1);
    cocoa::AutoreleasePool::drainImplicitPool();
    EXPECT_EQ(cocoa::AutoreleasePool::implicitPoolSize(), 0);
    EXPECT_EQ(Probe::live, 0);
}

} // namespace
