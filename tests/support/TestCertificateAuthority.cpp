/*
 * Builds a throwaway certificate authority in memory with OpenSSL and writes its certificate to a
 * temporary file. The constructor makes both keys, then the self-signed authority certificate,
 * then the server certificate signed by the authority key, and only then turns all three into PEM.
 * Each step returns early on failure, and `caFile_` is set last, so `valid()` means every step
 * succeeded. The destructor removes the file only when it was written.
 */
#include "support/TestCertificateAuthority.h"

#include <openssl/bio.h>
#include <openssl/bn.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rand.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <unistd.h>

namespace orvtest
{

namespace
{

using Key = std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)>;
using Certificate = std::unique_ptr<X509, decltype(&X509_free)>;

Key newKey()
{
    return Key(EVP_EC_gen("P-256"), &EVP_PKEY_free);
}

bool addExtension(X509* certificate, X509* issuer, int nid, const std::string& value)
{
    X509V3_CTX context;
    X509V3_set_ctx_nodb(&context);
    // The context names the issuer and the subject so that "hash" and "keyid:always" can be worked
    // out from their keys; for the authority, both are the authority certificate itself.
    X509V3_set_ctx(&context, issuer, certificate, nullptr, nullptr, 0);
    X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, nid, value.c_str());
    if (extension == nullptr)
        return false;
    const bool added = X509_add_ext(certificate, extension, -1) == 1;
    X509_EXTENSION_free(extension);
    return added;
}

// An unsigned certificate for the subject key, named by the common name, issued by the
// issuer (itself when the issuer is null).
Certificate newCertificate(EVP_PKEY* subjectKey, const std::string& commonName, X509* issuer)
{
    Certificate certificate(X509_new(), &X509_free);
    if (!certificate)
        return certificate;
    X509* c = certificate.get();
    // The serial is 16 random bytes.
    unsigned char serial[16];
    RAND_bytes(serial, sizeof serial);
    // An ASN.1 INTEGER with its top bit set is negative, so clearing that bit keeps the serial
    // positive.
    serial[0] &= 0x7f;
    BIGNUM* number = BN_bin2bn(serial, sizeof serial, nullptr);
    const bool ok =
        X509_set_version(c, 2) == 1 && number != nullptr &&
        BN_to_ASN1_INTEGER(number, X509_get_serialNumber(c)) != nullptr &&
        X509_gmtime_adj(X509_getm_notBefore(c), -3600) != nullptr &&
        X509_gmtime_adj(X509_getm_notAfter(c), 86400) != nullptr &&
        X509_NAME_add_entry_by_txt(X509_get_subject_name(c), "CN", MBSTRING_UTF8,
                                   reinterpret_cast<const unsigned char*>(commonName.c_str()), -1,
                                   -1, 0) == 1 &&
        X509_set_issuer_name(c, X509_get_subject_name(issuer != nullptr ? issuer : c)) == 1 &&
        X509_set_pubkey(c, subjectKey) == 1;
    // The ASN.1 serial holds its own copy, so the BIGNUM is freed whether or not the steps
    // succeeded.
    BN_free(number);
    if (!ok)
        certificate.reset();
    return certificate;
}

bool sign(X509* certificate, EVP_PKEY* key)
{
    return X509_sign(certificate, key, EVP_sha256()) > 0;
}

std::string pemOf(X509* certificate)
{
    BIO* memory = BIO_new(BIO_s_mem());
    std::string text;
    if (memory != nullptr && PEM_write_bio_X509(memory, certificate) == 1)
    {
        char* data = nullptr;
        const long length = BIO_get_mem_data(memory, &data);
        // The pointer belongs to the BIO, so the text is copied before the BIO is freed.
        text.assign(data, static_cast<std::size_t>(length));
    }
    BIO_free(memory);
    return text;
}

std::string pemOf(EVP_PKEY* key)
{
    BIO* memory = BIO_new(BIO_s_mem());
    std::string text;
    if (memory != nullptr &&
        PEM_write_bio_PrivateKey(memory, key, nullptr, nullptr, 0, nullptr, nullptr) == 1)
    {
        char* data = nullptr;
        const long length = BIO_get_mem_data(memory, &data);
        text.assign(data, static_cast<std::size_t>(length));
    }
    BIO_free(memory);
    return text;
}

} // namespace

TestCertificateAuthority::TestCertificateAuthority(const std::vector<std::string>& serverNames)
{
    Key caKey = newKey();
    Key serverKey = newKey();
    // With no names there is nothing to sign, so `caFile_` stays empty and `valid()` is false.
    if (!caKey || !serverKey || serverNames.empty())
        return;

    Certificate ca = newCertificate(caKey.get(), "orv test run authority", nullptr);
    if (!ca || !addExtension(ca.get(), ca.get(), NID_basic_constraints, "critical,CA:TRUE") ||
        !addExtension(ca.get(), ca.get(), NID_key_usage, "critical,keyCertSign,cRLSign") ||
        !addExtension(ca.get(), ca.get(), NID_subject_key_identifier, "hash") ||
        !sign(ca.get(), caKey.get()))
        return;

    std::string names;
    // Each name becomes a DNS entry of the subject alternative names: {"a", "b"} gives
    // "DNS:a,DNS:b". The first name is also the common name.
    for (const std::string& name : serverNames)
        names += (names.empty() ? "DNS:" : ",DNS:") + name;
    Certificate server = newCertificate(serverKey.get(), serverNames.front(), ca.get());
    if (!server || !addExtension(server.get(), ca.get(), NID_basic_constraints, "CA:FALSE") ||
        !addExtension(server.get(), ca.get(), NID_subject_alt_name, names) ||
        !addExtension(server.get(), ca.get(), NID_ext_key_usage, "serverAuth") ||
        !addExtension(server.get(), ca.get(), NID_authority_key_identifier, "keyid:always") ||
        !sign(server.get(), caKey.get()))
        return;

    const std::string caPem = pemOf(ca.get());
    serverCertificate_ = pemOf(server.get());
    serverKey_ = pemOf(serverKey.get());
    // These returns can leave the two server strings filled while `valid()` is still false.
    if (caPem.empty() || serverCertificate_.empty() || serverKey_.empty())
        return;

    char path[] = "/tmp/orv-test-ca-XXXXXX";
    // mkstemp replaces the Xs with a unique suffix in `path` and creates the file for this process
    // alone.
    const int fd = mkstemp(path);
    if (fd < 0)
        return;
    const bool written =
        write(fd, caPem.data(), caPem.size()) == static_cast<ssize_t>(caPem.size());
    close(fd);
    if (!written)
    {
        // A file that was only partly written is removed, so nothing is left behind when `caFile_`
        // stays empty.
        unlink(path);
        return;
    }
    caFile_ = path;
}

TestCertificateAuthority::~TestCertificateAuthority()
{
    if (!caFile_.empty())
        unlink(caFile_.c_str());
}

} // namespace orvtest
