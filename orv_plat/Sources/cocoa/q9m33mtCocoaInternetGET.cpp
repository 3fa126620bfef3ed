/*
 * Only passes the record on: the base class's request is already a GET of its URL.
 */
#include "orv_plat/Sources/cocoa/q9m33mtCocoaInternetGET.h"

#include "orv_plat/Sources/InternetGETImpl.h"

__q9m33mtCocoaInternetGET::__q9m33mtCocoaInternetGET(orv::plat::__InternetGETImpl* impl)
    : __q9m33mtCocoaInternetRequest(impl)
{
}

__q9m33mtCocoaInternetGET::~__q9m33mtCocoaInternetGET() {}
