#include "core/plugin/Globals.h"

#include "orv_pui/Sources/BasePlugin.h"

// The registry protocol every handle class follows:
// 1. A handle made on a host handle (or object id) looks the key up; when present it drops
//    the record it prepared, shares the registered one and raises its count.
// 2. When absent it completes its own record (count 1) and inserts it under the key.
// 3. Copying or assigning a handle raises the count (assignment first releases the old one).
// 4. Releasing a handle lowers the count; when the count was 1 or less before, the handle
//    erases the key and deletes the record.
// 5. Handles without a host handle key their record by a random UUID, widgets by the
//    platform widget's id, windows by the window container's id.
// 6. Without a record (see globals()) a handle stays empty and registers nothing.

namespace orv
{
namespace core
{

Globals* globals()
{
    orv::pui::BasePlugin* plugin = orv::pui::BasePlugin::puiInstance();
    if (plugin == nullptr)
        return nullptr;
    orv::pui::Globals* ui = plugin->puiGlobals();
    return ui != nullptr ? ui->coreGlobals : nullptr;
}

} // namespace core
} // namespace orv
