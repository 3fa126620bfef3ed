// The shell's shared record, one per process: made by the shell's plug-in object when it is
// constructed and freed with it. It holds the services record of the shell services (the
// network clients, the unit-name locale, the tool table), which it makes, hands to the
// services (servicesRecord()) and to the measurement functions, and takes back before
// freeing it.
#pragma once

namespace orv
{
namespace common
{

class ServicesRecord;

class Globals
{
public:
    // The services record with every member zero, false, null or empty, and English unit
    // names.
    Globals();
    ~Globals();

    // Owned.
    ServicesRecord* services;

private:
    Globals(const Globals&) = delete;
    Globals& operator=(const Globals&) = delete;
};

} // namespace common
} // namespace orv
