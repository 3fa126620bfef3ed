/*
 * Tests reference counting and autorelease pools on the base object. Probe counts live instances,
 * so each test can see exactly which release or pool drain destroys an object. The tests cover
 * retain and release pairing, nested pools that free only their own objects when they leave scope,
 * the implicit pool that takes autoreleases made with no pool open, and the teardown of very
 * deeply nested arrays and dictionaries.
 */
#include "platform/cocoa/Object.h"

#include "platform/cocoa/Collections.h"

#include <gtest/gtest.h>

namespace
{

// Counts live instances so that the tests see exactly when an object is freed.
class Probe : public cocoa::Object
{
public:
    // This static count is shared by every test, so each test must finish with all of its probes
    // freed.
    static int live;
    Probe() { ++live; }
    ~Probe() override { --live; }
};
int Probe::live = 0;

TEST(CocoaObject, ReleaseOfLastReferenceFrees)
{
    Probe* probe = new Probe;
    probe->retain();
    // new starts the count at 1 and retain raises it to 2; the first release leaves the probe
    // alive, and the second frees it.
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
    // The size is recorded rather than assumed to be zero, since earlier code may have left
    // objects in the implicit pool.
    const long before = cocoa::AutoreleasePool::implicitPoolSize();
    (new Probe)->autorelease();
    EXPECT_EQ(cocoa::AutoreleasePool::implicitPoolSize(), before + 1);
    cocoa::AutoreleasePool::drainImplicitPool();
    EXPECT_EQ(cocoa::AutoreleasePool::implicitPoolSize(), 0);
    EXPECT_EQ(Probe::live, 0);
}

// Arrays of arrays and dictionaries of dictionaries a hundred thousand deep end without a
// recursion by their depth, and every element ends with them before the last release returns.
TEST(CocoaObject, AHundredThousandNestedCollectionsEndWithoutRecursion)
{
    const int depth = 100000;
    cocoa::Array* array = cocoa::Array::create();
    cocoa::Dictionary* dictionary = cocoa::Dictionary::create();
    // append and setValue retain the probe, so the local release leaves each collection as its
    // only owner.
    for (cocoa::Object* innermost : {static_cast<cocoa::Object*>(array),
                                     static_cast<cocoa::Object*>(dictionary)})
    {
        Probe* probe = new Probe;
        if (innermost == array)
            array->append(probe);
        else
            dictionary->setValue("inner", probe);
        probe->release();
    }
    // Each pass wraps the previous collection and drops the local reference, so the outermost
    // holds the whole chain; 99,999 wrappers plus the innermost make 100,000 levels.
    for (int level = 1; level < depth; ++level)
    {
        cocoa::Array* outer = cocoa::Array::create();
        outer->append(array);
        array->release();
        array = outer;
        cocoa::Dictionary* around = cocoa::Dictionary::create();
        around->setValue("inner", dictionary);
        dictionary->release();
        dictionary = around;
    }
    EXPECT_EQ(Probe::live, 2);
    // The whole array chain and its probe must be gone before release returns, leaving only the
    // dictionary's probe.
    array->release();
    EXPECT_EQ(Probe::live, 1);
    dictionary->release();
    EXPECT_EQ(Probe::live, 0);
}

} // namespace
