// Handles made while no plug-in is up (in a unit test, or by a static object) stay empty, share
// their record with their copies, and free it with the last of them; the leak checker of the
// sanitizer build fails this test when a record is left behind.
#include "core/dispatch/Annotator.h"
#include "core/dispatch/BuiltinMenuGroup.h"
#include "core/plugin/Callback.h"
#include "core/plugin/Globals.h"
#include "core/dispatch/MenuGroup.h"
#include "core/dispatch/MenuItem.h"
#include "core/dispatch/Notifier.h"
#include "core/messages/NotifierType.h"
#include "core/dispatch/Timer.h"

#include <gtest/gtest.h>

#include <initializer_list>

namespace orv
{
namespace core
{
namespace
{

const __Callback<__Dummy> nothing(nullptr, &__Dummy::nothing);

// The default handle, a handle whose construction needed the plug-in, and copies and
// assignments of both: every one is empty and all are equal.
template <class Handle> void expectEmptyAndShared(const Handle& made)
{
    Handle empty;
    Handle copy(made);
    Handle assigned;
    assigned = copy;
    for (const Handle* handle :
         std::initializer_list<const Handle*>{&empty, &made, &copy, &assigned})
        EXPECT_TRUE(handle->isEmpty());
    EXPECT_TRUE(copy == made);
    EXPECT_TRUE(made == empty);
}

TEST(HandlesWithoutPlugin, AreEmptyAndFreeTheirRecords)
{
    ASSERT_EQ(globals(), nullptr);
    expectEmptyAndShared(Notifier(ArtSelectionChangedNotifierType, nothing));
    expectEmptyAndShared(Timer("timer", 1.0, nothing));
    expectEmptyAndShared(Annotator("annotator", nothing));
    expectEmptyAndShared(MenuItem(AboutMenuGroup, "Item", nothing));
    expectEmptyAndShared(MenuGroup(AboutMenuGroup, "Group", false, false, false, false));
}

} // namespace
} // namespace core
} // namespace orv
