/*
 * Reads the flags of a document's layer records into a map keyed by title, and compares two such
 * sets. operator[] records each title once in __titles, in the order of first use, so print and
 * differencesFrom walk the layers in that order rather than in the map's alphabetical one.
 */
#include "scenario/LayerStates.h"

#include "platform/host/Document.h"

#include <iomanip>

namespace orv
{
namespace scenario
{

namespace
{

std::string describe(const LayerState& state)
{
    // The padding keeps the columns aligned: "hidden " is as wide as "visible", and "locked  " as
    // wide as "unlocked".
    return std::string(state.visible ? "visible" : "hidden ") + "  " +
           (state.locked ? "locked  " : "unlocked") + "  " +
           (state.printed ? "printed" : "not printed");
}

} // namespace

bool operator==(const LayerState& a, const LayerState& b)
{
    return a.visible == b.visible && a.locked == b.locked && a.printed == b.printed;
}

bool operator!=(const LayerState& a, const LayerState& b)
{
    return !(a == b);
}

LayerStates LayerStates::of(const host::Document& document)
{
    LayerStates states;
    for (const host::LayerRecord* layer : document.layers())
    {
        // A title that occurs twice yields one entry: the later layer's flags win, while the title
        // keeps its first place.
        LayerState& state = states[layer->options.title];
        state.visible = layer->options.visible;
        // Locked is stored as the inverse of the record's editable flag.
        state.locked = !layer->options.editable;
        state.printed = layer->options.printed;
    }
    return states;
}

bool LayerStates::has(const std::string& title) const
{
    return __states.count(title) != 0;
}

LayerState& LayerStates::operator[](const std::string& title)
{
    if (!has(title))
        __titles.push_back(title);
    return __states[title];
}

void LayerStates::print(std::ostream& out) const
{
    for (const std::string& title : __titles)
        out << "    " << std::left << std::setw(14) << title << describe(__states.at(title))
            << "\n";
}

std::vector<std::string> LayerStates::differencesFrom(const LayerStates& expected) const
{
    std::vector<std::string> differences;
    // Expected titles are reported first, then unexpected ones. Expected A, B against this B, C
    // gives a line saying A is missing, a line for B only if its flags differ, and then a line
    // saying C is not expected.
    for (const std::string& title : expected.__titles)
    {
        if (!has(title))
            differences.push_back(title + ": missing from the document");
        else if (__states.at(title) != expected.__states.at(title))
            differences.push_back(title + ": " + describe(__states.at(title)) + ", expected " +
                                  describe(expected.__states.at(title)));
    }
    for (const std::string& title : __titles)
        if (!expected.has(title))
            differences.push_back(title + ": not expected in the document");
    return differences;
}

} // namespace scenario
} // namespace orv
