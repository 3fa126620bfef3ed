// An interface colour kept in a JSON object under "__r", "__g", "__b" (numbers, 0 by
// default) and "__o" (the opacity, 1 by default). Components are stored as given, without
// clamping.
//
// Unlike the geometric views, this one answers from a cached colour, read from the members
// when the view is made and after each of its own writes; writes made through another view
// of the same object are seen by views made afterwards.
#pragma once

#include "aip/values/Color.h"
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

extern const char* const __persistentColorRedName;
extern const char* const __persistentColorGreenName;
extern const char* const __persistentColorBlueName;
extern const char* const __persistentColorOpacityName;

class PersistentColor : public plat::PersistentData
{
public:
    // A view over an existing object node, taking over the caller's reference; adds the
    // members the object lacks.
    explicit PersistentColor(json::Node* node);
    // A new object named by the key, without parent, holding the colour.
    PersistentColor(const Color& value, const std::string& key);
    ~PersistentColor() override;

    // The cached colour; reads no member.
    virtual Color color() const;
    // True when all four members were written; the cache is rebuilt from the members either
    // way, so it always shows what is stored.
    virtual bool setColor(const Color& value);

    // Whether the node is an object holding "__r", "__g", "__b" and "__o", of any kind.
    static bool validColorNode(json::Node* node);

private:
    void __constructCommon();
    void __makeColor();

    Color __color;
    plat::PersistentDictionary* __dict;
    plat::PersistentNumber* __redMember;
    plat::PersistentNumber* __greenMember;
    plat::PersistentNumber* __blueMember;
    plat::PersistentNumber* __opacityMember;
};

} // namespace aip
} // namespace orv
