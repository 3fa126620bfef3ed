/*
 * Stores numbers in JSON number nodes. Every double passes through cleaned() before it reaches a
 * node, both at construction and on set; integers go in unchanged.
 */
#include "orv_plat/Sources/PersistentNumber.h"

#include "utils/Numeric.h"

#include <cfloat>

namespace orv
{
namespace plat
{

namespace
{

double cleaned(double value)
{
    // Example: NaN gives 0.0, negative infinity gives -DBL_MAX, and 1.5 passes through as 1.5.
    return utils::checkRange(utils::checkInf(utils::checkNaN(value, 0.0), DBL_MAX), -DBL_MAX,
                             DBL_MAX);
}

} // namespace

PersistentNumber::PersistentNumber(json::Node* node) : PersistentData(node, NumberType) {}

PersistentNumber::PersistentNumber(long long value, const std::string& key)
    : PersistentData(json::Node::createInt(key, value), NumberType)
{
}

// Delegating keeps an int literal, which would be ambiguous between long long and double, in the
// integer form.
PersistentNumber::PersistentNumber(int value, const std::string& key)
    : PersistentNumber(static_cast<long long>(value), key)
{
}

PersistentNumber::PersistentNumber(double value, const std::string& key)
    : PersistentData(json::Node::createFloat(key, cleaned(value)), NumberType)
{
}

PersistentNumber::~PersistentNumber() {}

long long PersistentNumber::intValue() const
{
    json::Node* node = __dataNodeRef();
    // Without a node the result is 0, as for a node of another kind.
    return node != nullptr ? node->intValue() : 0;
}

bool PersistentNumber::setIntValue(long long value)
{
    json::Node* node = __dataNodeRef();
    return node != nullptr && node->setIntValue(value);
}

double PersistentNumber::doubleValue() const
{
    json::Node* node = __dataNodeRef();
    return node != nullptr ? node->doubleValue() : 0.0;
}

bool PersistentNumber::setDoubleValue(double value)
{
    json::Node* node = __dataNodeRef();
    // Cleaning here as well as in the constructor keeps a later set from storing a NaN or an
    // infinity.
    return node != nullptr && node->setDoubleValue(cleaned(value));
}

} // namespace plat
} // namespace orv
