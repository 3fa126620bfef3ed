/*
 * Forwards the digests and the AES and RSA calls to the platform layer, and the text codings to
 * the utility strings. The functions here only guard against missing or invalid keys and, for key
 * generation, move new platform keys into the caller's handles.
 */
#include "core/crypto/Crypt.h"

#include "orv_plat/Sources/Crypt.h"
#include "utils/Strings.h"

namespace orv
{
namespace core
{
namespace crypt
{

std::string md5(const std::string& text)
{
    return plat::md5(text);
}

std::string sha1(const std::string& text)
{
    return plat::sha1(text);
}

std::string sha2_256(const std::string& text)
{
    return plat::sha2_256(text);
}

std::string sha2_512(const std::string& text)
{
    return plat::sha2_512(text);
}

std::string rot13(const std::string& text)
{
    return utils::rot13(text);
}

std::string base64Encode(const std::string& bytes)
{
    return utils::base64Encode(bytes);
}

std::string base64Decode(const std::string& text)
{
    return utils::base64Decode(text);
}

namespace aes
{

bool encrypt(const Key& key, const InitVector& iv, const std::string& plainText,
             std::string& cipherTextOut)
{
    // valid() is false without a platform key, so passing this check means both dereferences below
    // point at objects.
    if (!key.valid() || iv.__impl == nullptr)
        return false;
    return plat::encryptWithAES(*key.__impl, *iv.__impl, plainText, cipherTextOut);
}

bool decrypt(const Key& key, const InitVector& iv, const std::string& cipherText,
             std::string& plainTextOut)
{
    if (!key.valid() || iv.__impl == nullptr)
        return false;
    return plat::decryptWithAES(*key.__impl, *iv.__impl, cipherText, plainTextOut);
}

} // namespace aes

namespace rsa
{

bool generateKeyPair(int bits, PrivateKey& privateKeyOut, PublicKey& publicKeyOut)
{
    // Both keys are allocated up front so the platform can fill them in place; nothing touches the
    // caller's handles until generation succeeds.
    plat::PrivateRSAKey* privateKey = new plat::PrivateRSAKey();
    plat::PublicRSAKey* publicKey = new plat::PublicRSAKey();
    if (!plat::generateRSAKeyPair(bits, *privateKey, *publicKey))
    {
        delete privateKey;
        delete publicKey;
        return false;
    }
    // Each handle's previous platform key, possibly null, is deleted and replaced by the new one,
    // so a reused handle does not keep its old key; deleting null does nothing.
    delete privateKeyOut.__impl;
    privateKeyOut.__impl = privateKey;
    delete publicKeyOut.__impl;
    publicKeyOut.__impl = publicKey;
    return true;
}

bool encryptWithPublicKey(const PublicKey& publicKey, const std::string& plainText,
                          std::string& cipherTextOut)
{
    // Same guard as for AES: valid() implies a platform key, so the dereference that follows is on
    // an object.
    if (!publicKey.valid())
        return false;
    return plat::encryptWithPublicRSAKey(*publicKey.__impl, plainText, cipherTextOut);
}

bool decryptWithPrivateKey(const PrivateKey& privateKey, const std::string& cipherText,
                           std::string& plainTextOut)
{
    if (!privateKey.valid())
        return false;
    return plat::decryptWithPrivateRSAKey(*privateKey.__impl, cipherText, plainTextOut);
}

bool encryptWithPrivateKey(const PrivateKey& privateKey, const std::string& plainText,
                           std::string& cipherTextOut)
{
    if (!privateKey.valid())
        return false;
    return plat::encryptWithPrivateRSAKey(*privateKey.__impl, plainText, cipherTextOut);
}

bool decryptWithPublicKey(const PublicKey& publicKey, const std::string& cipherText,
                          std::string& plainTextOut)
{
    if (!publicKey.valid())
        return false;
    return plat::decryptWithPublicRSAKey(*publicKey.__impl, cipherText, plainTextOut);
}

} // namespace rsa

} // namespace crypt
} // namespace core
} // namespace orv
