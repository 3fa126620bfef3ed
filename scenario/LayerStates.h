// The visible, locked and printed states of a document's top-level layers, by title: what the
// scenario prints after each step and what it expects the step to have left.
#pragma once

#include <map>
#include <ostream>
#include <string>
#include <vector>

namespace orv
{
namespace host
{
class Document;
}

namespace scenario
{

struct LayerState
{
    bool visible = true;
    bool locked = false;
    bool printed = true;
};

bool operator==(const LayerState& a, const LayerState& b);
bool operator!=(const LayerState& a, const LayerState& b);

class LayerStates
{
public:
    // The top-level layers of the document as they stand, top first.
    static LayerStates of(const host::Document& document);

    bool has(const std::string& title) const;
    LayerState& operator[](const std::string& title);
    const std::vector<std::string>& titles() const { return __titles; }

    // One line per layer: its title and its three states.
    void print(std::ostream& out) const;
    // One line per layer whose states differ from the expected ones, saying how; empty when
    // all agree.
    std::vector<std::string> differencesFrom(const LayerStates& expected) const;

private:
    std::vector<std::string> __titles;
    std::map<std::string, LayerState> __states;
};

} // namespace scenario
} // namespace orv
