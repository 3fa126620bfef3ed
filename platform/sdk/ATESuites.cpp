#include "platform/sdk/ATESuites.h"

// The plug-in's pointers to the text-engine suites, compiled into every plug-in with the
// wrapper classes that call through them.
#define ORV_ATE_SUITE_POINTER(Short, Version)                                                      \
    const ATE::Short##Suite* __orvplugin_s##Short = nullptr;
ATE_SUITE_LIST(ORV_ATE_SUITE_POINTER)
#undef ORV_ATE_SUITE_POINTER
