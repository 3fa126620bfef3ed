// The record behind a platform POST request (InternetRequestImpl.h), with the form body
// that its worker sends. The body is made once, when the request is made: later changes to
// the dictionary it came from do not change what is sent.
#pragma once

#include "orv_plat/Sources/InternetRequestImpl.h"

namespace orv
{
namespace plat
{

class PersistentDictionary;

class __InternetPOSTImpl : public __InternetRequestImpl
{
public:
    // Takes ownership of both callbacks (either may be null); the dictionary stays the
    // caller's and may be null (an empty body).
    __InternetPOSTImpl(const std::string& url, const PersistentDictionary* form,
                       utils::Callback* successCallback, utils::Callback* failureCallback,
                       bool asynchronous);
    ~__InternetPOSTImpl() override;

    const std::string body;
};

} // namespace plat
} // namespace orv
