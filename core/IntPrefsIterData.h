// The record of a preferences iterator: the dictionary walked (a dictionary preference over
// the file's container, sharing its record so that the document lives as long as the
// iterator) and the position in the container's members, each possibly absent. An iterator
// without either is empty.
#pragma once

#include <map>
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

class __IntPrefsIterData
{
public:
    typedef std::map<std::string, orv::json::Node*>::const_iterator Position;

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
