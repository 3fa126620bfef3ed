// An art colour kept in a JSON object: the host's colour kind under "__type" (with the codes
// 64217 and 64231 of this format for Lab and HSB, which the host record cannot hold), up to
// four components "__c1" to "__c4", and for a named colour its custom colour's flags, name,
// tint and model ("__customFlags", "__customName", "__customTint", "__customType"). Pattern
// and gradient paints keep only their kind.
//
// The view answers from a cached colour, read from the members when it is made and after
// each of its own writes. A named colour is made anew with the host each time it is read.
// None, pattern and gradient kinds read as the none colour.
#pragma once

#include "aip/paint/ArtColor.h"
#include "orv_plat/Sources/PersistentData.h"

#include <string>

namespace orv
{
namespace plat
{
class PersistentDictionary;
class PersistentNumber;
class PersistentString;
} // namespace plat

namespace aip
{

extern const char* const __persistentColorComponent1Name;
extern const char* const __persistentColorComponent2Name;
extern const char* const __persistentColorComponent3Name;
extern const char* const __persistentColorComponent4Name;
extern const char* const __persistentColorTypeName;
extern const char* const __persistentColorCustomFlagsName;
extern const char* const __persistentColorCustomNameName;
extern const char* const __persistentColorCustomTintName;
extern const char* const __persistentColorCustomTypeName;

class PersistentArtColor : public plat::PersistentData
{
public:
    // The format's own kinds for the two models the host record cannot hold.
    static const long long LabKind = 64217;
    static const long long HSBKind = 64231;

    // A view over an existing object node, taking over the caller's reference; adds the
    // members the object lacks.
    explicit PersistentArtColor(json::Node* node);
    // A new object named by the key, without parent, holding the colour.
    PersistentArtColor(const ArtColor& value, const std::string& key);
    ~PersistentArtColor() override;

    // The cached colour; reads no member.
    virtual ArtColor artColor() const;
    // True when every member write succeeded; the cache is rebuilt from the members.
    virtual bool setArtColor(const ArtColor& value);

    // Whether the node is an object holding all nine members, of any kind.
    static bool validArtColorNode(json::Node* node);

private:
    void __constructCommon();
    void __makeColor();

    ArtColor __color;
    plat::PersistentDictionary* __dict;
    plat::PersistentNumber* __component1;
    plat::PersistentNumber* __component2;
    plat::PersistentNumber* __component3;
    plat::PersistentNumber* __component4;
    plat::PersistentNumber* __type;
    plat::PersistentNumber* __customFlags;
    plat::PersistentNumber* __customTint;
    plat::PersistentNumber* __customType;
    plat::PersistentString* __customName;
};

} // namespace aip
} // namespace orv
