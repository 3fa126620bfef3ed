#include "orv_plat/Sources/RSAKeyCoding.h"

#include "utils/Strings.h"

#include <openssl/decoder.h>
#include <openssl/encoder.h>
#include <openssl/err.h>
#include <openssl/evp.h>

namespace orv
{
namespace plat
{
namespace detail
{

namespace
{

// "type-specific" is OpenSSL's name for the bare PKCS#1 structures.
const char* const pkcs1Structure = "type-specific";

int selectionFor(bool privateKey)
{
    return privateKey ? EVP_PKEY_KEYPAIR : EVP_PKEY_PUBLIC_KEY;
}

std::string pkcs1Der(const EVP_PKEY* key, bool privateKey)
{
    if (key == nullptr)
        return std::string();
    OSSL_ENCODER_CTX* encoder = OSSL_ENCODER_CTX_new_for_pkey(key, selectionFor(privateKey), "DER",
                                                              pkcs1Structure, nullptr);
    if (encoder == nullptr)
        return std::string();
    unsigned char* data = nullptr;
    size_t length = 0;
    std::string der;
    if (OSSL_ENCODER_CTX_get_num_encoders(encoder) > 0 &&
        OSSL_ENCODER_to_data(encoder, &data, &length) == 1 && data != nullptr)
        der.assign(reinterpret_cast<const char*>(data), length);
    OPENSSL_free(data);
    OSSL_ENCODER_CTX_free(encoder);
    return der;
}

} // namespace

EVP_PKEY* rsaKeyFromText(const std::string& text, bool privateKey)
{
    if (text.empty())
        return nullptr;
    const std::string der = utils::base64Decode(text);
    if (der.empty())
        return nullptr;

    // The decoders queue an error for every structure they try and reject; none of that is
    // news to the caller.
    ERR_set_mark();
    EVP_PKEY* key = nullptr;
    OSSL_DECODER_CTX* decoder = OSSL_DECODER_CTX_new_for_pkey(
        &key, "DER", pkcs1Structure, "RSA", selectionFor(privateKey), nullptr, nullptr);
    if (decoder == nullptr)
    {
        ERR_pop_to_mark();
        return nullptr;
    }
    const unsigned char* data = reinterpret_cast<const unsigned char*>(der.data());
    size_t length = der.size();
    if (OSSL_DECODER_from_data(decoder, &data, &length) != 1)
    {
        EVP_PKEY_free(key);
        key = nullptr;
    }
    OSSL_DECODER_CTX_free(decoder);
    ERR_pop_to_mark();

    // The decoders also unwrap SubjectPublicKeyInfo and PKCS#8, and a key pair may be read
    // from a public structure. Only the bare PKCS#1 structure is the text form: it is the
    // one that writes back to the bytes read (anything after the structure is ignored).
    if (key != nullptr)
    {
        const std::string written = pkcs1Der(key, privateKey);
        if (written.empty() || der.compare(0, written.size(), written) != 0)
        {
            EVP_PKEY_free(key);
            key = nullptr;
        }
    }
    return key;
}

std::string rsaKeyToText(const EVP_PKEY* key, bool privateKey)
{
    const std::string der = pkcs1Der(key, privateKey);
    return der.empty() ? std::string() : utils::base64Encode(der);
}

EVP_PKEY* rsaPublicPart(const EVP_PKEY* key)
{
    if (key == nullptr)
        return nullptr;
    OSSL_PARAM* params = nullptr;
    if (EVP_PKEY_todata(key, EVP_PKEY_PUBLIC_KEY, &params) != 1)
        return nullptr;
    EVP_PKEY* publicKey = nullptr;
    EVP_PKEY_CTX* context = EVP_PKEY_CTX_new_from_name(nullptr, "RSA", nullptr);
    if (context == nullptr || EVP_PKEY_fromdata_init(context) != 1 ||
        EVP_PKEY_fromdata(context, &publicKey, EVP_PKEY_PUBLIC_KEY, params) != 1)
    {
        EVP_PKEY_free(publicKey);
        publicKey = nullptr;
    }
    EVP_PKEY_CTX_free(context);
    OSSL_PARAM_free(params);
    return publicKey;
}

} // namespace detail
} // namespace plat
} // namespace orv
