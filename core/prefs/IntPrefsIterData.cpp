/*
 * Moves a walk position through an object's members by name instead of by map iterator, looking up
 * the neighbour again in the sorted member map at each step. The iterator record frees its owned
 * dictionary and position.
 */
#include "core/prefs/IntPrefsIterData.h"

#include "core/prefs/DictionaryPref.h"

namespace orv
{
namespace core
{

__PrefMemberPosition::__PrefMemberPosition(const Members& members)
    : __atEnd(members.empty()), __name(members.empty() ? std::string() : members.begin()->first)
{
}

void __PrefMemberPosition::next(const Members& members)
{
    if (__atEnd)
        return;
    // upper_bound gives the first name strictly greater than the stored one, so a stood-on member
    // removed since still leads on: with members a and c, standing on a removed b, next lands on
    // c.
    Members::const_iterator following = members.upper_bound(__name);
    if (following == members.end())
    {
        __atEnd = true;
        __name.clear();
        return;
    }
    __name = following->first;
}

void __PrefMemberPosition::previous(const Members& members)
{
    // lower_bound gives the first name not less than the stored one, so one step back reaches the
    // member before it even when the stood-on name is gone.
    Members::const_iterator here = __atEnd ? members.end() : members.lower_bound(__name);
    if (here == members.begin())
        return;
    --here;
    __atEnd = false;
    __name = here->first;
}

bool __PrefMemberPosition::operator==(const __PrefMemberPosition& other) const
{
    return __atEnd == other.__atEnd && __name == other.__name;
}

__IntPrefsIterData::__IntPrefsIterData() : dictionary(nullptr), position(nullptr) {}

__IntPrefsIterData::~__IntPrefsIterData()
{
    delete dictionary;
    delete position;
}

} // namespace core
} // namespace orv
