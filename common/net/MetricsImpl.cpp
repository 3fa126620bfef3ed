/*
 * Implements the usage-metrics client. startSession arms a repeating timer that waits for the
 * server key's check; runStartSession then sends an encrypted GET whose reply, opened with that
 * request's own key and IV, yields the session identifier. logEvent, logEventBatch and endSession
 * all need that identifier and a verified key. Events go out as encrypted POSTs, each owned by a
 * self-freeing holder, while the start and end requests are owned here.
 */
#include "common/net/MetricsImpl.h"

#include "common/net/MetricsEvent.h"
#include "common/net/RequestLimits.h"
#include "common/net/ServerURLs.h"
#include "common/shell/ServicesRecord.h"
#include "core/dispatch/Dispatcher.h"
#include "core/net/InternetGET.h"
#include "core/net/InternetPOST.h"
#include "core/plugin/Callback.h"
#include "core/plugin/Illustrator.h"
#include "core/plugin/Plugin.h"
#include "core/plugin/Runtime.h"
#include "core/prefs/ArrayPref.h"
#include "core/prefs/DictionaryPref.h"
#include "core/prefs/StringPref.h"
#include "core/values/Strings.h"

namespace orv
{
namespace common
{

namespace
{
using orv::core::DictionaryPref;
using orv::core::crypt::aes::InitVector;
using orv::core::crypt::aes::Key;
} // namespace

__MetricsImpl::__MetricsImpl(const std::string& productCode)
    : PrivNetworkBase(productCode), __ready(false), __startRequested(false),
      __startEnded(false), __productVersion{0, 0, 0}
{
    // Ready needs both a record and a non-empty product code in it.
    ServicesRecord* record = servicesRecord();
    __ready = record != nullptr && !record->productCode.empty();
}

__MetricsImpl::~__MetricsImpl()
{
    // The timer goes first, since its callback points at this object; then the held requests, then
    // every event holder still alive.
    __sessionTimer.destroy();
    __startRequest.reset();
    __endRequest.reset();
    __MetricsEvent::__deleteAll();
}

bool __MetricsImpl::__consented() const
{
    ServicesRecord* record = servicesRecord();
    // A record without the consent callback counts as no consent.
    return record != nullptr && record->shouldSendUsageData && record->shouldSendUsageData();
}

bool __MetricsImpl::startSession(int major, int minor, int revision)
{
    orv::core::Plugin* plugin = orv::core::Plugin::instance();
    if (!__ready || __startRequested || plugin == nullptr || plugin->dispatcher() == nullptr ||
        !__consented())
        return false;
    // Set before anything else can fail, so a start is requested at most once per client, even if
    // it later goes wrong.
    __startRequested = true;
    __productVersion[0] = major;
    __productVersion[1] = minor;
    __productVersion[2] = revision;

    // A plug-in named "My Plugin" gets the timer "My_Plugin_ORV_COMMON_MET_SESS_TIMER".
    const std::string name =
        orv::core::strings::replaceAll(plugin->name(), " ", "_") + "_ORV_COMMON_MET_SESS_TIMER";
    __sessionTimer = orv::core::Timer(
        name, 1.0, orv::core::__Callback<__MetricsImpl>(this, &__MetricsImpl::startSessionTimerCB));
    __sessionTimer.activate();
    plugin->dispatcher()->registerTimer(__sessionTimer);
    return true;
}

bool __MetricsImpl::sessionStarted() const
{
    return !__sessionID.empty();
}

bool __MetricsImpl::startSessionCompleted() const
{
    return __startEnded;
}

void __MetricsImpl::startSessionTimerCB()
{
    ServicesRecord* record = servicesRecord();
    if (record == nullptr)
        return;
    // The ticks are never reset: the client waits at most 30 ticks in the process.
    if (record->metricsStartTicks <= 29 && !record->keyFinished)
    {
        ++record->metricsStartTicks;
        return;
    }
    // Reached once the key check has finished or after 30 waiting ticks. When the key was not
    // verified, runStartSession is not called and __startEnded stays false.
    __sessionTimer.deactivate();
    if (record->keyVerified && __sessionID.empty())
        runStartSession();
}

void __MetricsImpl::runStartSession()
{
    ServicesRecord* record = servicesRecord();
    if (record == nullptr || !record->keyVerified)
    {
        __startEnded = true;
        return;
    }
    // A start already in flight or already done is not repeated.
    if (__startRequest)
        return;
    // Consent is asked again when the request would go: it may have been withdrawn since.
    DictionaryPref payload(nullptr, "");
    std::string envelope;
    // A fresh key and IV for each start, kept as members because startSessionSuccessCB opens the
    // reply with them.
    __startKey = Key(128);
    __startIV = InitVector();
    if (!__consented() || !initSessionStartupData(payload) ||
        !encryptData(payload, __startKey, __startIV, true, envelope))
    {
        __startEnded = true;
        return;
    }
    __startRequest.reset(orv::core::InternetGET::Async(
        __serverURL(metricsServerURL, "/v2/start?data=" + envelope),
        orv::core::__Callback<__MetricsImpl>(this, &__MetricsImpl::startSessionSuccessCB),
        orv::core::__Callback<__MetricsImpl>(this, &__MetricsImpl::startSessionFailureCB)));
    __limitRequest(*__startRequest, metricsRequestLimits);
    __startRequest->run();
}

bool __MetricsImpl::initSessionStartupData(DictionaryPref& payload) const
{
    // Without a machine UUID, the host application or any of the values set, the start fails and
    // counts as ended.
    const std::string uuid = orv::core::strings::uppercase(orv::core::machineUUID());
    orv::core::Illustrator* illustrator = orv::core::Illustrator::instance();
    DictionaryPref host;
    return !uuid.empty() && illustrator != nullptr &&
           _initBasicVersionData(payload, true, true, __productVersion) &&
           payload.getDictMember("illustrator", host) &&
           __setString(host, "locale", illustrator->localeString()) &&
           __setString(payload, "uuid", uuid);
}

void __MetricsImpl::startSessionSuccessCB()
{
    // A reply that does not open, or that holds no session string, leaves __sessionID empty, so
    // sessionStarted stays false while the start counts as ended.
    const std::unique_ptr<DictionaryPref> reply = __openReply(
        __startRequest ? __startRequest->content() : std::string(), __startKey, __startIV);
    orv::core::StringPref session;
    if (reply && reply->getStringMember("session", session))
        __sessionID = session.stringValue();
    __startEnded = true;
}

void __MetricsImpl::startSessionFailureCB()
{
    __startEnded = true;
}

bool __MetricsImpl::logEvent(const std::string& name, const orv::core::PrefData& data,
                             std::function<void(bool accepted)> outcome)
{
    ServicesRecord* record = servicesRecord();
    // An empty name or empty data is refused before anything is built.
    if (record == nullptr || !record->keyVerified || __sessionID.empty() || name.empty() ||
        data.isEmpty())
        return false;
    // The data travels as a JSON string that itself holds JSON.
    DictionaryPref document(nullptr, "");
    DictionaryPref event;
    return __setString(document, "session", __sessionID) &&
           document.getOrCreateDictMember("event", nullptr, event) &&
           __setString(event, "name", name) && __setString(event, "data", data.stringify()) &&
           __post("/v2/custom_event", document, std::move(outcome));
}

bool __MetricsImpl::logEventBatch(const std::multimap<std::string, orv::core::PrefData*>& events)
{
    ServicesRecord* record = servicesRecord();
    if (record == nullptr || !record->keyVerified || __sessionID.empty() || events.empty())
        return false;
    DictionaryPref document(nullptr, "");
    orv::core::ArrayPref list;
    if (!__setString(document, "session", __sessionID) ||
        !document.getOrCreateArrayMember("events", nullptr, list))
        return false;
    // Entries go in key order, and entries of one name in the order they were inserted. One
    // failing set abandons the whole batch with nothing sent.
    for (const auto& entry : events)
    {
        if (entry.first.empty() || entry.second == nullptr || entry.second->isEmpty())
            continue;
        DictionaryPref event(nullptr, "");
        if (!__setString(event, "name", entry.first) ||
            !__setString(event, "data", entry.second->stringify()) || !list.pushElement(event))
            return false;
    }
    return __post("/v2/custom_event_batch", document);
}

bool __MetricsImpl::endSession()
{
    ServicesRecord* record = servicesRecord();
    // __endRequest is never reset here, so the end is sent at most once per client.
    if (record == nullptr || !record->keyVerified || __endRequest || __sessionID.empty())
        return false;
    DictionaryPref document(nullptr, "");
    std::string envelope;
    // A throwaway key and IV: the end's request has no callbacks and its reply is never read.
    if (!__setString(document, "session", __sessionID) ||
        !encryptData(document, Key(128), InitVector(), true, envelope))
        return false;
    __endRequest.reset(
        orv::core::InternetGET::Async(__serverURL(metricsServerURL, "/v2/quit?data=" + envelope)));
    __limitRequest(*__endRequest, metricsRequestLimits);
    __endRequest->run();
    return true;
}

bool __MetricsImpl::endSessionInFlight() const
{
    // A finished end request stays held, so running() tells an end in flight from one that has
    // ended.
    return __endRequest != nullptr && __endRequest->running();
}

bool __MetricsImpl::__post(const std::string& path, const DictionaryPref& document,
                           std::function<void(bool accepted)> outcome) const
{
    std::string envelope;
    DictionaryPref form(nullptr, "");
    // Unlike the GET requests, which carry the envelope in their query, the POST sends a form
    // whose data field holds it.
    if (!encryptData(document, Key(128), InitVector(), false, envelope) ||
        !__setString(form, "data", envelope))
        return false;
    // The holder owns the request and frees itself after either callback. When the client goes
    // first, __deleteAll frees it and the outcome is never told.
    __MetricsEvent* holder = new __MetricsEvent();
    holder->outcome = std::move(outcome);
    holder->request = orv::core::InternetPOST::Async(
        __serverURL(metricsServerURL, path), form,
        orv::core::__Callback<__MetricsEvent>(holder, &__MetricsEvent::successCB),
        orv::core::__Callback<__MetricsEvent>(holder, &__MetricsEvent::failureCB));
    __limitRequest(*holder->request, metricsRequestLimits);
    holder->request->run();
    return true;
}

} // namespace common
} // namespace orv
