// Digests, AES in CBC mode and RSA over OpenSSL's libcrypto, each with a fixed text form:
// digests as lower-case hexadecimal, ciphertexts as Base64. These texts are part of the
// wire format of the network services and must match bit for bit.
#pragma once

#include "orv_plat/Sources/AESInitializationVector.h"
#include "orv_plat/Sources/AESKey.h"
#include "orv_plat/Sources/PrivateRSAKey.h"
#include "orv_plat/Sources/PublicRSAKey.h"

#include <string>

namespace orv
{
namespace plat
{

// Digests of all bytes of the text, NUL bytes included, as lower-case hexadecimal (32, 40,
// 64 and 128 digits); empty should the digest be unavailable.
std::string md5(const std::string& text);
std::string sha1(const std::string& text);
std::string sha2_256(const std::string& text);
std::string sha2_512(const std::string& text);

// AES-CBC without a padding scheme: the text is followed by 1 to 16 zero bytes up to the
// next multiple of 16 above its length; out becomes the Base64 of the ciphertext. False,
// out untouched, for an invalid key or a vector without 16 bytes.
bool encryptWithAES(const AESKey& key, const AESInitializationVector& iv,
                    const std::string& plainText, std::string& out);

// Decodes the Base64, decrypts and keeps the bytes before the first zero byte. A wrong key
// or damaged text gives a garbled text, not a failure; false, out untouched, for an invalid
// key, a vector without 16 bytes, or a ciphertext that is not whole blocks.
bool decryptWithAES(const AESKey& key, const AESInitializationVector& iv,
                    const std::string& cipherText, std::string& out);

// A new key pair with the public exponent 65537, for bit counts of 1024 and its multiples.
// False, both keys unchanged, for any other count or when generation fails.
bool generateRSAKeyPair(int bits, PrivateRSAKey& privateKey, PublicRSAKey& publicKey);

// RSA with texts of at most the modulus size less 42 bytes (214 for 2048 bits) and
// ciphertexts of exactly the modulus size, in Base64. The public key encrypts with OAEP
// (SHA-1, MGF1 with SHA-1, empty label) for the private key to decrypt; the private key
// encrypts with PKCS#1 v1.5 type-1 blocks for the public key to decrypt, which is how a
// server's key is checked. False, out untouched, on any failure.
bool encryptWithPublicRSAKey(const PublicRSAKey& key, const std::string& plainText,
                             std::string& out);
bool decryptWithPrivateRSAKey(const PrivateRSAKey& key, const std::string& cipherText,
                              std::string& out);
bool encryptWithPrivateRSAKey(const PrivateRSAKey& key, const std::string& plainText,
                              std::string& out);
bool decryptWithPublicRSAKey(const PublicRSAKey& key, const std::string& cipherText,
                             std::string& out);

} // namespace plat
} // namespace orv
