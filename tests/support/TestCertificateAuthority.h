// A certificate authority made for one test run: its own key and self-signed certificate, and
// one server certificate signed by it for the given host names, so that a loopback HTTPS
// server can stand in for a real server name and the client still verifies its peer in full.
// The authority's certificate is written to a PEM file for the client's trust store; the file
// is removed with the authority.
#pragma once

#include <string>
#include <vector>

namespace orvtest
{

class TestCertificateAuthority
{
public:
    // EC P-256 keys, SHA-256 signatures, valid from an hour ago for a day.
    explicit TestCertificateAuthority(const std::vector<std::string>& serverNames);
    ~TestCertificateAuthority();

    // False when anything above could not be made.
    bool valid() const { return !caFile_.empty(); }
    // The PEM file holding the authority's certificate.
    const std::string& caFile() const { return caFile_; }
    const std::string& serverCertificatePem() const { return serverCertificate_; }
    const std::string& serverKeyPem() const { return serverKey_; }

private:
    TestCertificateAuthority(const TestCertificateAuthority&) = delete;
    TestCertificateAuthority& operator=(const TestCertificateAuthority&) = delete;

    std::string caFile_;
    std::string serverCertificate_;
    std::string serverKey_;
};

} // namespace orvtest
