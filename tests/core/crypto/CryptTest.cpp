/*
 * Tests the crypt layer's hashes and encodings against known answers, and its AES and RSA key
 * handles. Handles are checked for validity, length, text form, equality and copying, and
 * rebuilding a handle from its text must give an equal one. The AES and RSA encrypt and decrypt
 * calls must round-trip through rebuilt handles and leave their output untouched on failure. The
 * RSA tests share one generated 2048-bit pair through a suite fixture, because generating keys is
 * slow.
 */
#include "core/crypto/Crypt.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace orv::core::crypt;

namespace
{

// One 2048-bit pair for the whole suite: generating keys is slow.
class CoreRSA : public ::testing::Test
{
protected:
    // Runs once before the first CoreRSA test, and TearDownTestSuite runs once after the last; a
    // test that needs to change a handle works on a copy.
    static void SetUpTestSuite()
    {
        privateKey = new rsa::PrivateKey();
        publicKey = new rsa::PublicKey();
        ASSERT_TRUE(rsa::generateKeyPair(2048, *privateKey, *publicKey));
    }

    static void TearDownTestSuite()
    {
        delete privateKey;
        delete publicKey;
        // Resetting to null means a later run of the suite in the same process starts from the
        // state the definitions below give.
        privateKey = nullptr;
        publicKey = nullptr;
    }

    static rsa::PrivateKey* privateKey;
    static rsa::PublicKey* publicKey;
};

rsa::PrivateKey* CoreRSA::privateKey = nullptr;
rsa::PublicKey* CoreRSA::publicKey = nullptr;

} // namespace

