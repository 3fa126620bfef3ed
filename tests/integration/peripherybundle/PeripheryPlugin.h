// The periphery test plug-in: a product written against the framework that adds to the host
// what plug-ins other than Kestrin add (a tool, a live effect, a file format) and talks to the
// other plug-ins loaded beside it. The integration tests load it with a second bundle.
//
// Each of its parts lives in a unit of its own and joins the plug-in through a static
// PeripheryPart::Registration; the product runs every part's hooks in the order the parts
// joined. What the parts record goes, with kPeripheryPrefix, to the file that
// kPeripheryRecordVariable names.
#pragma once

#include <string>

namespace orv
{
namespace core
{
class Plugin;
}
} // namespace orv

constexpr const char* const kPeripheryRecordVariable = "ORV_PERIPHERY_RECORD";
constexpr const char* const kPeripheryPrefix = "periphery: ";

struct PeripheryPart
{
    const char* name;
    // Run from the product's start-up, pre-shut-down and shut-down callbacks; any may be null.
    void (*startup)(orv::core::Plugin* plugin);
    void (*preShutdown)(orv::core::Plugin* plugin);
    void (*shutdown)(orv::core::Plugin* plugin);

    // A part joins the plug-in when its unit is loaded.
    struct Registration
    {
        explicit Registration(const PeripheryPart& part);
    };
};

// Appends one line to the plug-in's record.
void peripheryRecord(const std::string& line);
