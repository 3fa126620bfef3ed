// A persistent string: a view over a JSON string node holding UTF-8 text.
#pragma once

#include "orv_plat/Sources/PersistentData.h"

#include <string>

namespace orv
{
namespace plat
{

class PersistentString : public PersistentData
{
public:
    // A view over an existing node, taking over its reference (the kind is trusted).
    explicit PersistentString(json::Node* node);
    // A new string node named by the key, without parent (value first, key second).
    PersistentString(const std::string& value, const std::string& key);
    ~PersistentString() override;

    // The text of a string node; a number node gives its text form, a bool node "true" or
    // "false", any other kind the empty string.
    virtual std::string stringValue() const;
    // False, with nothing stored, for a node that is not a string.
    virtual bool setStringValue(const std::string& value);
};

} // namespace plat
} // namespace orv
