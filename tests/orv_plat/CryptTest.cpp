/*
 * Checks the platform crypto layer against published digest and AES vectors and against RSA output
 * from the openssl tool, then pins down its edge cases. AES keys and vectors are built from raw or
 * Base64 bytes through the helpers below; `encryptWithAES` and `decryptWithAES` take and return
 * Base64 text, zero-fill the text to the next whole block and cut decrypted text at its first zero
 * byte. RSA keys go through their PKCS#1 text forms. The tests also check that every failing call
 * leaves its output string as it was, and that no key or vector is made while the random source
 * fails.
 */
#include "orv_plat/Sources/Crypt.h"

#include "orv_plat/FailingRandom.h"
#include "utils/Strings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace orv::plat;
using orv::utils::base64Decode;
using orv::utils::base64Encode;

namespace
{

// Turns pairs of hex digits into raw bytes, so "0a1b" gives the two bytes 0x0a and 0x1b.
std::string fromHex(const std::string& hex)
{
    std::string bytes;
    // The `i + 1 < size` bound drops a trailing odd digit instead of reading past the end; a
    // non-hex pair makes `std::stoi` throw.
    for (size_t i = 0; i + 1 < hex.size(); i += 2)
        bytes += static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16));
    return bytes;
}

// The same bytes as `fromHex`, in the vector form that the `AESKey` byte constructor takes.
std::vector<unsigned char> hexBytes(const std::string& hex)
{
    const std::string bytes = fromHex(hex);
    return std::vector<unsigned char>(bytes.begin(), bytes.end());
}

const char* const fixtureMessage = "orv fixture text";

// A 1024-bit key made with the openssl command-line tool, PKCS#1 DER in Base64.
const char* const privateKeyText =
    "MIICJwGHLKGWwYJyZDg92lCnEVuf+18zN5Fct4vuEBhUCNrFD+kGzsex7enINTTcPvJ7keGVrwKx6AfMd19T"
    "0Oo3lW3A9IJB3qPNEFjVwwlrcIK4C1cSwUqLjmg8zZfdYAn00NqMkMMXRNrkGHY+5Vtixm1K91C9NCa0sgfl"
    "cJ8R6cIGmNha/9P/sQIDAQABAoGBAN+LodoC2xHtoTB6ux5n6EqCE16TFz+C3WTxaWBQboSsDiI7QFQD1GqC"
    "JmqAWVxfFUIF5IiRbox/7Iierzh/t4ADf2dndSxYBJALhBdw/NrB3hYqKZcHP6AC9M7E6UP+n5TFWf6dm61Q"
    "fbh8w5Cv0ntHfF0MbMW4PAxff7Cs3dllAkEA9AWtYjT7THufMMltpH4WbewCOtnFOJ8s2cp6BEEdCZx0VQZp"
    "nvcSuwnM1FusPsnuNwvx1Mc0LZ93TPl/6wGUdwJBAO15ltOXNmwVlu3Y7tdxXF3wBi+3E58mTrZ2mDZRjSga"
    "7lVz7FQu7SlrDz9yt4dEGtaT59WR0pmuGe6vH/OE3xcCQQCFJlPlMmOs6AeE52QcTXCPqifNVOZ4buJaNFE/"
    "4QenJueTPVyEkOx3gnFxrlPeLvD8uFfMcqXV/x1psvpJkSMhAkEApW+HO3CkYTfJJXlzKnO2vVpxdNw9tymg"
    "vExyTaUSiVX5o15WzW7DmY8T2Ee6w2kWqVXwtEAaTyWSu00VHTj7kQJAcp61AcvPA+uRm2Dh46RyT9Ac/VuJ"
    "a5qjZO6leL9dkdxn0T18XIMlkavMz2J810UTin4Rqi/NT8VzMjpFfD+jjQ==";
// Its public half, PKCS#1 RSAPublicKey.
const char* const publicKeyText =
    "MIGJAoGBAOJdJ/fi4F0Q/DD73W8XsyW/iqsdN9dgygsH7IvK2Z/uu9ZIk501pjqK8UK6MqPwW9V3vsbQ6jeV"
    "bcD0gkHeo80QWNXDCWtwgrgLVxLBSouOaDzNl91gCfTQ2oyQwxdE2uQYdj7lW2LGbUr3UL00JrSyB+VwnxHp"
    "wgaY2Fr/0/+xAgMBAAE=";
