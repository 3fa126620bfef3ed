// The record of a preferences iterator: the dictionary walked (a dictionary preference over
// the file's container, sharing its record so that the document lives as long as the
// iterator) and the position in the container's members, each possibly absent. An iterator
// without either is empty.
#pragma once

#include "json/Node.h"

#include <map>
#include <string>

namespace orv
{
namespace core
{

class DictionaryPref;

// A place in the members of a walked object: the name of the member stood on, or the end.
// A name stays meaningful whatever is added to or removed from the object during a walk,
// where a kept position in the member map would dangle once its member is removed.
class __PrefMemberPosition
{
public:
    typedef orv::json::Node::Members Members;

    // At the first member; at the end at once for an object without members.
    explicit __PrefMemberPosition(const Members& members);

    bool atEnd() const { return __atEnd; }
    // The name stood on (perhaps of a member removed since); "" at the end.
    const std::string& name() const { return __name; }
    // To the first member after the name; after the last one, to the end. At the end,
    // nothing changes.
    void next(const Members& members);
    // To the last member before the name, or from the end to the last member. Before the
    // first member, nothing changes.
    void previous(const Members& members);
    bool operator==(const __PrefMemberPosition& other) const;
    bool operator!=(const __PrefMemberPosition& other) const { return !(*this == other); }

private:
    bool __atEnd;
    std::string __name;
};

class __IntPrefsIterData
{
public:
    typedef __PrefMemberPosition Position;

    __IntPrefsIterData();
    virtual ~__IntPrefsIterData();

    // Owned, possibly null.
    DictionaryPref* dictionary;
    // Owned, possibly null.
    Position* position;

private:
    __IntPrefsIterData(const __IntPrefsIterData&) = delete;
    __IntPrefsIterData& operator=(const __IntPrefsIterData&) = delete;
};

} // namespace core
} // namespace orv
