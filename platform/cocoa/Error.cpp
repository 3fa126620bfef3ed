/*
 * Builds errors from a domain, a code and integer extras, and turns them into text: a description
 * set on the error comes first, then the C library's texts for POSIX and resolver failures, and
 * otherwise a generic sentence naming the domain and code.
 */
#include "platform/cocoa/Error.h"

#include "platform/cocoa/Layout.h"

#include <cstring>
#include <netdb.h>

namespace cocoa
{

const std::string POSIXErrorDomain = "NSPOSIXErrorDomain";
const std::string CFNetworkErrorDomain = "kCFErrorDomainCFNetwork";
const std::string GetAddrInfoFailureKey = "kCFGetAddrInfoFailureKey";

void Error::__layout(Layout& layout) const
{
    Object::__layout(layout);
    ORV_LAYOUT(layout, Error, __domain, __code, __userInfo, __description);
}

Error::Error(const std::string& domain, long code, std::map<std::string, long> userInfo)
    : __domain(domain), __code(code), __userInfo(std::move(userInfo))
{
}

bool Error::userInfoValue(const std::string& key, long& value) const
{
    // A key absent from the extras leaves value untouched.
    auto found = __userInfo.find(key);
    if (found == __userInfo.end())
        return false;
    value = found->second;
    return true;
}

std::string Error::localizedDescription() const
{
    if (!__description.empty())
        return __description;
    if (__domain == POSIXErrorDomain)
    {
        char buffer[256];
        // The GNU form returns the text, which need not be in the buffer.
        return strerror_r(static_cast<int>(__code), buffer, sizeof buffer);
    }
    if (__domain == CFNetworkErrorDomain && __code == 1)
        return "Unknown host";
    if (__domain == CFNetworkErrorDomain && __code == 2)
    {
        long failure = 0;
        // A failure code of 0 counts as none and falls back to the generic server text.
        if (userInfoValue(GetAddrInfoFailureKey, failure) && failure != 0)
            return gai_strerror(static_cast<int>(failure));
        return "Unknown server error";
    }
    // For example, domain X with code 5 reads: The operation couldn’t be completed. (X error 5.)
    return "The operation couldn\u2019t be completed. (" + __domain + " error " +
           std::to_string(__code) + ".)";
}

Error::~Error() = default;

} // namespace cocoa
