// Ways of the hostile plug-in that are a sound plug-in's: numbers, texts and pictures that equal
// its addresses, written into the host's things by value (HostileNumbersWays.cpp).
#pragma once

#include "HostilePlugin.h"

#include <string>

bool leaveNumbersWay(HostileLeaveMessage* message, const std::string& way);
