/*
 * Turns the base class's GET request into a form POST of the record's body.
 */
#include "orv_plat/Sources/cocoa/q9m33mtCocoaInternetPOST.h"

#include "orv_plat/Sources/InternetPOSTImpl.h"
#include "orv_plat/Sources/URLRequest.h"

#include <string>

__q9m33mtCocoaInternetPOST::__q9m33mtCocoaInternetPOST(orv::plat::__InternetPOSTImpl* impl)
    : __q9m33mtCocoaInternetRequest(impl)
{
    request->setHTTPMethod("POST");
    // The length is the body's byte count, so "a=1&b=hello" gives "11".
    request->setValueForHTTPHeaderField(std::to_string(impl->body.size()), "Content-Length");
    request->setValueForHTTPHeaderField("application/x-www-form-urlencoded; charset=utf-8",
                                        "Content-Type");
    // The body is copied now, so later changes to the record's body are not sent.
    request->setHTTPBody(impl->body);
}

__q9m33mtCocoaInternetPOST::~__q9m33mtCocoaInternetPOST() {}