// The same public key wrapped as SubjectPublicKeyInfo: not the text form.
const char* const subjectPublicKeyInfoText =
    "MIGfMA0GCSqGSIb3DQEBAQUAA4GNADCBiQKBgQDiXSf34uBdEPww+91vF7Mlv4qrHTfXYMoLB+yLytmf7rvW"
    "SJOdNaY6ivFCujKj8FvVd77G0Oo3lW3A9IJB3qPNEFjVwwlrcIK4C1cSwUqLjmg8zZfdYAn00NqMkMMXRNrk"
    "GHY+5Vtixm1K91C9NCa0sgflcJ8R6cIGmNha/9P/sQIDAQAB";
// The same private key wrapped as PKCS#8: not the text form.
const char* const pkcs8PrivateKeyText =
    "MIICaXRDNJQLMoqerxgZ6i1PXEOWFISCJaJpdwEmCvKTHoQWGRIcE/hl1X5S/ZM07J3WkyY/vxxzS2zzfscM"
    "7IvK2Z/uu9ZIk501pjqK8UK6MqPwW9V3vsbQ6jeVbcD0gkHeo80QWNXDCWtwgrgLVxLBSouOaDzNl91gCfTQ"
    "2oyQwxdE2uQYdj7lW2LGbUr3UL00JrSyB+VwnxHpwgaY2Fr/0/+xAgMBAAECgYEA34uh2gLbEe2hMHq7Hmfo"
    "SoITXpMXP4LdZPFpYFBuhKwOIjtAVAPUaoImaoBZXF8VQgXkiJFujH/siJ6vOH+3gAN/Z2d1LFgEkAuEF3D8"
    "2sHeFioplwc/oAL0zsTpQ/6flMVZ/p2brVB9uHzDkK/Se0d8XQxsxbg8DF9/sKzd2WUCQQD0Ba1iNPtMe58w"
    "yW2kfhZt7AI62cU4nyzZynoEQR0JnHRVBmme9xK7CczUW6w+ye43C/HUxzQtn3dM+X/rAZR3AkEA7XmW05c2"
    "bBWW7dju13FcXfAGL7cTnyZOtnaYNlGNKBruVXPsVC7tKWsPP3K3h0Qa1pPn1ZHSma4Z7q8f84TfFwJBAIUm"
    "U+UyY6zoB4TnZBxNcI+qJ81U5nhu4lo0UT/hB6cm55M9XISQ7HeCcXGuU94u8Py4V8xypdX/HWmy+kmRIyEC"
    "QQClb4c7cKRhN8kleXMqc7a9WnF03D23KaC8THJNpRKJVfmjXlbNbsOZjxPYR7rDaRapVfC0QBpPJZK7TRUd"
    "OPuRAkBynrUBy88D65GbYOHjpHJP0Bz9W4lrmqNk7qV4v12R3GfRPXxcgyWRq8zPYnzXRROKfhGqL81PxXMy"
    "OkV8P6ON";
// fixtureMessage encrypted with the private key in PKCS#1 v1.5 type-1 blocks by the tool
// (deterministic, so ours must match byte for byte).
const char* const typeOneCipherText =
    "WfoOP5wjmEsdHUXZsm2lwPFEsR5eDvnbIA+3h5qv4+MXKFTcvkx6UmnBCsRJ57t8ykh2tHWdvEvTEqNgSEer"
    "FYkjtsznwV+4oW4FjN14RIJPRnFId/uQPwD+ZXo9ayCSb1LC6J1AXAlCFtQ9c0tqyuplIkATnRIW5pHM+vXg"
    "awI=";
// fixtureMessage encrypted with the public key by the tool, OAEP with SHA-1.
const char* const oaepCipherText =
    "ZfeLJuInMS+8XlchUjydH/aWapiEsJq7wdzsBcMAinPWqdlURcdTR5PkonzZotI0IeVMF/Jjs7GrL0pAklVU"
    "WBDw8Y/5qFyMuzQMECGMSCl3MF6YB5dHNNLR2VO6XQWG06J+gs+nACNmZEN0xYDVVZvSaibjG4pzHImd9Syn"
    "Fco=";

// NIST SP 800-38A, F.2: the CBC examples share the plain text and the vector.
const char* const nistPlainText =
    "6bc1bee22e409f96e93d7e117393172aae2d8a571e03ac9c9eb76fac45af8e51"
    "30c81c46a35ce411e5fbc1191a0a52eff69f2445df4f9b17ad2b417be66c3710";
