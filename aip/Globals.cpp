/*
 * Holds plug-in-wide pointers that start null and a use count at 0; only uidRawToHexMap is deleted
 * on destruction.
 */
#include "aip/Globals.h"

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

} // namespace aip
} // namespace orv
