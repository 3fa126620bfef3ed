/*
 * Checks that Error's localized description is the system's text: strerror for POSIX codes, fixed
 * texts for two network codes, and a generic sentence naming the domain and code for an unknown
 * domain.
 */
#include "platform/cocoa/Error.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <netdb.h>

namespace
{

TEST(CocoaError, DescriptionsAreTheSystemsTexts)
{
    const struct
    {
        const char* domain;
        long code;
        std::map<std::string, long> info;
        std::string description;
    } cases[] = {
        {cocoa::POSIXErrorDomain.c_str(), EPERM, {}, std::strerror(EPERM)},
        {cocoa::POSIXErrorDomain.c_str(), EPIPE, {}, std::strerror(EPIPE)},
        {cocoa::CFNetworkErrorDomain.c_str(), 1, {}, "Unknown host"},
        {cocoa::CFNetworkErrorDomain.c_str(),
         2,
         {{cocoa::GetAddrInfoFailureKey, EAI_NONAME}},
         gai_strerror(EAI_NONAME)},
        {cocoa::CFNetworkErrorDomain.c_str(), 2, {}, "Unknown server error"},
        {"com.example", 7, {}, "The operation couldn\u2019t be completed. (com.example error 7.)"},
    };
    // Network code 2 gives gai_strerror only when its info carries a getaddrinfo failure code;
    // without one it gives the fixed server text.
    for (const auto& c : cases)
    {
        cocoa::Error error(c.domain, c.code, c.info);
        EXPECT_EQ(error.localizedDescription(), c.description) << c.domain << " " << c.code;
    }
}

} // namespace
