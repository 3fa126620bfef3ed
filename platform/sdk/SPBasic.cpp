/*
 * Defines the basic suite pointer, null until something stores a suite there.
 */
#include "platform/sdk/SPBasic.h"

SPBasicSuite* sSPBasic = nullptr;
