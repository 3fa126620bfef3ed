/*
 * Keeps the pointer to the running shell's services record in a file-local variable that the shell
 * sets and clears. When the record is destroyed, it frees the clients and the key request it owns.
 */
#include "common/shell/ServicesRecord.h"

#include "common/document/CurrentDocument.h"
#include "common/net/Metrics.h"
#include "common/net/Updates.h"
#include "core/net/InternetGET.h"

namespace orv
{
namespace common
{

namespace
{
// Null until __setServicesRecord hands a record over. It becomes null again when it is given null,
// or when the record it points at is destroyed.
ServicesRecord* current = nullptr;
} // namespace

ServicesRecord::ServicesRecord()
    : keyStarted(false), keyFinished(false), keyVerified(false), keyRequest(nullptr),
      metrics(nullptr), metricsStartTicks(0), updates(nullptr), updateCheckTicks(0),
      documentService(nullptr), unitsLocale(core::Locale_ENG_US)
{
}

ServicesRecord::~ServicesRecord()
{
    // Each member is cleared before its object goes, since the clients' destructors look at
    // the record.
    Updates* u = updates;
    updates = nullptr;
    delete u;
    Metrics* m = metrics;
    metrics = nullptr;
    delete m;
    CurrentDocument* service = documentService;
    documentService = nullptr;
    delete service;
    orv::core::InternetGET* k = keyRequest;
    keyRequest = nullptr;
    delete k;
    // This is cleared last. While the clients above are deleted, servicesRecord() still finds this
    // record, with their members already null. The test leaves in place any other record that was
    // handed over.
    if (current == this)
        current = nullptr;
}

ServicesRecord* servicesRecord()
{
    return current;
}

void __setServicesRecord(ServicesRecord* record)
{
    current = record;
}

} // namespace common
} // namespace orv
