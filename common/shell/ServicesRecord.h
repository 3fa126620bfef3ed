// The shell services' record: one per process, made with every member zero, false, null or
// empty when the shell's plug-in object is constructed, and reached through the shell's
// globals record. The clients of the maker's servers keep here what they share: the state of
// the server-key fetch, the product code, the server's key, the two clients themselves and
// the timer ticks they spent waiting for the key. The document service keeps its one object
// here, the measurement functions the locale of their unit names, and the shell its table of
// tool objects. (The other shell services add their own members.)
//
// Every operation of the network clients first looks the record up with servicesRecord() and
// does nothing when there is none.
#pragma once

#include "core/crypto/RSAPublicKey.h"
#include "core/values/Locale.h"

#include <cstdint>
#include <functional>
#include <map>
#include <string>

namespace orv
{
namespace core
{
class InternetGET;
}

namespace common
{

class CurrentDocument;
class Metrics;
class Tool;
class Updates;

class ServicesRecord
{
public:
    ServicesRecord();
    // Frees the clients and the key request that are still there.
    ~ServicesRecord();

    // The key request has been sent once in this process; it has ended, well or not; the key
    // is valid and passed the check.
    bool keyStarted;
    bool keyFinished;
    bool keyVerified;
    // Owned; kept after it ends.
    orv::core::InternetGET* keyRequest;
    // Of the first client constructed with a well-formed code.
    std::string productCode;
    orv::core::crypt::rsa::PublicKey serverKey;
    // Owned.
    Metrics* metrics;
    int16_t metricsStartTicks;
    // Owned.
    Updates* updates;
    int16_t updateCheckTicks;
    // Owned; made by CurrentDocument::create, freed by CurrentDocument::destroy or with the
    // record.
    CurrentDocument* documentService;
    // The language of unit names; English (210) until the shell's start-up sets the host's.
    core::Locale unitsLocale;
    // The shell's tool objects by host tool number; not owned: each files itself while it
    // lives (common/shell/Tool.h).
    std::map<int16_t, Tool*> tools;

    // What the clients ask of the shell's plug-in object, which answers with its members of
    // the same names: the person's consent to usage data, saving the plug-in's preferences,
    // and its short name. Unset, there is no consent, nothing is saved and the name is empty.
    std::function<bool()> shouldSendUsageData;
    std::function<bool()> savePrefs;
    std::function<std::string()> shortName;

private:
    ServicesRecord(const ServicesRecord&) = delete;
    ServicesRecord& operator=(const ServicesRecord&) = delete;
};

// The record of the running shell, or null without one.
ServicesRecord* servicesRecord();
// The shell's plug-in object hands its record over when it is constructed, and null before
// it frees the record.
void __setServicesRecord(ServicesRecord* record);

} // namespace common
} // namespace orv
