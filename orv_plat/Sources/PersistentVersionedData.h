// A persistent object that carries a version: the members "__vn" (an integer, the version
// number) and "__vs" (a string, the version string) of its JSON object. The preferences
// store is one; the version lets a later release of a plug-in recognise and upgrade what an
// earlier one saved.
#pragma once

#include "orv_plat/Sources/PersistentData.h"

#include <string>

namespace orv
{
namespace plat
{

extern const char* const __persistentVersionedDataVersionNumberName;
extern const char* const __persistentVersionedDataVersionStringName;

class PersistentVersionedData : public PersistentData
{
public:
    // Takes over the node's reference and adds the version members it lacks (0 and the empty
    // string). A member that is present with another kind is left as it is; a node that is
    // not an object gains nothing.
    PersistentVersionedData(json::Node* node, Type type);
    ~PersistentVersionedData() override;

    // "__vn" as a 32-bit integer (clamped to that range); 0 when it is absent.
    virtual int versionNumber() const;
    // False when "__vn" is absent or not a number.
    virtual bool setVersionNumber(int number);
    // The text of "__vs"; empty when it is absent.
    virtual std::string versionString() const;
    // False when "__vs" is absent or not a string.
    virtual bool setVersionString(const std::string& text);

    // Whether the node is an object holding both version members, of any kind.
    static bool validVersionedDataNode(json::Node* node);

private:
    json::NodeRef __versionMember(const char* name) const;
};

} // namespace plat
} // namespace orv
