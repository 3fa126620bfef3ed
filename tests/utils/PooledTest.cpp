// Class-wide pooling: objects of the class's own size come from its block pool and go back to
// it, through a pointer to any base; a derived class of another size uses the system allocator.
#include "utils/Pooled.h"

#include <gtest/gtest.h>

#include <memory>

namespace orv
{
namespace utils
{
namespace
{

struct Record : Pooled<Record>
{
    virtual ~Record() = default;
    long value = 0;
};

struct LargerRecord : Record
{
    char more[48] = {};
};

TEST(Pooled, OnlyObjectsOfTheClassesOwnSizeComeFromItsPool)
{
    const long before = BlockPoolBalance::thread();
    std::unique_ptr<Record> pooled(new Record);
    EXPECT_EQ(BlockPoolBalance::thread(), before + 1);
    std::unique_ptr<Record> larger(new LargerRecord);
    EXPECT_EQ(BlockPoolBalance::thread(), before + 1);

    // Deleted through the base, each goes back where it came from.
    larger.reset();
    EXPECT_EQ(BlockPoolBalance::thread(), before + 1);
    pooled.reset();
    EXPECT_EQ(BlockPoolBalance::thread(), before);
}

} // namespace
} // namespace utils
} // namespace orv
