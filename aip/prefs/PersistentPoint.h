// An interface point (x, y) kept in a JSON object under "__x" and "__y".
//
// The view reads the value from the members at every call, so it sees writes made through
// any other view of the same object. Over an object that lacks a member the view adds it
// with its default (0); a member of another JSON kind is never replaced: the view reads the
// default for it and refuses to write it.
#pragma once

#include "aip/values/Point.h"
#include "orv_plat/Sources/PersistentData.h"

#include <string>

namespace orv
{
namespace plat
{
class PersistentDictionary;
class PersistentNumber;
} // namespace plat

namespace aip
{

extern const char* const __persistentPointXName;
extern const char* const __persistentPointYName;

class PersistentPoint : public plat::PersistentData
{
public:
    // A view over an existing object node, taking over the caller's reference; adds the
    // members the object lacks.
    explicit PersistentPoint(json::Node* node);
    // A new object named by the key, without parent, holding the value.
    PersistentPoint(const Point& value, const std::string& key);
    ~PersistentPoint() override;

    virtual Point point() const;
    // True when both members were written; false when a member is of another JSON kind
    // (the other one is still written).
    virtual bool setPoint(const Point& value);

    // Whether the node is an object holding "__x" and "__y", of any kind.
    static bool validPointNode(json::Node* node);

private:
    void __constructCommon();

    plat::PersistentDictionary* __dict;
    plat::PersistentNumber* __xMember;
    plat::PersistentNumber* __yMember;
};

} // namespace aip
} // namespace orv
