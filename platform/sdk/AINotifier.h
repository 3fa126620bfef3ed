// "AI Notifier Suite": subscriptions to the application's notifications, and the record of
// the message ("AI Notifier", "AI Notify") that delivers one. A new notifier is active.
#pragma once

#include "platform/sdk/AITypes.h"
#include "platform/sdk/SPMessageData.h"

constexpr const char* const kAINotifierSuite = "AI Notifier Suite";
constexpr int32_t kAINotifierSuiteVersion = 1004;

// A plug-in recognises a notification by this caller together with kAINotifySelector; the message
// data is then read as an AINotifierMessage, which begins with its SPMessageData.
constexpr const char* const kAINotifierCaller = "AI Notifier";
constexpr const char* const kAINotifySelector = "AI Notify";

// Notifications the application itself sends.
constexpr const char* const kAIApplicationStartedNotifier = "AI Application Started Notifier";
constexpr const char* const kAIApplicationShutdownNotifier = "AI Application Shutdown Notifier";
constexpr const char* const kAIDocumentChangedNotifier = "AI Document Changed Notifier";
constexpr const char* const kAIDocumentNewNotifier = "AI Document New Notifier";
constexpr const char* const kAIDocumentAboutToCloseNotifier = "AI Document About To Close Notifier";
constexpr const char* const kAIDocumentClosedNotifier = "AI Document Closed Notifier";
constexpr const char* const kAIUIBrightnessChangedNotifier = "AI UI Brightness Changed Notifier";
constexpr const char* const kAICurrentLayerNotifier = "AI Current Layer Notifier";
constexpr const char* const kAILayerOptionsNotifier = "AI Layer Options Notifier";

// type is a C string, so compare it with the notifier constants by content (strcmp), not by
// pointer, because the host keeps its own copy of the type given to AddNotifier. Check notifyData
// for null before reading it.
typedef struct AINotifierMessage
{
    SPMessageData d;
    AINotifierHandle notifier;
    const char* type;
    void* notifyData; // what the notification carries, or null
} AINotifierMessage;

// SPMessageData fills bytes 0 to 31, then three 8-byte pointers follow at 32, 40 and 48, giving 56
// bytes. Reordering or adding members would move fields away from where the host writes them.
static_assert(sizeof(AINotifierMessage) == 56 && offsetof(AINotifierMessage, notifier) == 32 &&
                  offsetof(AINotifierMessage, type) == 40 &&
                  offsetof(AINotifierMessage, notifyData) == 48,
              "AINotifierMessage: handle at 32, type name at 40, data at 48");

typedef struct AINotifierSuite
{
    // The host copies name and type.
    AIErr (*AddNotifier)(SPPluginRef self, const char* name, const char* type,
                         AINotifierHandle* notifier);
    AIErr (*GetNotifierName)(AINotifierHandle notifier, const char** name);
    AIErr (*GetNotifierType)(AINotifierHandle notifier, const char** type);
    // Reports whether the notifier is active; one returned by AddNotifier starts active.
    AIErr (*GetNotifierActive)(AINotifierHandle notifier, AIBoolean* active);
    AIErr (*SetNotifierActive)(AINotifierHandle notifier, AIBoolean active);
    AIErr (*GetNotifierPlugin)(AINotifierHandle notifier, SPPluginRef* plugin);
    // Use this count with GetNthNotifier to walk the registered notifiers.
    AIErr (*CountNotifiers)(int32_t* count);
    AIErr (*GetNthNotifier)(int32_t n, AINotifierHandle* notifier);
} AINotifierSuite;
