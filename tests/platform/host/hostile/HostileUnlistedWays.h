// Ways of the hostile plug-in that leave something of its code where no library object lists it
// (HostileUnlistedWays.cpp).
#pragma once

#include "HostilePlugin.h"

#include <string>

bool leaveUnlistedWay(HostileLeaveMessage* message, const std::string& way);
