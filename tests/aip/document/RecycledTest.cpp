// Recycling of the blocks of small document objects: a freed block serves the next object of
// its class, and never an object of another size.
#include "aip/document/Recycled.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace orv
{
namespace aip
{
namespace test
{
namespace
{

class Small : public Recycled<Small, 2>
{
public:
    virtual ~Small() = default;
    int64_t value = 1;
};

class Larger : public Small
{
public:
    int64_t more[8] = {};
};

TEST(Recycled, AFreedBlockServesTheNextObjectOfItsSizeOnly)
{
    Small* first = new Small();
    const void* block = first;
    delete first;

    // A derived class of another size is never handed the kept block, and its own block goes
    // back to the allocator through the base's delete.
    Small* larger = new Larger();
    EXPECT_NE(static_cast<const void*>(larger), block);
    delete larger;

    Small* again = new Small();
    if (ORV_RECYCLE_BLOCKS)
    {
        EXPECT_EQ(static_cast<const void*>(again), block);
    }
    EXPECT_EQ(again->value, 1);

    // Beyond the number kept, blocks go back to the allocator; all of them stay usable.
    Small* objects[4] = {again, new Small(), new Small(), new Small()};
    for (Small* object : objects)
        delete object;
    for (Small*& object : objects)
    {
        object = new Small();
        EXPECT_EQ(object->value, 1);
    }
    for (Small* object : objects)
        delete object;
}

} // namespace
} // namespace test
} // namespace aip
} // namespace orv
