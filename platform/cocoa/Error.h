// An error of the headless stand-in: a domain, a code and a little extra information, with
// the description the system gives for it. Descriptions come from the C library where it has
// one: strerror for POSIX errors, the resolver's texts for host errors.
#pragma once

#include "platform/cocoa/Object.h"

#include <map>
#include <string>

namespace cocoa
{

extern const std::string POSIXErrorDomain;
// Host-resolution and network errors: code 1 host not found, 2 unknown host error.
extern const std::string CFNetworkErrorDomain;
// Under this key a host error carries the resolver's (getaddrinfo) failure code.
extern const std::string GetAddrInfoFailureKey;

class Error : public Object
{
public:
    ~Error() override;
    // A new error owned by the caller.
    Error(const std::string& domain, long code, std::map<std::string, long> userInfo = {});

    const std::string& domain() const { return __domain; }
    long code() const { return __code; }
    // The value under the key; false when there is none.
    bool userInfoValue(const std::string& key, long& value) const;

    // POSIX: the C library's text of the error number ("Operation not permitted").
    // CFNetwork 1: "Unknown host". CFNetwork 2: the resolver's text of the failure code it
    // carries, else "Unknown server error". Anything else: "The operation couldn’t be
    // completed. (<domain> error <code>.)".
    // A description given with the error (its NSLocalizedDescriptionKey) comes first.
    std::string localizedDescription() const;
    void setLocalizedDescription(const std::string& text) { __description = text; }

private:
    std::string __domain;
    long __code;
    std::map<std::string, long> __userInfo;
    std::string __description;

public:
    // Every member above, by type (Layout.h).
    void __layout(Layout& layout) const override;
};

} // namespace cocoa
