// A persistent bool: a view over a JSON bool node.
#pragma once

#include "orv_plat/Sources/PersistentData.h"

#include <string>

namespace orv
{
namespace plat
{

class PersistentBool : public PersistentData
{
public:
    // A view over an existing node, taking over its reference. The node's kind is trusted:
    // the store and the containers only make views that match it.
    explicit PersistentBool(json::Node* node);
    // A new bool node named by the key, without parent.
    PersistentBool(bool value, const std::string& key);
    ~PersistentBool() override;

    // False for a node of another kind.
    virtual bool boolValue() const;
    // False, with nothing stored, for a node of another kind.
    virtual bool setBoolValue(bool value);
};

} // namespace plat
} // namespace orv
