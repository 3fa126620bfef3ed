// Reading and writing RSA keys in their text form, Base64 of the PKCS#1 DER structure
// (RSAPublicKey or RSAPrivateKey; not the SubjectPublicKeyInfo or PKCS#8 wrappings), shared
// by the public and the private key classes.
#pragma once

#include <openssl/types.h>

#include <string>

namespace orv
{
namespace plat
{
namespace detail
{

// A new key object read from the text form, or null for empty, non-Base64 or unparseable
// text. The caller frees it with EVP_PKEY_free.
EVP_PKEY* rsaKeyFromText(const std::string& text, bool privateKey);

// The text form of the key's public or private part; empty when it cannot be written.
std::string rsaKeyToText(const EVP_PKEY* key, bool privateKey);

// A new key object holding only the public part of the key, or null.
EVP_PKEY* rsaPublicPart(const EVP_PKEY* key);

} // namespace detail
} // namespace plat
} // namespace orv
