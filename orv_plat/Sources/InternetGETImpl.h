// The record behind a platform GET request (InternetRequestImpl.h); its worker sends a GET
// of the URL.
#pragma once

#include "orv_plat/Sources/InternetRequestImpl.h"

namespace orv
{
namespace plat
{

class __InternetGETImpl : public __InternetRequestImpl
{
public:
    // Takes ownership of both callbacks (either may be null).
    __InternetGETImpl(const std::string& url, utils::Callback* successCallback,
                      utils::Callback* failureCallback, bool asynchronous);
    ~__InternetGETImpl() override;
};

} // namespace plat
} // namespace orv
