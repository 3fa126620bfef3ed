// The base of the shell's clients of the maker's servers (usage metrics and updates): the
// product code that names the plug-in to the servers, the one fetch per process of the
// servers' RSA key (accepted only when the key server proves that it holds the private key),
// the encrypted envelope in which every request body travels, and the version data that the
// requests carry. It has no data of its own: what the clients share lives in the shell
// services record (ServicesRecord.h).
//
// The key reply is small and bounded (RequestLimits.h), and a server key of fewer than 2048
// bits is refused as if the check had failed: a key that short can be factored, and whoever
// factors it reads every request and forges every reply.
//
// Everything runs on the main thread; the key request transfers on a thread of its own and
// its callbacks come back to the main thread.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace orv
{
namespace core
{
class DictionaryPref;
namespace crypt
{
namespace aes
{
class InitVector;
class Key;
} // namespace aes
} // namespace crypt
} // namespace core

namespace common
{

// The shortest server key accepted, in bits of its modulus.
inline constexpr int minimumServerKeyBits = 2048;

class PrivNetworkBase
{
public:
    // Stores the code in the record unless one is stored already; only a non-empty code of
    // ASCII letters, digits, "-" and "_" is stored, and nothing is reported otherwise.
    explicit PrivNetworkBase(const std::string& productCode);

    // The envelope of the payload: its compact JSON encrypted with AES-128-CBC under the key
    // and vector, which travel encrypted with the server's key (RSA-OAEP), all three as
    // Base64 members "data", "iv" and "key" of a JSON object, itself in Base64. For a URL
    // query "+", "/" and "=" are escaped. On success the output is replaced and the answer is
    // true; without the record, an unbound payload, a server key that is not valid or a key
    // that is not valid, the output is left alone and the answer is false.
    virtual bool encryptData(const orv::core::DictionaryPref& payload,
                             const orv::core::crypt::aes::Key& key,
                             const orv::core::crypt::aes::InitVector& iv, bool forURL,
                             std::string& envelope) const;
    // Starts the key fetch if it is needed: true while the key is verified or its fetch is
    // under way. A fetch that failed is not tried again in this process.
    virtual bool getPublicKey();
    // Deletes the key request of the record (whichever client goes first).
    virtual ~PrivNetworkBase();
    // Adds the host's ("illustrator") and the product's ("product") version members, every
    // value a JSON string; version points to the product's major, minor and revision. False
    // without the record or when a member cannot be made; true also when both flags are
    // false.
    virtual bool _initBasicVersionData(orv::core::DictionaryPref& data, bool host, bool product,
                                       const int32_t* version) const;

protected:
    // Sets the text member of the dictionary, making it when missing; false when the key holds
    // another kind of value.
    static bool __setString(orv::core::DictionaryPref& data, const std::string& key,
                            const std::string& value);
    // Sets the member "version" to {"major", "minor", "rev"} in decimal text.
    static bool __setVersion(orv::core::DictionaryPref& data, int32_t major, int32_t minor,
                             int32_t revision);
    // The dictionary that the JSON text holds, or null when it holds none.
    static std::unique_ptr<orv::core::DictionaryPref> __dictionaryOf(const std::string& json);
    // The dictionary of a reply that the server sealed with the request's own key and vector
    // (Base64 of AES-CBC ciphertext of JSON text ending at its first zero byte); null when the
    // body is empty, cannot be decrypted or holds no dictionary.
    static std::unique_ptr<orv::core::DictionaryPref>
    __openReply(const std::string& body, const orv::core::crypt::aes::Key& key,
                const orv::core::crypt::aes::InitVector& iv);

private:
    PrivNetworkBase(const PrivNetworkBase&) = delete;
    PrivNetworkBase& operator=(const PrivNetworkBase&) = delete;

    // The key request's callbacks, on the main thread.
    void __pubKeySuccessCB();
    void __pubKeyFailureCB();
};

} // namespace common
} // namespace orv
