// "SP Suites Suite": the host's list of suites. Each entry is one (name, version) pair; its
// API version is the version a plug-in acquires it by, its internal version the revision of
// the host's implementation.
#pragma once

#include "platform/sdk/SPTypes.h"

constexpr const char* const kSPSuitesSuite = "SP Suites Suite";
constexpr int32_t kSPSuitesSuiteVersion = 2;

typedef void (*SPReservedProc)(void);

typedef struct SPSuitesSuite
{
    SPErr (*FindSuite)(SPSuiteListRef list, const char* name, int32_t version,
                       SPSuiteRef* suite);                                   // 0
    SPErr (*GetSuiteProcs)(SPSuiteRef suite, const void** procs);            // 1
    SPErr (*GetSuiteHostPlugin)(SPSuiteRef suite, SPPluginRef* plugin);      // 2
    SPErr (*CountSuites)(SPSuiteListRef list, int32_t* count);               // 3
    SPErr (*GetNthSuite)(SPSuiteListRef list, int32_t n, SPSuiteRef* suite); // 4
    SPReservedProc reserved5;                                                // 5
    // 6: a null list means the host's list of every suite.
    SPErr (*NewSuiteListIterator)(SPSuiteListRef list, SPSuiteListIteratorRef* iterator);
    // 7: at the end: no error and a null suite.
    SPErr (*NextSuite)(SPSuiteListIteratorRef iterator, SPSuiteRef* suite);
    SPErr (*DeleteSuiteListIterator)(SPSuiteListIteratorRef iterator);    // 8
    SPReservedProc reserved9;                                             // 9
    SPErr (*GetSuiteName)(SPSuiteRef suite, const char** name);           // 10
    SPErr (*GetSuiteInternalVersion)(SPSuiteRef suite, int32_t* version); // 11
    SPErr (*GetSuiteAPIVersion)(SPSuiteRef suite, int32_t* version);      // 12
} SPSuitesSuite;

static_assert(offsetof(SPSuitesSuite, NewSuiteListIterator) == 6 * sizeof(void*) &&
                  offsetof(SPSuitesSuite, NextSuite) == 7 * sizeof(void*) &&
                  offsetof(SPSuitesSuite, DeleteSuiteListIterator) == 8 * sizeof(void*) &&
                  offsetof(SPSuitesSuite, GetSuiteName) == 10 * sizeof(void*) &&
                  offsetof(SPSuitesSuite, GetSuiteInternalVersion) == 11 * sizeof(void*) &&
                  offsetof(SPSuitesSuite, GetSuiteAPIVersion) == 12 * sizeof(void*),
              "the suite-list functions are entries 6, 7, 8, 10, 11 and 12");
