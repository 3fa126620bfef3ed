// One plug-in as the host knows it: its name, bundle, entry point, options and state, and
// the word of globals it left in its last message. A plug-in may be only listed (no entry
// point: another vendor's plug-in that tests want in the host's list), linked into the host
// process (an entry point without a library) or loaded from a bundle (its library is closed
// when the record goes, unless the host keeps it open).
#pragma once

#include "platform/host/BundleCode.h"
#include "platform/sdk/SPMessageData.h"

#include <cstdint>
#include <string>

namespace orv
{
namespace host
{

class PluginRecord
{
public:
    PluginRecord(int64_t id, std::string name, std::string bundlePath, SPPluginMainProc entry,
                 void* library, BundleCode code);
    ~PluginRecord();
    PluginRecord(const PluginRecord&) = delete;
    PluginRecord& operator=(const PluginRecord&) = delete;

    SPPluginRef ref() const
    {
        return reinterpret_cast<SPPluginRef>(const_cast<PluginRecord*>(this));
    }
    // Unique for the host's life (from 1); suite counts are kept by it.
    int64_t id() const { return __id; }

    const std::string& name() const { return __name; }
    void setName(const std::string& name) { __name = name; }
    const std::string& bundlePath() const { return __bundlePath; }
    SPPlatformFileReference fileReference() const
    {
        return SPPlatformFileReference{__bundlePath.c_str()};
    }
    SPPluginMainProc entry() const { return __entry; }
    void* library() const { return __library; }
    // Where the bundle's code lies; none for an entry point linked into the host.
    const BundleCode& code() const { return __code; }
    // Another bundle closed while code it shared with this one stayed (BundleCode::adopt).
    void adoptOwnersOf(const BundleCode& closed) { __code.adopt(closed); }
    // The name the bundle's work goes by while its code runs (its load-time and termination
    // code, its messages); null for an entry point linked into the host, which works in the
    // host's.
    const void* owner() const { return __code.owner(); }
    // Closes the bundle now, its termination code running in the bundle's name; the entry
    // point goes with it.
    void closeLibrary();
    // Lets go of the bundle without closing it: its code stays loaded for the rest of the
    // process, as something of it is still in use. The entry point goes.
    void keepLibraryOpen();
    // The bundle it closed is still loaded (the system loader kept it): the record holds it
    // open again, so that it stays for the rest of the process whatever lets the loader go.
    void reopenKeptLibrary();

    void* globals = nullptr;
    int32_t options = 0;
    bool started = false; // it answered ("SP Interface", "Startup")
    bool shutDown =
        false; // it was sent ("SP Interface", "Shutdown"); no message reaches it any more
    bool broken = false;
    int64_t messagesReceived = 0;

private:
    int64_t __id;
    std::string __name;
    std::string __bundlePath;
    SPPluginMainProc __entry;
    void* __library;
    BundleCode __code;
};

} // namespace host
} // namespace orv