// Sixteen bytes, one AES block, used as the vector in every case that calls `nistVector`.
const char* const nistIV = "000102030405060708090a0b0c0d0e0f";

// One key size of the published CBC example: the key, the published 64-byte cipher text and the
// extra block this code appends.
struct NistCase
{
    const char* key;
    const char* cipherText;
    // The block our zero fill adds after the 64 text bytes, computed with the openssl tool.
    const char* fillBlock;
};

const NistCase nistCases[] = {
    {"2b7e151628aed2a6abf7158809cf4f3c",
     "7649abac8119b246cee98e9b12e9197d5086cb9b507219ee95db113a917678b2"
     "73bed6b8e3c1743b7116e69e222295163ff1caa1681fac09120eca307586e1a7",
     "aed0fead8691c127023e78161caa7476"},
    {"8e73b0f7da0e6452c810f32b809079e562f8ead2522c6b7b",
     "4f021db243bc633d7178183a9fa071e8b4d9ada9ad7dedf4e5e738763f69145a"
     "571b242012fb7ae07fa9baac3df102e008b0e27988598881d920a9e64f5615cd",
     "0f3e342cacc06bf253b8cba71c0c4cf1"},
    {"603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4",
     "f58c4c04d6e5f1ba779eabfb5f7bfbd69cfc4e967edb808d679f777bc6702c7d"
     "39f23369a9d9bacfa530e26304231461b2eb05e2c39be9fcda6c19078c6a9d1b",
     "f9c5310dd415884b28613592b74eeb22"},
};

// Derives the key size from the hex key's byte count: 16 bytes give 128 bits, 24 give 192 and 32
// give 256.
AESKey nistKey(const NistCase& c)
{
    const std::vector<unsigned char> bytes = hexBytes(c.key);
    return AESKey(static_cast<int>(bytes.size() * 8), bytes);
}

AESInitializationVector nistVector()
{
    // The vector constructor takes the Base64 text form, so the raw bytes are encoded first.
    return AESInitializationVector(base64Encode(fromHex(nistIV)));
}

} // namespace

