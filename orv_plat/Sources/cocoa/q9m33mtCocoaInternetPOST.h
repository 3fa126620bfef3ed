// The worker of a platform POST request: sends the record's form body to its URL as
// "application/x-www-form-urlencoded" UTF-8 text (q9m33mtCocoaInternetRequest.h).
#pragma once

#include "orv_plat/Sources/cocoa/q9m33mtCocoaInternetRequest.h"

namespace orv
{
namespace plat
{
class __InternetPOSTImpl;
}
} // namespace orv

class __q9m33mtCocoaInternetPOST : public __q9m33mtCocoaInternetRequest
{
public:
    // The record is not owned; its body is copied into the request now.
    explicit __q9m33mtCocoaInternetPOST(orv::plat::__InternetPOSTImpl* impl);
    ~__q9m33mtCocoaInternetPOST() override;
};
