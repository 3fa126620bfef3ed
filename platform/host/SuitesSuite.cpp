// "SP Suites Suite": the registry's entries in registration order.
#include "platform/host/SuiteSupport.h"
#include "platform/host/SuiteTables.h"

namespace orv
{
namespace host
{

namespace
{

// The suite name under which enter() looks up an injected failure of each function below.
const char* const kSuite = kSPSuitesSuite;

// An SPSuiteRef is the address of the registry's Entry; the const_cast only lets it fit the opaque
// handle. Every function that takes a ref checks it with SuiteRegistry::find and answers
// kSPBadParameterError on a null result.
SPSuiteRef refOf(const SuiteRegistry::Entry* entry)
{
    return reinterpret_cast<SPSuiteRef>(const_cast<SuiteRegistry::Entry*>(entry));
}

// Only the null list, the host's single list, is accepted. A pair that is not registered answers
// kSPSuiteNotFoundError and leaves *suite untouched.
SPErr FindSuite(SPSuiteListRef list, const char* name, int32_t version, SPSuiteRef* suite)
{
    SPErr err;
    Host* host = enter(kSuite, "FindSuite", err);
    if (host == nullptr)
        return err;
    if (list != nullptr || name == nullptr || suite == nullptr)
        return kSPBadParameterError;
    const SuiteRegistry::Entry* entry = host->suites().find(name, version);
    if (entry == nullptr)
        return kSPSuiteNotFoundError;
    *suite = refOf(entry);
    return kSPNoError;
}

SPErr GetSuiteProcs(SPSuiteRef suite, const void** procs)
{
    SPErr err;
    Host* host = enter(kSuite, "GetSuiteProcs", err);
    if (host == nullptr)
        return err;
    const SuiteRegistry::Entry* entry = host->suites().find(suite);
    if (entry == nullptr || procs == nullptr)
        return kSPBadParameterError;
    *procs = entry->table;
    return kSPNoError;
}

SPErr GetSuiteHostPlugin(SPSuiteRef suite, SPPluginRef* plugin)
{
    SPErr err;
    Host* host = enter(kSuite, "GetSuiteHostPlugin", err);
    if (host == nullptr)
        return err;
    if (host->suites().find(suite) == nullptr || plugin == nullptr)
        return kSPBadParameterError;
    // Every suite of this host is the application's own.
    *plugin = nullptr;
    return kSPNoError;
}

SPErr CountSuites(SPSuiteListRef list, int32_t* count)
{
    SPErr err;
    Host* host = enter(kSuite, "CountSuites", err);
    if (host == nullptr)
        return err;
    if (list != nullptr || count == nullptr)
        return kSPBadParameterError;
    *count = static_cast<int32_t>(host->suites().size());
    return kSPNoError;
}

SPErr GetNthSuite(SPSuiteListRef list, int32_t n, SPSuiteRef* suite)
{
    SPErr err;
    Host* host = enter(kSuite, "GetNthSuite", err);
    if (host == nullptr)
        return err;
    // A negative n is refused here, before the cast to size_t would turn it into a huge index. An
    // index at or past the end gets a null entry and answers the same error.
    if (list != nullptr || suite == nullptr || n < 0)
        return kSPBadParameterError;
    const SuiteRegistry::Entry* entry = host->suites().at(static_cast<size_t>(n));
    if (entry == nullptr)
        return kSPBadParameterError;
    *suite = refOf(entry);
    return kSPNoError;
}

SPErr NewSuiteListIterator(SPSuiteListRef list, SPSuiteListIteratorRef* iterator)
{
    SPErr err;
    Host* host = enter(kSuite, "NewSuiteListIterator", err);
    if (host == nullptr)
        return err;
    if (list != nullptr || iterator == nullptr)
        return kSPBadParameterError;
    *iterator = host->suiteIterators().create(size_t(0));
    return kSPNoError;
}

SPErr NextSuite(SPSuiteListIteratorRef iterator, SPSuiteRef* suite)
{
    SPErr err;
    Host* host = enter(kSuite, "NextSuite", err);
    if (host == nullptr)
        return err;
    SPSuiteListIterator* it = host->suiteIterators().find(iterator);
    if (it == nullptr || suite == nullptr)
        return kSPBadParameterError;
    // Past the last entry this answers kSPNoError with a null suite and does not advance. Each
    // further call therefore answers null again, until an entry exists at that index.
    const SuiteRegistry::Entry* entry = host->suites().at(it->next);
    *suite = entry == nullptr ? nullptr : refOf(entry);
    if (entry != nullptr)
        ++it->next;
    return kSPNoError;
}

SPErr DeleteSuiteListIterator(SPSuiteListIteratorRef iterator)
{
    SPErr err;
    Host* host = enter(kSuite, "DeleteSuiteListIterator", err);
    if (host == nullptr)
        return err;
    return host->suiteIterators().destroy(iterator) ? kSPNoError : kSPBadParameterError;
}

SPErr GetSuiteName(SPSuiteRef suite, const char** name)
{
    SPErr err;
    Host* host = enter(kSuite, "GetSuiteName", err);
    if (host == nullptr)
        return err;
    const SuiteRegistry::Entry* entry = host->suites().find(suite);
    if (entry == nullptr || name == nullptr)
        return kSPBadParameterError;
    *name = entry->key.name.c_str();
    return kSPNoError;
}

SPErr GetSuiteInternalVersion(SPSuiteRef suite, int32_t* version)
{
    SPErr err;
    Host* host = enter(kSuite, "GetSuiteInternalVersion", err);
    if (host == nullptr)
        return err;
    const SuiteRegistry::Entry* entry = host->suites().find(suite);
    if (entry == nullptr || version == nullptr)
        return kSPBadParameterError;
    *version = entry->internalVersion;
    return kSPNoError;
}

SPErr GetSuiteAPIVersion(SPSuiteRef suite, int32_t* version)
{
    SPErr err;
    Host* host = enter(kSuite, "GetSuiteAPIVersion", err);
    if (host == nullptr)
        return err;
    const SuiteRegistry::Entry* entry = host->suites().find(suite);
    if (entry == nullptr || version == nullptr)
        return kSPBadParameterError;
    *version = entry->key.version;
    return kSPNoError;
}

} // namespace

// This is a positional initialiser, so each function must sit at its field's place in
// SPSuitesSuite. The two nullptr slots are fields this host leaves unset.
const SPSuitesSuite gSuitesSuite = {FindSuite,
                                    GetSuiteProcs,
                                    GetSuiteHostPlugin,
                                    CountSuites,
                                    GetNthSuite,
                                    nullptr,
                                    NewSuiteListIterator,
                                    NextSuite,
                                    DeleteSuiteListIterator,
                                    nullptr,
                                    GetSuiteName,
                                    GetSuiteInternalVersion,
                                    GetSuiteAPIVersion};

} // namespace host
} // namespace orv
