/*
 * Wraps OpenSSL for hex digests, AES-CBC with a zero fill instead of standard padding, RSA
 * key-pair generation, and RSA in two directions. OAEP with SHA-1 serves public-key encryption,
 * and type-1 blocks serve private-key encryption and its public-key recovery. Every cipher text
 * leaves as Base64 and is decoded on the way back in. Each OpenSSL object is held in a unique_ptr
 * with a matching free, so the early returns on failure release it. Every operation reports
 * failure with false and does not touch out in that case.
 */
#include "orv_plat/Sources/Crypt.h"

#include "orv_plat/Sources/RSAKeyCoding.h"
#include "utils/Strings.h"

#include <openssl/bn.h>
#include <openssl/evp.h>
#include <openssl/rsa.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace orv
{
namespace plat
{

namespace
{

// These deleters let unique_ptr call the matching OpenSSL free function on every return path.
struct CipherContextFree
{
    void operator()(EVP_CIPHER_CTX* context) const { EVP_CIPHER_CTX_free(context); }
};
using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, CipherContextFree>;

struct KeyContextFree
{
    void operator()(EVP_PKEY_CTX* context) const { EVP_PKEY_CTX_free(context); }
};
using KeyContext = std::unique_ptr<EVP_PKEY_CTX, KeyContextFree>;

struct BignumFree
{
    void operator()(BIGNUM* number) const { BN_free(number); }
};

std::string digest(const EVP_MD* type, const std::string& text)
{
    unsigned char value[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    // A null digest type or a failed digest gives an empty string, which is never a valid hex
    // digest.
    if (type == nullptr || EVP_Digest(text.data(), text.size(), value, &length, type, nullptr) != 1)
        return std::string();
    // The output is lower-case hex with two characters per byte, so a SHA-256 digest gives 64
    // characters.
    static const char digits[] = "0123456789abcdef";
    std::string result;
    result.reserve(length * 2);
    for (unsigned int i = 0; i < length; ++i)
    {
        result += digits[value[i] >> 4];
        result += digits[value[i] & 0x0F];
    }
    return result;
}

const EVP_CIPHER* cbcCipher(const AESKey& key)
{
    // This rejects keys whose byte count disagrees with their bit length, so OpenSSL never reads
    // past the key bytes.
    if (!key.valid() || key.bytes().size() * 8 != static_cast<size_t>(key.length()))
        return nullptr;
    switch (key.length())
    {
    case 128:
        return EVP_aes_128_cbc();
    case 192:
        return EVP_aes_192_cbc();
    case 256:
        return EVP_aes_256_cbc();
    default:
        return nullptr;
    }
}

// Runs the cipher over whole blocks with OpenSSL's padding off: the zero fill is ours.
bool runCBC(const AESKey& key, const AESInitializationVector& iv, bool encrypt,
            const std::vector<unsigned char>& input, std::vector<unsigned char>& output)
{
    const EVP_CIPHER* cipher = cbcCipher(key);
    if (cipher == nullptr || iv.bytes().size() != AESInitializationVector::size)
        return false;
    CipherContext context(EVP_CIPHER_CTX_new());
    if (!context ||
        EVP_CipherInit_ex(context.get(), cipher, nullptr, key.bytes().data(), iv.bytes().data(),
                          encrypt ? 1 : 0) != 1 ||
        EVP_CIPHER_CTX_set_padding(context.get(), 0) != 1)
        return false;

    // The extra block of room is for EVP_CipherFinal_ex. With padding off it writes nothing more,
    // so the result must end up the same length as the input.
    output.assign(input.size() + AESInitializationVector::size, 0);
    int written = 0;
    int finalWritten = 0;
    if (EVP_CipherUpdate(context.get(), output.data(), &written, input.data(),
                         static_cast<int>(input.size())) != 1 ||
        EVP_CipherFinal_ex(context.get(), output.data() + written, &finalWritten) != 1)
        return false;
    output.resize(static_cast<size_t>(written + finalWritten));
    return output.size() == input.size();
}

// The modulus size in bytes, and the longest text either direction accepts (s - 42: the
// limit of OAEP with SHA-1, kept for both paddings).
int modulusBytes(EVP_PKEY* key)
{
    return key == nullptr ? 0 : EVP_PKEY_get_size(key);
}

bool fitsRSA(EVP_PKEY* key, size_t length)
{
    // For a 2048-bit key the modulus is 256 bytes, so at most 214 bytes of text are accepted. A
    // modulus under 42 bytes makes the limit negative, and then nothing fits.
    const long long limit = static_cast<long long>(modulusBytes(key)) - 42;
    return static_cast<long long>(length) <= limit;
}

KeyContext oaepContext(EVP_PKEY* key, bool encrypt)
{
    KeyContext context(EVP_PKEY_CTX_new_from_pkey(nullptr, key, nullptr));
    if (!context)
        return context;
    const int initialised =
        encrypt ? EVP_PKEY_encrypt_init(context.get()) : EVP_PKEY_decrypt_init(context.get());
    // Both the OAEP digest and the MGF1 digest are set to SHA-1. Both sides must use the same
    // pair, or decryption fails.
    if (initialised != 1 ||
        EVP_PKEY_CTX_set_rsa_padding(context.get(), RSA_PKCS1_OAEP_PADDING) != 1 ||
        EVP_PKEY_CTX_set_rsa_oaep_md(context.get(), EVP_sha1()) != 1 ||
        EVP_PKEY_CTX_set_rsa_mgf1_md(context.get(), EVP_sha1()) != 1)
        context.reset();
    return context;
}

// Type-1 blocks: a raw signature of the text itself, with no digest in between.
KeyContext typeOneContext(EVP_PKEY* key, bool encrypt)
{
    KeyContext context(EVP_PKEY_CTX_new_from_pkey(nullptr, key, nullptr));
    if (!context)
        return context;
    const int initialised =
        encrypt ? EVP_PKEY_sign_init(context.get()) : EVP_PKEY_verify_recover_init(context.get());
    // No signature digest is set, so the sign call pads and signs the text bytes directly.
    if (initialised != 1 || EVP_PKEY_CTX_set_rsa_padding(context.get(), RSA_PKCS1_PADDING) != 1)
        context.reset();
    return context;
}

bool finishEncryption(const std::vector<unsigned char>& cipher, size_t written, EVP_PKEY* key,
                      std::string& out)
{
    // RSA output always has the modulus length, so any other count is treated as a failure.
    if (written != static_cast<size_t>(modulusBytes(key)))
        return false;
    out = utils::base64Encode(std::string(cipher.begin(), cipher.begin() + written));
    return true;
}

bool finishDecryption(const std::vector<unsigned char>& plain, size_t written, EVP_PKEY* key,
                      std::string& out)
{
    // A recovered text longer than the encryption limit is rejected, which keeps both directions
    // symmetric.
    if (!fitsRSA(key, written))
        return false;
    out.assign(plain.begin(), plain.begin() + written);
    return true;
}

} // namespace

std::string md5(const std::string& text)
{
    return digest(EVP_md5(), text);
}

std::string sha1(const std::string& text)
{
    return digest(EVP_sha1(), text);
}

std::string sha2_256(const std::string& text)
{
    return digest(EVP_sha256(), text);
}

std::string sha2_512(const std::string& text)
{
    return digest(EVP_sha512(), text);
}

bool encryptWithAES(const AESKey& key, const AESInitializationVector& iv,
                    const std::string& plainText, std::string& out)
{
    // Always followed by at least one zero byte, which decryption uses to find the end.
    const size_t filled = (plainText.size() + 16) / 16 * 16;
    std::vector<unsigned char> plain(filled, 0);
    std::copy(plainText.begin(), plainText.end(), plain.begin());
    std::vector<unsigned char> cipher;
    if (!runCBC(key, iv, true, plain, cipher))
        return false;
    out = utils::base64Encode(std::string(cipher.begin(), cipher.end()));
    return true;
}

bool decryptWithAES(const AESKey& key, const AESInitializationVector& iv,
                    const std::string& cipherText, std::string& out)
{
    // Key and vector are checked before the Base64 decoding, so an unusable key fails without
    // decoding the text.
    if (cbcCipher(key) == nullptr || iv.bytes().size() != AESInitializationVector::size)
        return false;
    const std::string decoded = utils::base64Decode(cipherText);
    // A decoded length that is not a multiple of 16 cannot come from encryptWithAES, because
    // padding is off.
    if (decoded.size() % 16 != 0)
        return false;
    std::vector<unsigned char> plain;
    if (!runCBC(key, iv, false, std::vector<unsigned char>(decoded.begin(), decoded.end()), plain))
        return false;
    // The text ends at the first zero byte. A plain text that itself contains a zero byte
    // therefore comes back cut at that byte.
    auto end = std::find(plain.begin(), plain.end(), 0);
    out.assign(plain.begin(), end);
    return true;
}

bool generateRSAKeyPair(int bits, PrivateRSAKey& privateKey, PublicRSAKey& publicKey)
{
    // Only multiples of 1024 bits of at least 1024 are accepted, such as 1024, 2048 or 3072.
    if (bits < 1024 || bits % 1024 != 0)
        return false;
    std::unique_ptr<BIGNUM, BignumFree> exponent(BN_new());
    // RSA_F4 is the public exponent 65537.
    if (!exponent || BN_set_word(exponent.get(), RSA_F4) != 1)
        return false;

    KeyContext context(EVP_PKEY_CTX_new_from_name(nullptr, "RSA", nullptr));
    EVP_PKEY* pair = nullptr;
    if (!context || EVP_PKEY_keygen_init(context.get()) != 1 ||
        EVP_PKEY_CTX_set_rsa_keygen_bits(context.get(), bits) != 1 ||
        EVP_PKEY_CTX_set1_rsa_keygen_pubexp(context.get(), exponent.get()) != 1 ||
        EVP_PKEY_generate(context.get(), &pair) != 1)
        return false;

    // The new pair is checked and its public half is extracted before either key object is
    // changed. A failure here therefore leaves both output keys as they were.
    KeyContext check(EVP_PKEY_CTX_new_from_pkey(nullptr, pair, nullptr));
    EVP_PKEY* publicPart = nullptr;
    if (!check || EVP_PKEY_check(check.get()) != 1 ||
        (publicPart = detail::rsaPublicPart(pair)) == nullptr)
    {
        // Only pair needs freeing here: publicPart is still null whenever this branch runs.
        EVP_PKEY_free(pair);
        return false;
    }
    // From here on nothing in this function frees pair or publicPart; both are handed to the key
    // objects.
    privateKey.__adopt(pair);
    publicKey.__adopt(publicPart);
    return true;
}

bool encryptWithPublicRSAKey(const PublicRSAKey& key, const std::string& plainText,
                             std::string& out)
{
    if (!key.valid() || !fitsRSA(key.key(), plainText.size()))
        return false;
    KeyContext context = oaepContext(key.key(), true);
    // The buffer is sized to the modulus, which is the exact length that finishEncryption later
    // requires.
    std::vector<unsigned char> cipher(static_cast<size_t>(modulusBytes(key.key())), 0);
    size_t written = cipher.size();
    if (!context || EVP_PKEY_encrypt(context.get(), cipher.data(), &written,
                                     reinterpret_cast<const unsigned char*>(plainText.data()),
                                     plainText.size()) != 1)
        return false;
    return finishEncryption(cipher, written, key.key(), out);
}

bool decryptWithPrivateRSAKey(const PrivateRSAKey& key, const std::string& cipherText,
                              std::string& out)
{
    const std::string decoded = utils::base64Decode(cipherText);
    // An empty decoded text is rejected before any OpenSSL context is made.
    if (!key.valid() || decoded.empty())
        return false;
    KeyContext context = oaepContext(key.key(), false);
    std::vector<unsigned char> plain(static_cast<size_t>(modulusBytes(key.key())), 0);
    size_t written = plain.size();
    if (!context || EVP_PKEY_decrypt(context.get(), plain.data(), &written,
                                     reinterpret_cast<const unsigned char*>(decoded.data()),
                                     decoded.size()) != 1)
        return false;
    return finishDecryption(plain, written, key.key(), out);
}

bool encryptWithPrivateRSAKey(const PrivateRSAKey& key, const std::string& plainText,
                              std::string& out)
{
    if (!key.valid() || !fitsRSA(key.key(), plainText.size()))
        return false;
    KeyContext context = typeOneContext(key.key(), true);
    std::vector<unsigned char> cipher(static_cast<size_t>(modulusBytes(key.key())), 0);
    size_t written = cipher.size();
    // Because of typeOneContext, this signs the raw text as a type-1 block rather than a digest of
    // it.
    if (!context || EVP_PKEY_sign(context.get(), cipher.data(), &written,
                                  reinterpret_cast<const unsigned char*>(plainText.data()),
                                  plainText.size()) != 1)
        return false;
    return finishEncryption(cipher, written, key.key(), out);
}

bool decryptWithPublicRSAKey(const PublicRSAKey& key, const std::string& cipherText,
                             std::string& out)
{
    const std::string decoded = utils::base64Decode(cipherText);
    if (!key.valid() || decoded.empty())
        return false;
    KeyContext context = typeOneContext(key.key(), false);
    std::vector<unsigned char> plain(static_cast<size_t>(modulusBytes(key.key())), 0);
    size_t written = plain.size();
    // verify_recover returns the signed text itself, which finishDecryption then checks against
    // the same length limit used for encryption.
    if (!context || EVP_PKEY_verify_recover(context.get(), plain.data(), &written,
                                            reinterpret_cast<const unsigned char*>(decoded.data()),
                                            decoded.size()) != 1)
        return false;
    return finishDecryption(plain, written, key.key(), out);
}

} // namespace plat
} // namespace orv
