// An interface size (width, height) kept in a JSON object under "__w" and "__h".
//
// The view reads the value from the members at every call, so it sees writes made through
// any other view of the same object. Over an object that lacks a member the view adds it
// with its default (0); a member of another JSON kind is never replaced: the view reads the
// default for it and refuses to write it.
#pragma once

#include "aip/values/Size.h"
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

extern const char* const __persistentSizeWName;
extern const char* const __persistentSizeHName;

class PersistentSize : public plat::PersistentData
{
public:
    // A view over an existing object node, taking over the caller's reference; adds the
    // members the object lacks.
    explicit PersistentSize(json::Node* node);
    // A new object named by the key, without parent, holding the value.
    PersistentSize(const Size& value, const std::string& key);
    ~PersistentSize() override;

    virtual Size size() const;
    // True when both members were written; false when a member is of another JSON kind
    // (the other one is still written).
    virtual bool setSize(const Size& value);

    // Whether the node is an object holding "__w" and "__h", of any kind.
    static bool validSizeNode(json::Node* node);

private:
    void __constructCommon();

    plat::PersistentDictionary* __dict;
    plat::PersistentNumber* __widthMember;
    plat::PersistentNumber* __heightMember;
};

} // namespace aip
} // namespace orv
