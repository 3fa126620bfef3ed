// A persistent number: a view over a JSON number node, which holds either a 64-bit integer
// or a double and remembers which of the two was stored last. Doubles are stored cleaned:
// not-a-number becomes 0 and the infinities the largest finite double of their sign, so
// that every stored value can be written to a file and read back.
#pragma once

#include "orv_plat/Sources/PersistentData.h"

#include <string>

namespace orv
{
namespace plat
{

class PersistentNumber : public PersistentData
{
public:
    // A view over an existing node, taking over its reference (the kind is trusted).
    explicit PersistentNumber(json::Node* node);
    // New number nodes named by the key, without parent. The int form only saves callers
    // from choosing between the other two for a literal; it stores an integer.
    PersistentNumber(long long value, const std::string& key);
    PersistentNumber(int value, const std::string& key);
    PersistentNumber(double value, const std::string& key);
    ~PersistentNumber() override;

    // An integer as stored, a double rounded half away from zero, 0 or 1 for a bool node,
    // 0 for any other kind.
    virtual long long intValue() const;
    // False for a node that is not a number.
    virtual bool setIntValue(long long value);
    // A double as stored, an integer converted, 0 or 1 for a bool node, 0 otherwise.
    virtual double doubleValue() const;
    // Stores the cleaned double; false for a node that is not a number.
    virtual bool setDoubleValue(double value);
};

} // namespace plat
} // namespace orv
