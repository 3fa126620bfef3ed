// The worker of a platform GET request: a plain GET of the request's URL
// (q9m33mtCocoaInternetRequest.h).
#pragma once

#include "orv_plat/Sources/cocoa/q9m33mtCocoaInternetRequest.h"

namespace orv
{
namespace plat
{
class __InternetGETImpl;
}
} // namespace orv

class __q9m33mtCocoaInternetGET : public __q9m33mtCocoaInternetRequest
{
public:
    // The record is not owned.
    explicit __q9m33mtCocoaInternetGET(orv::plat::__InternetGETImpl* impl);
    ~__q9m33mtCocoaInternetGET() override;
};
