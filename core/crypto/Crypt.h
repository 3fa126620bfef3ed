// Digests, AES and RSA for the framework's users, with fixed text forms so that keys,
// vectors, digests and ciphertexts travel as plain strings: digests in lower-case
// hexadecimal, everything else in Base64.
#pragma once

#include "core/crypto/AESInitVector.h"
#include "core/crypto/AESKey.h"
#include "core/crypto/RSAPrivateKey.h"
#include "core/crypto/RSAPublicKey.h"

#include <string>

namespace orv
{
namespace core
{
namespace crypt
{

// Digests of all bytes of the text, NUL bytes included, as lower-case hexadecimal.
std::string md5(const std::string& text);
std::string sha1(const std::string& text);
std::string sha2_256(const std::string& text);
std::string sha2_512(const std::string& text);

std::string rot13(const std::string& text);
std::string base64Encode(const std::string& bytes);
// Empty for text that is not Base64.
std::string base64Decode(const std::string& text);

namespace aes
{

// AES-CBC: the text is followed by 1 to 16 zero bytes up to the next multiple of 16 above
// its length, and the ciphertext is given in Base64. False, output untouched, without a
// valid key or with a vector that has no 16 bytes.
bool encrypt(const Key& key, const InitVector& iv, const std::string& plainText,
             std::string& cipherTextOut);

// The decrypted bytes before the first zero byte. A wrong key or damaged text gives a
// garbled text, not a failure: the caller checks what it gets. False, output untouched,
// without a valid key, with a vector that has no 16 bytes, or for a ciphertext that is not
// whole blocks.
bool decrypt(const Key& key, const InitVector& iv, const std::string& cipherText,
             std::string& plainTextOut);

} // namespace aes

namespace rsa
{

// A new pair with the public exponent 65537 for 1024 bits or a multiple of it; on failure
// both handles keep what they held.
bool generateKeyPair(int bits, PrivateKey& privateKeyOut, PublicKey& publicKeyOut);

// Texts of at most the modulus size less 42 bytes (214 bytes for 2048 bits). The public key
// encrypts with OAEP (SHA-1) for the private key to decrypt; the private key encrypts with
// PKCS#1 v1.5 type-1 blocks for the public key to decrypt. False, output untouched, on any
// failure or without a valid key.
bool encryptWithPublicKey(const PublicKey& publicKey, const std::string& plainText,
                          std::string& cipherTextOut);
bool decryptWithPrivateKey(const PrivateKey& privateKey, const std::string& cipherText,
                           std::string& plainTextOut);
bool encryptWithPrivateKey(const PrivateKey& privateKey, const std::string& plainText,
                           std::string& cipherTextOut);
bool decryptWithPublicKey(const PublicKey& publicKey, const std::string& cipherText,
                          std::string& plainTextOut);

} // namespace rsa

} // namespace crypt
} // namespace core
} // namespace orv