TEST(CoreCrypt, ForwardedFunctions)
{
    EXPECT_EQ(md5("abc"), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(sha1("abc"), "a9993e364706816aba3e25717850c26c9cd0d89d");
    EXPECT_EQ(sha2_256("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    // Only the first 16 of the 128 hex characters of the SHA-512 digest are compared.
    EXPECT_EQ(sha2_512("abc").substr(0, 16), "ddaf35a193617aba");
    // Letters shift by 13 with their case kept, while punctuation and spaces pass unchanged.
    EXPECT_EQ(rot13("Hello, World!"), "Uryyb, Jbeyq!");
    EXPECT_EQ(base64Encode("foobar"), "Zm9vYmFy");
    // Four bytes leave one byte over a group of three, so the encoded form ends in two padding
    // characters.
    EXPECT_EQ(base64Decode("Zm9vYg=="), "foob");
}

TEST(CoreAESKey, HandleSemantics)
{
    // A default key is invalid, has length 0, no bytes and empty text.
    const aes::Key none;
    EXPECT_FALSE(none.valid());
    EXPECT_EQ(none.length(), 0);
    EXPECT_TRUE(none.bytes().empty());
    EXPECT_EQ(none.serialize(), "");

    // Two handles without a key are equal; an invalid key made from text is not "none".
    const aes::Key invalid(std::string("AAAA"));
    // Text that does not make a key gives an invalid handle, which still compares unequal to a
    // default one.
    EXPECT_FALSE(invalid.valid());
    EXPECT_EQ(none, aes::Key());
    EXPECT_NE(none, invalid);

    const aes::Key key(192);
    EXPECT_TRUE(key.valid());
    EXPECT_EQ(key.length(), 192);
    // 192 bits are 24 bytes, and 24 / 3 * 4 = 32 base64 characters.
    EXPECT_EQ(key.serialize().size(), 32u);
    // Rebuilding from text, or from length and bytes, gives an equal key, while a second generated
    // key differs.
    EXPECT_EQ(aes::Key(key.serialize()), key);
    EXPECT_EQ(aes::Key(192, key.bytes()), key);
    EXPECT_NE(aes::Key(192), key);

    aes::Key assigned;
    assigned = key;
    EXPECT_EQ(assigned, key);
    assigned = none;
    EXPECT_EQ(assigned, none);
    // Self-assignment keeps the value.
    assigned = assigned;
    EXPECT_EQ(assigned, none);
    // 96 is not an AES key length, so no valid key is made.
    EXPECT_FALSE(aes::Key(96).valid());
}

TEST(CoreAESInitVector, HandleSemantics)
{
    const aes::InitVector iv;
    // Each default-constructed vector has 16 bytes and differs from another default one; its text
    // is 24 characters, because 16 bytes fill six base64 groups of four.
    EXPECT_EQ(iv.bytes().size(), 16u);
    EXPECT_EQ(iv.serialize().size(), 24u);
    EXPECT_EQ(aes::InitVector(iv.serialize()), iv);
    EXPECT_NE(aes::InitVector(), iv);
    // Text that does not make a vector leaves it with no bytes.
    EXPECT_TRUE(aes::InitVector(std::string("AAAA")).bytes().empty());

    aes::InitVector copy(std::string("AAAA"));
    copy = iv;
    EXPECT_EQ(copy, iv);
}

TEST(CoreAES, EncryptAndDecryptThroughHandles)
{
    const aes::Key key(128);
    const aes::InitVector iv;
    std::string cipherText;
    ASSERT_TRUE(aes::encrypt(key, iv, "{\"a\":1}", cipherText));
    // The 7 bytes of plain text fill one 16-byte AES block, which is 24 characters of base64.
    EXPECT_EQ(cipherText.size(), 24u);
    std::string plainText;
    ASSERT_TRUE(aes::decrypt(aes::Key(key.serialize()), aes::InitVector(iv.serialize()),
                             cipherText, plainText));
    EXPECT_EQ(plainText, "{\"a\":1}");

    // The output starts with a marker so the test can show that every failing call below leaves it
    // as it was.
    std::string out = "untouched";
    EXPECT_FALSE(aes::encrypt(aes::Key(), iv, "x", out));
    EXPECT_FALSE(aes::encrypt(aes::Key(std::string("AAAA")), iv, "x", out));
    EXPECT_FALSE(aes::decrypt(aes::Key(), iv, cipherText, out));
    // A vector made from the text "short" is not usable, so both directions fail.
    EXPECT_FALSE(aes::encrypt(key, aes::InitVector(std::string("short")), "x", out));
    EXPECT_FALSE(aes::decrypt(key, aes::InitVector(std::string("short")), cipherText, out));
    EXPECT_EQ(out, "untouched");
}

TEST_F(CoreRSA, GeneratedKeysAndTheirTextForms)
{
    EXPECT_TRUE(privateKey->valid());
    EXPECT_TRUE(publicKey->valid());
    EXPECT_EQ(privateKey->length(), 2048);
    EXPECT_EQ(publicKey->length(), 2048);
    EXPECT_EQ(rsa::PrivateKey(privateKey->serialize()), *privateKey);
    EXPECT_EQ(rsa::PublicKey(publicKey->serialize()), *publicKey);

    rsa::PrivateKey copy(*privateKey);
    EXPECT_EQ(copy, *privateKey);
    rsa::PublicKey assigned;
    assigned = *publicKey;
    EXPECT_EQ(assigned, *publicKey);
}

TEST_F(CoreRSA, LimitsInBothDirections)
{
    const rsa::PrivateKey readPrivate(privateKey->serialize());
    const rsa::PublicKey readPublic(publicKey->serialize());
    // 214 bytes is the longest plain text these calls accept with a 2048-bit key, as the calls one
    // byte longer below show.
    const std::string longest(214, 'k');
    std::string cipherText;
    std::string back;

    ASSERT_TRUE(rsa::encryptWithPublicKey(*publicKey, longest, cipherText));
    // 256 bytes need 86 groups of three, and 86 * 4 = 344 base64 characters.
    EXPECT_EQ(cipherText.size(), 344u); // 256 bytes
    ASSERT_TRUE(rsa::decryptWithPrivateKey(readPrivate, cipherText, back));
    EXPECT_EQ(back, longest);

    ASSERT_TRUE(rsa::encryptWithPrivateKey(*privateKey, longest, cipherText));
    EXPECT_EQ(cipherText.size(), 344u);
    ASSERT_TRUE(rsa::decryptWithPublicKey(readPublic, cipherText, back));
    EXPECT_EQ(back, longest);

    std::string out = "untouched";
    EXPECT_FALSE(rsa::encryptWithPublicKey(*publicKey, longest + "k", out));
    EXPECT_FALSE(rsa::encryptWithPrivateKey(*privateKey, longest + "k", out));
    EXPECT_EQ(out, "untouched");
}

TEST_F(CoreRSA, GenerationFailureKeepsTheHandles)
{
    // The private output starts as a copy of the shared key and the public one as a default key,
    // so each refused size (512, 1000 and 1536 bits) can be shown to change neither.
    rsa::PrivateKey privateOut(*privateKey);
    rsa::PublicKey publicOut;
    for (int bits : {512, 1000, 1536})
    {
        EXPECT_FALSE(rsa::generateKeyPair(bits, privateOut, publicOut)) << bits;
        EXPECT_EQ(privateOut, *privateKey);
        EXPECT_EQ(publicOut, rsa::PublicKey());
    }
}

TEST(CoreRSAKeys, EqualityAndMissingKeys)
{
    EXPECT_EQ(rsa::PublicKey(), rsa::PublicKey());
    const rsa::PublicKey unusable("not a key");
    EXPECT_FALSE(unusable.valid());
    EXPECT_NE(rsa::PublicKey(), unusable);
    // Unusable keys compare equal to each other whatever text made them, but unequal to a default
    // key.
    EXPECT_EQ(unusable, rsa::PublicKey("also not a key"));
    EXPECT_EQ(unusable.length(), 0);
    EXPECT_EQ(unusable.serialize(), "");

    std::string out = "untouched";
    // Default and unusable keys make every direction fail without writing the output.
    EXPECT_FALSE(rsa::encryptWithPublicKey(rsa::PublicKey(), "x", out));
    EXPECT_FALSE(rsa::decryptWithPublicKey(unusable, "AAAA", out));
    EXPECT_FALSE(rsa::encryptWithPrivateKey(rsa::PrivateKey(), "x", out));
    EXPECT_FALSE(rsa::decryptWithPrivateKey(rsa::PrivateKey("nothing"), "AAAA", out));
    EXPECT_EQ(out, "untouched");
}
