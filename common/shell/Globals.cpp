#include "common/shell/Globals.h"

#include "common/measure/Units.h"
#include "common/shell/ServicesRecord.h"

namespace orv
{
namespace common
{

Globals::Globals() : services(new ServicesRecord())
{
    __setServicesRecord(services);
    __bindLocaleForUnits(&services->unitsLocale);
}

Globals::~Globals()
{
    // Only the record this object handed out is taken back.
    if (servicesRecord() == services)
    {
        __bindLocaleForUnits(nullptr);
        __setServicesRecord(nullptr);
    }
    delete services;
}

} // namespace common
} // namespace orv
