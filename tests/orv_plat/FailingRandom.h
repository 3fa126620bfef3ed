// Makes OpenSSL's random source fail while in scope, to check that no operation goes on
// with bytes that were never drawn.
#pragma once

#include <openssl/rand.h>

// The replaceable random method is deprecated, but it is the one hook OpenSSL 3 still
// offers for this.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"

class FailingRandom
{
public:
    FailingRandom() : __previous(RAND_get_rand_method()) { RAND_set_rand_method(&__method); }
    ~FailingRandom() { RAND_set_rand_method(__previous); }

    FailingRandom(const FailingRandom&) = delete;
    FailingRandom& operator=(const FailingRandom&) = delete;

private:
    static int __fail(unsigned char*, int) { return 0; }
    static int __status() { return 0; }

    static inline const RAND_METHOD __method = {nullptr, __fail, nullptr,
                                                nullptr, __fail, __status};
    const RAND_METHOD* __previous;
};

#pragma GCC diagnostic pop
