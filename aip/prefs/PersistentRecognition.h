// Recognition of stored values: the one road from a JSON node to the host-side view that
// stands for it. The typed containers use it for every member and element, and preference
// parsing uses it for the values it reads, so that a value is seen as the same kind wherever
// it is found.
//
// An object is tested against the typed layouts in a fixed order, and the first layout whose
// member names it holds decides its view: artboard point, artboard rectangle, art colour,
// colour, font, matrix, point, rectangle, size; any other object is a host-side dictionary.
// Only names are looked at, never the kinds of the members, and extra members do not matter,
// so ties go by the order alone (an object with "__abx", "__aby", "__x" and "__y" is an
// artboard point).
#pragma once

#include "json/Node.h"

#include <initializer_list>

namespace orv
{
namespace plat
{
class PersistentData;
class PersistentNumber;
} // namespace plat

namespace aip
{

// A new view for the node, taking over the caller's reference: an array gives an
// aip::PersistentArray, an object the view of the first layout it matches or an
// aip::PersistentDictionary, a bool, number or string the plain scalar view. Null for a null
// node and for a JSON null (whose reference is then dropped).
plat::PersistentData* __newTypedPersistentData(json::Node* node);

// The type code of the view that __newTypedPersistentData would make for the node, settled
// without making it; 0 for a null node and for a JSON null.
int __typedPersistentDataType(json::Node* node);

// Whether the node is an object holding a member under every one of the names, of any
// kind. The shape tests of the typed values are made of it.
bool __nodeHoldsMembers(json::Node* node, std::initializer_list<const char*> names);

// The number members of the typed values: a member held in another kind has no view, and
// then reads as the fallback and refuses writes.
double __numberMemberOr(const plat::PersistentNumber* member, double fallback);
bool __setNumberMember(plat::PersistentNumber* member, double value);

} // namespace aip
} // namespace orv
