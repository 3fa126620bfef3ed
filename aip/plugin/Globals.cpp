/*
 * Builds and frees the globals record, which deletes only its escape table, and finds the live
 * record through the plug-in base's instance.
 */
#include "aip/plugin/Globals.h"

#include "aip/plugin/BasePlugin.h"

namespace orv
{
namespace aip
{

Globals::Globals()
    : puiGlobals(nullptr), localizer(nullptr), illustrator(nullptr), uidDocument(nullptr),
      uidDocumentUses(0), uidRawToHexMap(nullptr)
{
}

Globals::~Globals()
{
    delete uidRawToHexMap;
}

Globals* liveGlobals()
{
    BasePlugin* base = BasePlugin::instance();
    return base != nullptr ? base->globals() : nullptr;
}

} // namespace aip
} // namespace orv
