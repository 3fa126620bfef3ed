// A transform matrix kept in a JSON object under "__a", "__b", "__c", "__d", "__tx" and
// "__ty" (numbers; the identity by default).
//
// The view reads the six members at every call. A member of another JSON kind is never
// replaced: the view reads its identity value and refuses to write it.
#pragma once

#include "aip/values/TransformMatrix.h"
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

extern const char* const __persistentMatrixAName;
extern const char* const __persistentMatrixBName;
extern const char* const __persistentMatrixCName;
extern const char* const __persistentMatrixDName;
extern const char* const __persistentMatrixTXName;
extern const char* const __persistentMatrixTYName;

class PersistentMatrix : public plat::PersistentData
{
public:
    // A view over an existing object node, taking over the caller's reference; adds the
    // members the object lacks.
    explicit PersistentMatrix(json::Node* node);
    // A new object named by the key, without parent, holding the matrix.
    PersistentMatrix(const TransformMatrix& value, const std::string& key);
    ~PersistentMatrix() override;

    virtual TransformMatrix matrix() const;
    // True when all six members were written.
    virtual bool setMatrix(const TransformMatrix& value);

    // Whether the node is an object holding all six members, of any kind.
    static bool validMatrixNode(json::Node* node);

private:
    void __constructCommon();

    plat::PersistentDictionary* __dict;
    plat::PersistentNumber* __aMember;
    plat::PersistentNumber* __bMember;
    plat::PersistentNumber* __cMember;
    plat::PersistentNumber* __dMember;
    plat::PersistentNumber* __txMember;
    plat::PersistentNumber* __tyMember;
};

} // namespace aip
} // namespace orv
