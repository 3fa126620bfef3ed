// What the array and dictionary preferences share: turning the persistent views that their
// host-side containers hand out into preference values, and their lists of values into lists
// of persistent objects.
#pragma once

#include "core/plugin/Globals.h"
#include "core/prefs/PrefData.h"
#include "orv_plat/Sources/PersistentData.h"
#include "utils/Vector.h"

#include <map>
#include <memory>
#include <string>

namespace orv
{
namespace json
{
class Node;
}

namespace core
{

class DictionaryPref;

// The members of the dictionary's JSON object, as its record keeps them; null without a
// dictionary or when it has no object.
const orv::json::Node::Members* __prefMembersOf(const DictionaryPref* dictionary);

// The persistent objects of the listed values, in list order; null pointers and empty values
// are left out. A null list gives an empty one.
orv::utils::Vector<orv::plat::PersistentData*> __persistentList(const PrefDataList* list);

// Wraps a view handed out by a container (taken over) in a new value of the kind the factory
// chooses, into out; false, with out untouched, for a null view or one no kind stands for.
bool __prefFromPersistent(orv::plat::PersistentData* found, std::unique_ptr<PrefData>& out);

// Binds out to the value of a typed lookup (found, taken over): false, with out untouched,
// when there is nothing, when the factory's kind is not the expected one, or when out cannot
// share a record (no globals record).
template <class Out>
bool __prefTypedResult(orv::plat::PersistentData* found, PrefData::Type type, Out& out)
{
    std::unique_ptr<PrefData> value;
    if (!__prefFromPersistent(found, value) || value->dataType() != type || globals() == nullptr)
        return false;
    out = *value;
    return true;
}

} // namespace core
} // namespace orv
