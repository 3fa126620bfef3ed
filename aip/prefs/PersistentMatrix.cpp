/*
 * Converts between a TransformMatrix and six number members of a JSON object, reading and writing
 * them on each call. Both constructors run __constructCommon, which wraps the data node in a
 * platform dictionary and gets or creates one number view per coefficient. The value constructor
 * first builds a new unparented object node and then writes the matrix into it. matrix() and
 * setMatrix() go through the shared helpers in PersistentRecognition, so the JSON object is the
 * only state, and validMatrixNode is the shape test that recognition calls.
 */
#include "aip/prefs/PersistentMatrix.h"

#include "aip/prefs/PersistentRecognition.h"
#include "orv_plat/Sources/PersistentDictionary.h"
#include "orv_plat/Sources/PersistentNumber.h"

namespace orv
{
namespace aip
{

// These names are also what recognition tests, so renaming one changes which stored objects are
// read as matrices.
const char* const __persistentMatrixAName = "__a";
const char* const __persistentMatrixBName = "__b";
const char* const __persistentMatrixCName = "__c";
const char* const __persistentMatrixDName = "__d";
const char* const __persistentMatrixTXName = "__tx";
const char* const __persistentMatrixTYName = "__ty";

PersistentMatrix::PersistentMatrix(json::Node* node) : plat::PersistentData(node, MatrixType)
{
    __constructCommon();
}

PersistentMatrix::PersistentMatrix(const TransformMatrix& value, const std::string& key)
    : plat::PersistentData(json::Node::create(json::Node::ObjectType, key), MatrixType)
{
    __constructCommon();
    // Must follow __constructCommon, since setMatrix writes through the member views it creates.
    setMatrix(value);
}

// The six member views are released in reverse order of creation, then the dictionary that
// produced them.
PersistentMatrix::~PersistentMatrix()
{
    delete __tyMember;
    delete __txMember;
    delete __dMember;
    delete __cMember;
    delete __bMember;
    delete __aMember;
    delete __dict;
}

void PersistentMatrix::__constructCommon()
{
    // A member of another kind gives no view: it reads as the identity's value and refuses
    // writes.
    __dict = new plat::PersistentDictionary(dataNode());
    // The defaults are the identity's coefficients, so an object holding only "__tx": 5 is
    // completed to a=1, b=0, c=0, d=1, tx=5, ty=0.
    __aMember = __dict->getOrCreateDoubleMember(__persistentMatrixAName, 1.0);
    __bMember = __dict->getOrCreateDoubleMember(__persistentMatrixBName, 0.0);
    __cMember = __dict->getOrCreateDoubleMember(__persistentMatrixCName, 0.0);
    __dMember = __dict->getOrCreateDoubleMember(__persistentMatrixDName, 1.0);
    __txMember = __dict->getOrCreateDoubleMember(__persistentMatrixTXName, 0.0);
    __tyMember = __dict->getOrCreateDoubleMember(__persistentMatrixTYName, 0.0);
}

TransformMatrix PersistentMatrix::matrix() const
{
    // The fallbacks equal the creation defaults, so a member of another kind reads the same as a
    // freshly added one.
    return TransformMatrix(__numberMemberOr(__aMember, 1.0), __numberMemberOr(__bMember, 0.0),
                           __numberMemberOr(__cMember, 0.0), __numberMemberOr(__dMember, 1.0),
                           __numberMemberOr(__txMember, 0.0), __numberMemberOr(__tyMember, 0.0));
}

bool PersistentMatrix::setMatrix(const TransformMatrix& value)
{
    // Every member is written even when one fails, so that the others hold the new value.
    bool all = __setNumberMember(__aMember, value.a);
    // The call comes before "&& all" on purpose: written the other way round, short-circuiting
    // would skip every write after the first failure.
    all = __setNumberMember(__bMember, value.b) && all;
    all = __setNumberMember(__cMember, value.c) && all;
    all = __setNumberMember(__dMember, value.d) && all;
    all = __setNumberMember(__txMember, value.tx) && all;
    all = __setNumberMember(__tyMember, value.ty) && all;
    return all;
}

bool PersistentMatrix::validMatrixNode(json::Node* node)
{
    // Only the names are checked, so an object whose six members all hold strings still counts as
    // a matrix.
    return __nodeHoldsMembers(node, {__persistentMatrixAName, __persistentMatrixBName,
                                     __persistentMatrixCName, __persistentMatrixDName,
                                     __persistentMatrixTXName, __persistentMatrixTYName});
}

} // namespace aip
} // namespace orv