// Each row pairs a digest function with an input and its expected lowercase hex digest, and every
// row runs through the same loop.
TEST(PlatDigests, PublishedVectors)
{
    // 56 bytes: with the 0x80 byte and the 8-byte length appended, 56 + 1 + 8 = 65 exceeds one
    // 64-byte block, so padding spills into a second block.
    const std::string twoBlocks = "abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq";
    // 112 bytes: with SHA-512's 1 + 16 bytes of padding and length this makes 129, more than one
    // 128-byte block.
    const std::string sha512TwoBlocks =
        "abcdefghbcdefghicdefghijdefghijkefghijklfghijklmghijklmnhijklmnoijklmnopjklmnopqklmnopqr"
        "lmnopqrsmnopqrstnopqrstu";
    const struct
    {
        std::string (*digest)(const std::string&);
        std::string text;
        const char* expected;
    } vectors[] = {
        // RFC 1321, A.5.
        {md5, "", "d41d8cd98f00b204e9800998ecf8427e"},
        {md5, "a", "0cc175b9c0f1b6a831c399e269772661"},
        {md5, "abc", "900150983cd24fb0d6963f7d28e17f72"},
        {md5, "message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {md5, "abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
        {md5, "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789",
         "d174ab98d277d9f5a5611c2c9f419d9f"},
        {md5,
         "1234567890123456789012345678901234567890123456789012345678901234567890123456"
         "7890",
         "57edf4a22be3c955ac49da2e2107b67a"},
        // FIPS 180 examples.
        {sha1, "", "da39a3ee5e6b4b0d3255bfef95601890afd80709"},
        {sha1, "abc", "a9993e364706816aba3e25717850c26c9cd0d89d"},
        {sha1, twoBlocks, "84983e441c3bd26ebaae4aa1f95129e5e54670f1"},
        {sha2_256, "", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
        {sha2_256, "abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
        {sha2_256, twoBlocks, "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
        {sha2_512, "",
         "cf83e1357eefb8bdf1542850d66d8007d620e4050b5715dc83f4a921d36ce9ce47d0d13c5d85f2b0ff8318d2"
         "877eec2f63b931bd47417a81a538327af927da3e"},
        {sha2_512, "abc",
         "ddaf35a193617abacc417349ae20413112e6fa4e89a97ea20a9eeee64b55d39a2192992a274fc1a836ba3c23"
         "a3feebbd454d4423643ce80e2a9ac94fa54ca49f"},
        {sha2_512, sha512TwoBlocks,
         "8e959b75dae313da8cf4f72814fc143f8f7779c6eb9f7fa17299aeadb6889018501d289e4900f7e4331b99de"
         "c4b5433ac7d329eeb6dd26545e96e55b874be909"},
        // NUL bytes belong to the input.
        {sha1, std::string("a\0b", 3), "4a3dec2d1f8245280855c42db0ee4239f917fdb8"},
        {md5, std::string("a\0b", 3), "70350f6027bce3713f6b76473084309b"},
    };
    // The input is streamed on failure; this does not show which row broke when the input is
    // empty.
    for (const auto& v : vectors)
        EXPECT_EQ(v.digest(v.text), v.expected) << v.text;
}

// The published cipher text must be a prefix of ours, because CBC chains block by block from the
// same key and vector, and the fill block is the zero block chained after it.
TEST(PlatAES, NistVectorsWithTheZeroFillBlock)
{
    for (const NistCase& c : nistCases)
    {
        const AESKey key = nistKey(c);
        ASSERT_TRUE(key.valid()) << c.key;
        std::string cipherText;
        // The plain text is 64 bytes, exactly four blocks, so the zero fill still adds a fifth,
        // all-zero block.
        ASSERT_TRUE(encryptWithAES(key, nistVector(), fromHex(nistPlainText), cipherText));
        // 64 text bytes are followed by a whole block of zeros.
        EXPECT_EQ(base64Decode(cipherText), fromHex(c.cipherText) + fromHex(c.fillBlock)) << c.key;

        std::string plainText;
        // Decrypting our own five blocks gives back the 64 bytes, because the zeros of the fill
        // block are cut off.
        ASSERT_TRUE(decryptWithAES(key, nistVector(), cipherText, plainText));
        EXPECT_EQ(plainText, fromHex(nistPlainText));
        // The published cipher text alone decrypts to the published plain text.
        ASSERT_TRUE(
            decryptWithAES(key, nistVector(), base64Encode(fromHex(c.cipherText)), plainText));
        EXPECT_EQ(plainText, fromHex(nistPlainText));
    }
}

// With 16-byte blocks the fill always adds at least one zero byte: 0 to 15 bytes give one block,
// 24 Base64 characters; 16 to 31 give 32 bytes, 44 characters; 32 gives 48 bytes, 64 characters.
TEST(PlatAES, TextIsZeroFilledToTheNextBlock)
{
    const AESKey key = nistKey(nistCases[0]);
    const struct
    {
        size_t length;
        size_t base64Length;
    } sizes[] = {{0, 24}, {1, 24}, {15, 24}, {16, 44}, {17, 44}, {31, 44}, {32, 64}};
    for (const auto& s : sizes)
    {
        const std::string text(s.length, 'x');
        std::string cipherText;
        // Every length in the table round-trips, because the text itself has no zero byte for
        // decryption to stop at.
        ASSERT_TRUE(encryptWithAES(key, nistVector(), text, cipherText));
        EXPECT_EQ(cipherText.size(), s.base64Length) << s.length;
        std::string back;
        ASSERT_TRUE(decryptWithAES(key, nistVector(), cipherText, back));
        EXPECT_EQ(back, text);
    }
    // Checked with the openssl tool over "orv" and 13 zero bytes.
    std::string cipherText;
    ASSERT_TRUE(encryptWithAES(key, nistVector(), "orv", cipherText));
    // Three text bytes fill to a single block, so the Base64 form is 24 characters ending in "==".
    EXPECT_EQ(cipherText, "pUUf/C9q5OE8Gi0rErTVTQ==");
}

// Zero bytes inside the text cannot be told apart from the fill, so "ab\0cd" comes back as "ab";
// text carried through AES must not contain zero bytes.
TEST(PlatAES, DecryptionStopsAtTheFirstZeroByte)
{
    // A random 256-bit key and a random vector are enough here, since only the round trip is
    // checked.
    const AESKey key(256);
    const AESInitializationVector iv;
    std::string cipherText;
    ASSERT_TRUE(encryptWithAES(key, iv, std::string("ab\0cd", 5), cipherText));
    std::string plainText;
    ASSERT_TRUE(decryptWithAES(key, iv, cipherText, plainText));
    EXPECT_EQ(plainText, "ab");
}

// Each call fails before anything is written, so `out` keeps its sentinel value through all six.
TEST(PlatAES, UnusableKeysAndVectorsFail)
{
    const AESKey key(128);
    const AESInitializationVector iv;
    // "AAAA" decodes to three bytes, not the sixteen a vector needs, so this vector holds no
    // bytes.
    const AESInitializationVector noBytes("AAAA");
    std::string out = "untouched";
    EXPECT_FALSE(encryptWithAES(AESKey(), iv, "text", out));
    // 100 is not one of the AES key sizes, so this key is invalid.
    EXPECT_FALSE(encryptWithAES(AESKey(100), iv, "text", out));
    EXPECT_FALSE(encryptWithAES(key, noBytes, "text", out));
    // 22 Base64 characters with "==" decode to 16 bytes, one whole block, so only the key or the
    // vector can cause these failures.
    EXPECT_FALSE(decryptWithAES(AESKey(), iv, "AAAAAAAAAAAAAAAAAAAAAA==", out));
    EXPECT_FALSE(decryptWithAES(key, noBytes, "AAAAAAAAAAAAAAAAAAAAAA==", out));
    // A cipher text that is not whole blocks is refused rather than partly read.
    EXPECT_FALSE(decryptWithAES(key, iv, base64Encode(std::string(20, 'x')), out));
    EXPECT_EQ(out, "untouched");
}

// Nothing authenticates the cipher text, so decrypting under a different random key still reports
// success and writes bytes that differ from the original.
TEST(PlatAES, WrongKeyGarblesWithoutFailing)
{
    const AESInitializationVector iv;
    std::string cipherText;
    ASSERT_TRUE(encryptWithAES(AESKey(128), iv, "{\"status\":\"ok\"}", cipherText));
    std::string plainText = "untouched";
    EXPECT_TRUE(decryptWithAES(AESKey(128), iv, cipherText, plainText));
    EXPECT_NE(plainText, "{\"status\":\"ok\"}");
    // Shows the output was overwritten; it may be shorter than 16 bytes, because decryption stops
    // at the first zero byte.
    EXPECT_NE(plainText, "untouched");
}

// A key read from Base64 text is valid only when it decodes to 16, 24 or 32 bytes; 17, 8 and 0
// bytes give length 0, no bytes and an empty text form.
TEST(PlatAESKey, TextForms)
{
    const struct
    {
        size_t bytes;
        int bits;
        size_t textLength;
    } cases[] = {{16, 128, 24}, {24, 192, 32}, {32, 256, 44}, {17, 0, 0}, {8, 0, 0}, {0, 0, 0}};
    for (const auto& c : cases)
    {
        std::string bytes;
        // Byte values i*7+1 stay between 1 and 218 for these counts, so no input byte is zero.
        for (size_t i = 0; i < c.bytes; ++i)
            bytes += static_cast<char>(i * 7 + 1);
        const AESKey key(base64Encode(bytes));
        EXPECT_EQ(key.length(), c.bits) << c.bytes;
        EXPECT_EQ(key.valid(), c.bits != 0);
        EXPECT_EQ(key.serialize().size(), c.textLength);
        if (c.bits != 0)
        {
            EXPECT_EQ(key.serialize(), base64Encode(bytes));
            // A valid key survives serialize and parse unchanged and compares equal.
            EXPECT_EQ(AESKey(key.serialize()), key);
        }
        else
            EXPECT_TRUE(key.bytes().empty());
    }
    // Text that is not Base64 gives an invalid key instead of throwing.
    EXPECT_FALSE(AESKey(std::string("not base64!")).valid());
}

// A size alone draws random bytes of that size; 128, 192 and 256 bits give 16, 24 and 32 bytes and
// 24, 32 and 44 Base64 characters.
TEST(PlatAESKey, RandomKeysAndGivenBytes)
{
    const struct
    {
        int bits;
        size_t textLength;
    } sizes[] = {{128, 24}, {192, 32}, {256, 44}};
    for (const auto& s : sizes)
    {
        const AESKey key(s.bits);
        EXPECT_TRUE(key.valid());
        EXPECT_EQ(key.length(), s.bits);
        EXPECT_EQ(key.bytes().size(), static_cast<size_t>(s.bits / 8));
        EXPECT_EQ(key.serialize().size(), s.textLength);
        // Two keys drawn separately differ, which shows each key draws fresh bytes.
        EXPECT_NE(key, AESKey(s.bits));
    }
    // Sizes outside 128, 192 and 256 are refused by both constructors, even when correct-looking
    // bytes are given.
    for (int bits : {0, 64, 100, 127, 512, -128})
    {
        EXPECT_FALSE(AESKey(bits).valid()) << bits;
        // The 16 bytes do not rescue an unsupported size such as 100 or 512.
        EXPECT_FALSE(AESKey(bits, std::vector<unsigned char>(16, 1)).valid()) << bits;
    }

    const std::vector<unsigned char> sixteen(16, 0xAB);
    // A byte count that matches the size is taken as given.
    EXPECT_EQ(AESKey(128, sixteen).bytes(), sixteen);
    // A count that does not match gives a random key of the asked size.
    const AESKey notTheBytes(128, std::vector<unsigned char>{1, 2, 3});
    EXPECT_TRUE(notTheBytes.valid());
    EXPECT_EQ(notTheBytes.bytes().size(), 16u);
    EXPECT_NE(notTheBytes.bytes(), (std::vector<unsigned char>{1, 2, 3}));
    EXPECT_EQ(AESKey(192, std::vector<unsigned char>()).bytes().size(), 24u);
    // The size argument sets the length even when 16 bytes are given for a 192-bit key.
    EXPECT_EQ(AESKey(192, sixteen).length(), 192);
}

// Copies and assignments from a valid key compare equal to their source.
TEST(PlatAESKey, CopyAndAssignment)
{
    const AESKey original(256);
    AESKey copy(original);
    EXPECT_EQ(copy, original);

    AESKey target(128);
    target = original;
    EXPECT_EQ(target, original);
    // An unusable source leaves an invalid, empty key.
    target = AESKey(std::string("AAAA"));
    EXPECT_FALSE(target.valid());
    EXPECT_TRUE(target.bytes().empty());
    EXPECT_EQ(target, AESKey());
}

// A default vector is 16 random bytes, 24 Base64 characters, and survives serialize and parse.
TEST(PlatAESInitializationVector, TextFormsAndAssignment)
{
    const AESInitializationVector random;
    ASSERT_EQ(random.bytes().size(), 16u);
    EXPECT_EQ(random.serialize().size(), 24u);
    EXPECT_NE(random, AESInitializationVector());
    EXPECT_EQ(AESInitializationVector(random.serialize()), random);

    // Byte counts of 15 and 17, empty text and non-Base64 text all leave the vector without bytes;
    // an empty vector serializes to an empty string.
    EXPECT_TRUE(AESInitializationVector(base64Encode(std::string(15, 'x'))).bytes().empty());
    EXPECT_TRUE(AESInitializationVector(base64Encode(std::string(17, 'x'))).bytes().empty());
    EXPECT_TRUE(AESInitializationVector(std::string()).bytes().empty());
    EXPECT_EQ(AESInitializationVector(std::string("%%")).serialize(), "");

    // A usable source is always taken; an unusable one changes nothing.
    AESInitializationVector target(std::string("bad"));
    target = random;
    EXPECT_EQ(target, random);
    target = AESInitializationVector(std::string("bad"));
    EXPECT_EQ(target, random);
}

// While `failing` is alive every draw from OpenSSL's random source fails, so anything that needs
// random bytes must report failure instead of using bytes it never got.
TEST(PlatRandomFailure, NoKeyOrVectorFromUndrawnBytes)
{
    FailingRandom failing;
    EXPECT_FALSE(AESKey(128).valid());
    // The byte count does not match 256 bits, so the key would be random, and with the source
    // failing it is invalid.
    EXPECT_FALSE(AESKey(256, std::vector<unsigned char>{1, 2, 3}).valid());
    // Exact bytes need no draw, so this key is still valid.
    EXPECT_TRUE(AESKey(128, std::vector<unsigned char>(16, 7)).valid());

    const AESInitializationVector iv;
    // A default vector draws its bytes, so with the source failing it stays empty.
    EXPECT_TRUE(iv.bytes().empty());
    std::string out = "untouched";
    // The key is valid but the vector is empty, so encryption fails and leaves `out` alone.
    EXPECT_FALSE(encryptWithAES(AESKey(128, std::vector<unsigned char>(16, 7)), iv, "x", out));
    EXPECT_EQ(out, "untouched");
}

// Both keys parse from their PKCS#1 Base64 text and serialize back to the very same characters.
TEST(PlatRSAKeys, TextFormsRoundTrip)
{
    const PrivateRSAKey privateKey(privateKeyText);
    const PublicRSAKey publicKey(publicKeyText);
    ASSERT_TRUE(privateKey.valid());
    ASSERT_TRUE(publicKey.valid());
    EXPECT_EQ(privateKey.length(), 1024);
    EXPECT_EQ(publicKey.length(), 1024);
    // `key()` exposes the underlying key handle, which is not null once parsing succeeds.
    EXPECT_NE(privateKey.key(), nullptr);
    EXPECT_EQ(privateKey.serialize(), privateKeyText);
    EXPECT_EQ(publicKey.serialize(), publicKeyText);
}

// Only the plain PKCS#1 form of each kind is read; the wrapped forms, a key of the other kind,
// empty, non-Base64 and truncated text all give an invalid key.
TEST(PlatRSAKeys, OtherFormsAndUnusableTextGiveNoKey)
{
    EXPECT_FALSE(PublicRSAKey(subjectPublicKeyInfoText).valid());
    EXPECT_FALSE(PrivateRSAKey(pkcs8PrivateKeyText).valid());
    EXPECT_FALSE(PublicRSAKey(privateKeyText).valid());
    EXPECT_FALSE(PrivateRSAKey(publicKeyText).valid());
    // The last entry is the first characters of `publicKeyText`, so truncated DER is refused.
    for (const char* text : {"", "!!!!", "AAAA", "MIGJAoGBAOJdJ/fi4F0Q"})
    {
        EXPECT_FALSE(PublicRSAKey(text).valid()) << text;
        EXPECT_FALSE(PrivateRSAKey(text).valid()) << text;
    }
    // A default-constructed key has no handle, length 0 and an empty text form.
    const PublicRSAKey none;
    EXPECT_FALSE(none.valid());
    EXPECT_EQ(none.length(), 0);
    EXPECT_EQ(none.key(), nullptr);
    EXPECT_EQ(none.serialize(), "");
}

TEST(PlatRSAKeys, CopyAndAssignment)
{
    const PublicRSAKey publicKey(publicKeyText);
    PublicRSAKey copy(publicKey);
    EXPECT_TRUE(copy.valid());
    // The copy holds its own key handle, yet compares equal, so equality does not depend on the
    // handle's address.
    EXPECT_NE(copy.key(), publicKey.key());
    EXPECT_EQ(copy, publicKey);

    PrivateRSAKey target;
    target = PrivateRSAKey(privateKeyText);
    EXPECT_EQ(target.serialize(), privateKeyText);
    // A source without a key changes nothing.
    target = PrivateRSAKey();
    EXPECT_EQ(target.serialize(), privateKeyText);
    EXPECT_NE(PublicRSAKey(), publicKey);
    // Two keyless keys compare equal, whether default-made or from text that failed to parse.
    EXPECT_EQ(PublicRSAKey(), PublicRSAKey("garbage"));
}

// Type-1 padding has no randomness, so our cipher text must equal the tool's byte for byte; OAEP
// output differs on each run, so only decrypting the tool's text can be checked.
TEST(PlatRSA, MatchesTheOpensslTool)
{
    const PrivateRSAKey privateKey(privateKeyText);
    const PublicRSAKey publicKey(publicKeyText);

    std::string out;
    ASSERT_TRUE(encryptWithPrivateRSAKey(privateKey, fixtureMessage, out));
    EXPECT_EQ(out, typeOneCipherText);
    ASSERT_TRUE(decryptWithPublicRSAKey(publicKey, typeOneCipherText, out));
    EXPECT_EQ(out, fixtureMessage);
    ASSERT_TRUE(decryptWithPrivateRSAKey(privateKey, oaepCipherText, out));
    EXPECT_EQ(out, fixtureMessage);
}

// A 1024-bit modulus is 128 bytes, so every cipher text decodes to 128 bytes whatever the text
// length; 86 bytes is the largest text tried, since OAEP with SHA-1 leaves 128 - 2*20 - 2 = 86.
TEST(PlatRSA, RoundTripsInBothDirections)
{
    const PrivateRSAKey privateKey(privateKeyText);
    const PublicRSAKey publicKey(publicKeyText);
    // The texts are empty, one byte, one with an embedded zero byte, and 86 bytes, so text length
    // is not cut at zero bytes as AES output is.
    const std::string texts[] = {"", "k", std::string("a\0b", 3), std::string(86, 'm')};
    for (const std::string& text : texts)
    {
        std::string cipherText;
        std::string back;
        ASSERT_TRUE(encryptWithPublicRSAKey(publicKey, text, cipherText)) << text.size();
        EXPECT_EQ(base64Decode(cipherText).size(), 128u);
        ASSERT_TRUE(decryptWithPrivateRSAKey(privateKey, cipherText, back));
        EXPECT_EQ(back, text);

        ASSERT_TRUE(encryptWithPrivateRSAKey(privateKey, text, cipherText)) << text.size();
        EXPECT_EQ(base64Decode(cipherText).size(), 128u);
        ASSERT_TRUE(decryptWithPublicRSAKey(publicKey, cipherText, back));
        EXPECT_EQ(back, text);
    }
    // OAEP is randomised: the same text encrypts differently each time.
    std::string first;
    std::string second;
    ASSERT_TRUE(encryptWithPublicRSAKey(publicKey, fixtureMessage, first));
    ASSERT_TRUE(encryptWithPublicRSAKey(publicKey, fixtureMessage, second));
    EXPECT_NE(first, second);
}

// All ten calls fail before writing, so `out` keeps its sentinel.
TEST(PlatRSA, FailuresLeaveTheOutputAlone)
{
    const PrivateRSAKey privateKey(privateKeyText);
    const PublicRSAKey publicKey(publicKeyText);
    // Flipping one bit in the middle of the cipher text is expected to make the recovered block
    // fail its type-1 padding check.
    std::string tampered = base64Decode(typeOneCipherText);
    tampered[40] = static_cast<char>(tampered[40] ^ 1);

    std::string out = "untouched";
    // 1024 bits take at most 86 bytes in either direction.
    EXPECT_FALSE(encryptWithPublicRSAKey(publicKey, std::string(87, 'm'), out));
    EXPECT_FALSE(encryptWithPrivateRSAKey(privateKey, std::string(87, 'm'), out));
    // Each padding only opens with its own partner.
    EXPECT_FALSE(decryptWithPublicRSAKey(publicKey, oaepCipherText, out));
    EXPECT_FALSE(decryptWithPrivateRSAKey(privateKey, typeOneCipherText, out));
    EXPECT_FALSE(decryptWithPublicRSAKey(publicKey, base64Encode(tampered), out));
    // An empty cipher text decodes to zero bytes, which is not a 128-byte block.
    EXPECT_FALSE(decryptWithPublicRSAKey(publicKey, "", out));
    EXPECT_FALSE(decryptWithPrivateRSAKey(privateKey, "not base64", out));
    // 129 bytes is one more than the modulus length, so it is refused.
    EXPECT_FALSE(decryptWithPublicRSAKey(publicKey, base64Encode(std::string(129, 'x')), out));
    EXPECT_FALSE(encryptWithPublicRSAKey(PublicRSAKey(), "x", out));
    EXPECT_FALSE(decryptWithPrivateRSAKey(PrivateRSAKey(), oaepCipherText, out));
    EXPECT_EQ(out, "untouched");
}

// Refused sizes leave both output keys holding the keys they had before; 1024 bits is accepted and
// replaces both.
TEST(PlatRSA, KeyPairGeneration)
{
    PrivateRSAKey privateKey(privateKeyText);
    PublicRSAKey publicKey(publicKeyText);
    for (int bits : {0, 512, 1000, 1536, -1024})
    {
        EXPECT_FALSE(generateRSAKeyPair(bits, privateKey, publicKey)) << bits;
        EXPECT_EQ(privateKey.serialize(), privateKeyText);
        EXPECT_EQ(publicKey.serialize(), publicKeyText);
    }

    ASSERT_TRUE(generateRSAKeyPair(1024, privateKey, publicKey));
    EXPECT_EQ(privateKey.length(), 1024);
    EXPECT_EQ(publicKey.length(), 1024);
    EXPECT_NE(privateKey.serialize(), privateKeyText);
    // The public key holds the public half only, in its own text form.
    EXPECT_EQ(PublicRSAKey(publicKey.serialize()), publicKey);
    EXPECT_FALSE(PrivateRSAKey(publicKey.serialize()).valid());
    EXPECT_EQ(PrivateRSAKey(privateKey.serialize()), privateKey);

    std::string cipherText;
    std::string back;
    // A generated pair must work together: text encrypted with the new public key opens with the
    // new private key.
    ASSERT_TRUE(encryptWithPublicRSAKey(publicKey, fixtureMessage, cipherText));
    ASSERT_TRUE(decryptWithPrivateRSAKey(privateKey, cipherText, back));
    EXPECT_EQ(back, fixtureMessage);
}
