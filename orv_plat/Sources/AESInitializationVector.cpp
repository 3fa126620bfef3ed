/*
 * Holds an AES initialization vector of size bytes, drawn from OpenSSL's generator or read from
 * base64 text; any failure leaves it empty, which serialize turns into an empty string.
 */
#include "orv_plat/Sources/AESInitializationVector.h"

#include "utils/Strings.h"

#include <openssl/rand.h>

namespace orv
{
namespace plat
{

AESInitializationVector::AESInitializationVector() : __bytes(size, 0)
{
    // RAND_bytes signals success only with 1.
    if (RAND_bytes(__bytes.data(), static_cast<int>(size)) != 1)
        __bytes.clear();
}

AESInitializationVector::AESInitializationVector(const std::string& text)
{
    if (text.empty())
        return;
    const std::string decoded = utils::base64Decode(text);
    // Text decoding to any other length leaves the vector empty.
    if (decoded.size() == size)
        __bytes.assign(decoded.begin(), decoded.end());
}

AESInitializationVector::AESInitializationVector(const AESInitializationVector& other)
    : __bytes(other.__bytes)
{
}

AESInitializationVector::~AESInitializationVector() = default;

AESInitializationVector& AESInitializationVector::operator=(const AESInitializationVector& other)
{
    // An empty or wrongly sized source leaves this vector as it was.
    if (this != &other && other.__bytes.size() == size)
        __bytes = other.__bytes;
    return *this;
}

std::string AESInitializationVector::serialize() const
{
    if (__bytes.empty())
        return std::string();
    return utils::base64Encode(std::string(__bytes.begin(), __bytes.end()));
}

} // namespace plat
} // namespace orv
