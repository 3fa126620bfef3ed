/*
 * Implements the shared server-key fetch, the request envelope and the version data of the network
 * clients, keeping all state in the shell's services record so that every client in the process
 * sees one product code and one server key. getPublicKey starts one asynchronous GET. Its
 * callbacks mark the fetch finished and, only after the key passes its length and signature
 * checks, verified. A key that fails is removed from the record again. encryptData needs a valid
 * key in the record to seal each request's AES key and vector, and __openReply undoes the AES
 * layer of a reply sealed with the request's own pair.
 */
#include "common/net/PrivNetworkBase.h"

#include "common/measure/Numeric.h"
#include "common/net/RequestLimits.h"
#include "common/net/ServerURLs.h"
#include "common/shell/ServicesRecord.h"
#include "core/crypto/Crypt.h"
#include "core/net/InternetGET.h"
#include "core/plugin/Callback.h"
#include "core/plugin/Illustrator.h"
#include "core/plugin/Runtime.h"
#include "core/prefs/DictionaryPref.h"
#include "core/prefs/PrefData.h"
#include "core/prefs/StringPref.h"
#include "core/values/Strings.h"

#include <ctime>
#include <memory>

namespace orv
{
namespace common
{

namespace
{

using orv::core::DictionaryPref;
using orv::core::StringPref;

// The limited alphabet keeps the code from carrying "/", "?" or "%" into the path of the key URL
// built in getPublicKey.
bool wellFormedCode(const std::string& code)
{
    if (code.empty())
        return false;
    for (const char c : code)
    {
        const bool letter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
        const bool digit = c >= '0' && c <= '9';
        if (!letter && !digit && c != '-' && c != '_')
            return false;
    }
    return true;
}

// Maps the value of systemVersion() to the text sent as "opsys". Any version not listed yields an
// empty string, which __setString still stores.
std::string operatingSystemName(int systemVersion)
{
    switch (systemVersion)
    {
    case 101100:
        return "OSX-10.11";
    case 101200:
        return "OSX-10.12";
    case 101300:
        return "OSX-10.13";
    case 101400:
        return "OSX-10.14";
    case 101500:
        return "OSX-10.15";
    case 110000:
        return "OSX-11.0";
    default:
        return std::string();
    }
}

} // namespace

// Only the first well-formed code reaches the record. A later client built with another code
// leaves the stored one in place, and without a record nothing is kept.
PrivNetworkBase::PrivNetworkBase(const std::string& productCode)
{
    ServicesRecord* record = servicesRecord();
    if (record == nullptr || !record->productCode.empty() || !wellFormedCode(productCode))
        return;
    record->productCode = productCode;
}

PrivNetworkBase::~PrivNetworkBase()
{
    ServicesRecord* record = servicesRecord();
    if (record == nullptr)
        return;
    // Freeing the request ends its run; none of its callbacks runs afterwards.
    orv::core::InternetGET* request = record->keyRequest;
    // The pointer is cleared before the delete so that the record never holds a freed request for
    // the other clients that share it.
    record->keyRequest = nullptr;
    delete request;
}

// Reads the record's flags in order: verified answers true at once; started but unfinished answers
// true without a second request; a missing product code, or a fetch that finished without
// verification, answers false.
bool PrivNetworkBase::getPublicKey()
{
    ServicesRecord* record = servicesRecord();
    if (record == nullptr)
        return false;
    if (record->keyVerified)
        return true;
    if (record->keyStarted && !record->keyFinished)
        return true;
    if (record->productCode.empty() || record->keyStarted)
        return false;

    record->keyStarted = true;
    // The nonce is the Unix time, a dot and the random number, with any "-" removed; for example,
    // time 1000 and number 42 give "1000.42".
    const int number = random(0, 2147483647);
    const std::string nonce = orv::core::strings::replaceAll(
        std::to_string(static_cast<long long>(std::time(nullptr))) + "." + std::to_string(number),
        "-", "");
    const std::string url =
        __serverURL(keysServerURL, "/" + record->productCode + "?time=" + nonce);
    record->keyRequest = orv::core::InternetGET::Async(
        url, orv::core::__Callback<PrivNetworkBase>(this, &PrivNetworkBase::__pubKeySuccessCB),
        orv::core::__Callback<PrivNetworkBase>(this, &PrivNetworkBase::__pubKeyFailureCB));
    if (record->keyRequest == nullptr)
        return false;
    __limitRequest(*record->keyRequest, keyRequestLimits);
    record->keyRequest->run();
    return true;
}

// Each failed step of the parse or check hands off to __pubKeyFailureCB, which only marks the
// fetch finished, so keyVerified stays false.
void PrivNetworkBase::__pubKeySuccessCB()
{
    ServicesRecord* record = servicesRecord();
    if (record == nullptr)
        return;
    // This is set before any check, so every path out of this callback ends the in-flight state
    // that getPublicKey looks at.
    record->keyFinished = true;
    const std::string body =
        record->keyRequest != nullptr ? record->keyRequest->content() : std::string();
    const std::string json = body.empty() ? std::string() : orv::core::crypt::base64Decode(body);
    if (json.empty())
        return __pubKeyFailureCB();

    const std::unique_ptr<DictionaryPref> reply = __dictionaryOf(json);
    if (!reply)
        return __pubKeyFailureCB();
    StringPref key, check, time;
    if (!reply->getStringMember("key", key) || !reply->getStringMember("check", check) ||
        !reply->getStringMember("time", time))
        return __pubKeyFailureCB();

    record->serverKey = orv::core::crypt::rsa::PublicKey(key.stringValue());
    if (!record->serverKey.valid())
        return __pubKeyFailureCB();
    if (record->serverKey.length() < minimumServerKeyBits)
    {
        // The rejected key is dropped from the record so that encryptData cannot seal requests
        // with it.
        record->serverKey = orv::core::crypt::rsa::PublicKey();
        return __pubKeyFailureCB();
    }
    // The server encrypted the product code and the time with its private key; only the
    // holder of that key can make a check that the public key opens to exactly that text.
    std::string opened;
    // For example, the product code "ab" and the time "1000" must open to exactly "ab1000": the
    // two are joined with no separator.
    if (!orv::core::crypt::rsa::decryptWithPublicKey(record->serverKey, check.stringValue(),
                                                     opened) ||
        opened != record->productCode + time.stringValue())
    {
        record->serverKey = orv::core::crypt::rsa::PublicKey();
        return __pubKeyFailureCB();
    }
    record->keyVerified = true;
}

void PrivNetworkBase::__pubKeyFailureCB()
{
    if (ServicesRecord* record = servicesRecord())
        record->keyFinished = true;
}

// Looks the member up or creates it with the value, then sets the value again, so an existing
// member is overwritten too.
bool PrivNetworkBase::__setString(DictionaryPref& data, const std::string& key,
                                  const std::string& value)
{
    StringPref member;
    return data.getOrCreateStringMember(key, value, member) && member.setStringValue(value);
}

// Each number becomes decimal text through std::to_string: 2, 0 and 15 give major "2", minor "0"
// and rev "15". The chain stops at the first member that fails.
bool PrivNetworkBase::__setVersion(DictionaryPref& data, int32_t major, int32_t minor,
                                   int32_t revision)
{
    DictionaryPref version;
    return data.getOrCreateDictMember("version", nullptr, version) &&
           __setString(version, "major", std::to_string(major)) &&
           __setString(version, "minor", std::to_string(minor)) &&
           __setString(version, "rev", std::to_string(revision));
}

// The parsed value is freed on return, so the dictionary is copied into a new object that the
// caller owns. Text that fails to parse, or parses to something other than a dictionary, gives
// null.
std::unique_ptr<DictionaryPref> PrivNetworkBase::__dictionaryOf(const std::string& json)
{
    const std::unique_ptr<orv::core::PrefData> parsed = orv::core::PrefData::parse(json);
    const DictionaryPref* dictionary = dynamic_cast<const DictionaryPref*>(parsed.get());
    if (dictionary == nullptr || dictionary->dataType() != orv::core::PrefData::DictionaryType)
        return nullptr;
    return std::unique_ptr<DictionaryPref>(new DictionaryPref(*dictionary));
}

std::unique_ptr<DictionaryPref>
PrivNetworkBase::__openReply(const std::string& body, const orv::core::crypt::aes::Key& key,
                             const orv::core::crypt::aes::InitVector& iv)
{
    // An empty body, a failed decryption and empty plaintext each give null before any parse is
    // tried.
    std::string json;
    if (body.empty() || !orv::core::crypt::aes::decrypt(key, iv, body, json) || json.empty())
        return nullptr;
    return __dictionaryOf(json);
}

bool PrivNetworkBase::encryptData(const DictionaryPref& payload,
                                  const orv::core::crypt::aes::Key& key,
                                  const orv::core::crypt::aes::InitVector& iv, bool forURL,
                                  std::string& envelope) const
{
    ServicesRecord* record = servicesRecord();
    if (record == nullptr || payload.isEmpty() || !record->serverKey.valid() || !key.valid())
        return false;

    // The payload travels under the request's AES key, while that key and its vector travel under
    // the server's RSA key, so the server needs its private key to open the payload.
    std::string data, sealedKey, sealedIV;
    if (!orv::core::crypt::aes::encrypt(key, iv, payload.stringify(), data) ||
        !orv::core::crypt::rsa::encryptWithPublicKey(record->serverKey, key.serialize(),
                                                     sealedKey) ||
        !orv::core::crypt::rsa::encryptWithPublicKey(record->serverKey, iv.serialize(), sealedIV))
        return false;

    // Members of a compact JSON object come in name order: "data", "iv", "key".
    DictionaryPref members(nullptr, "");
    if (!members.addMember(StringPref(data, "data")) ||
        !members.addMember(StringPref(sealedIV, "iv")) ||
        !members.addMember(StringPref(sealedKey, "key")))
        return false;
    // The object is Base64 encoded once more. For a URL the three Base64 characters that need
    // escaping are percent-escaped: "a+b/c=" becomes "a%2Bb%2Fc%3D".
    std::string text = orv::core::crypt::base64Encode(members.stringify());
    if (forURL)
    {
        text = orv::core::strings::replaceAll(text, "+", "%2B");
        text = orv::core::strings::replaceAll(text, "/", "%2F");
        text = orv::core::strings::replaceAll(text, "=", "%3D");
    }
    envelope = text;
    return true;
}

// Each block stops at its first failing member and answers false, leaving in data whatever members
// it had already made.
bool PrivNetworkBase::_initBasicVersionData(DictionaryPref& data, bool host, bool product,
                                            const int32_t* version) const
{
    ServicesRecord* record = servicesRecord();
    if (record == nullptr)
        return false;
    if (host)
    {
        // The host block needs a running Illustrator instance. Its "platform" is the literal "M",
        // and "opsys" may be empty for versions that are not listed.
        orv::core::Illustrator* illustrator = orv::core::Illustrator::instance();
        DictionaryPref members;
        if (illustrator == nullptr ||
            !data.getOrCreateDictMember("illustrator", nullptr, members) ||
            !__setString(members, "platform", "M") ||
            !__setString(members, "opsys", operatingSystemName(orv::core::systemVersion())) ||
            !__setString(members, "bitness", std::to_string(illustrator->bitness())) ||
            !__setVersion(members, illustrator->majorVersion(), illustrator->minorVersion(),
                          illustrator->revisionVersion()))
            return false;
    }
    if (product)
    {
        DictionaryPref members;
        // The product block needs version to point at three values, read as major, minor and
        // revision. Its "name" is the record's product code, empty when none was stored.
        if (version == nullptr || !data.getOrCreateDictMember("product", nullptr, members) ||
            !__setString(members, "name", record->productCode) ||
            !__setVersion(members, version[0], version[1], version[2]))
            return false;
    }
    return true;
}

} // namespace common
} // namespace orv
