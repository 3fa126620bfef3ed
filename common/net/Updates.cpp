/*
 * Keeps the process's single update client in the shell services record and forwards each call to
 * its __UpdatesImpl. create builds the client and stores it in the record, instance reads it back,
 * and destroy deletes it. Without the record, none of them does anything but return null.
 */
#include "common/net/Updates.h"

#include "common/net/UpdateDialogs.h"
#include "common/net/UpdatesImpl.h"
#include "common/shell/ServicesRecord.h"

namespace orv
{
namespace common
{

Updates* Updates::create(const std::string& productCode, const orv::core::Preferences& prefs)
{
    ServicesRecord* record = servicesRecord();
    if (record == nullptr)
        return nullptr;
    if (record->updates == nullptr)
        record->updates = new Updates(productCode, prefs);
    return record->updates;
}

Updates* Updates::instance()
{
    ServicesRecord* record = servicesRecord();
    return record != nullptr ? record->updates : nullptr;
}

void Updates::destroy()
{
    ServicesRecord* record = servicesRecord();
    if (record == nullptr)
        return;
    Updates* client = record->updates;
    // The record is cleared before the delete, so instance gives null while the client is being
    // torn down.
    record->updates = nullptr;
    delete client;
}

// The shell's dialogs are set at construction; a later __setPresenter replaces them, and the
// unique_ptr in the impl then destroys the previous presenter.
Updates::Updates(const std::string& productCode, const orv::core::Preferences& prefs)
    : __impl(new __UpdatesImpl(productCode, prefs))
{
    // A plug-in built on the shell shows the shell's own dialogs.
    __impl->__setPresenter(std::unique_ptr<UpdatePresenter>(new __UpdateDialogs()));
}

Updates::~Updates()
{
    // The client alone owns __impl, and copying is deleted, so it is deleted exactly once.
    delete __impl;
}

bool Updates::getPublicKey()
{
    return __impl->getPublicKey();
}

bool Updates::checkForUpdates(const std::string& storeURL, int major, int minor, int revision,
                              bool manual)
{
    return __impl->checkForUpdates(storeURL, major, minor, revision, manual);
}

void Updates::__setPresenter(std::unique_ptr<UpdatePresenter> presenter)
{
    __impl->__setPresenter(std::move(presenter));
}

bool Updates::__installing() const
{
    return __impl->__installing();
}

} // namespace common
} // namespace orv
