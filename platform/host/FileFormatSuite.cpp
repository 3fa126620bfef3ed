// "AI File Format Suite" 1014: the file formats plug-ins add.
#include "platform/host/SuiteSupport.h"
#include "platform/host/SuiteTables.h"

#include <cstring>

namespace orv
{
namespace host
{

namespace
{

// Passed to enter along with each entry's function name. When enter answers null it has set err,
// and the entry returns that err.
const char* const kSuite = kAIFileFormatSuite;

// Limits checked by extensionsFit: 31 bytes for the whole text and 5 for each comma-separated
// piece.
constexpr size_t kMaximumExtensionText = 31;
constexpr size_t kMaximumExtension = 5;
// The caller's extension buffer is taken to hold this many bytes, so GetFileFormatExtension writes
// at most 511 text bytes plus the terminating zero.
constexpr size_t kExtensionBuffer = 512;

// Shared lookup for the per-format entries: it enters the suite, then resolves the handle in the
// host's file format registry. An unknown handle gives null with err set to kBadParameterErr, so
// callers return err whenever the record is null.
FileFormatRecord* formatOf(const char* function, AIFileFormatHandle format, SPErr& err)
{
    Host* host = enter(kSuite, function, err);
    if (host == nullptr)
        return nullptr;
    FileFormatRecord* record = host->fileFormats().find(format);
    if (record == nullptr)
        err = kBadParameterErr;
    return record;
}

// Whether the extension text keeps the limits: at most 31 bytes, each extension between its
// commas at most 5.
bool extensionsFit(const std::string& text)
{
    if (text.size() > kMaximumExtensionText)
        return false;
    // For "ai,pdf,svgz" the pieces span 0..2, 3..6 and 7..11, with lengths 2, 3 and 4. An empty
    // piece from ",," or a trailing comma has length 0 and passes, and so does empty text.
    size_t start = 0;
    while (true)
    {
        const size_t comma = text.find(',', start);
        const size_t end = comma == std::string::npos ? text.size() : comma;
        if (end - start > kMaximumExtension)
            return false;
        // The last piece has been checked, so the whole text fits.
        if (comma == std::string::npos)
            return true;
        start = comma + 1;
    }
}

// Names are unique (kNameInUseErr); an empty name, a missing title or extension text over
// the limits is refused.
AIErr AddFileFormat(SPPluginRef self, const char* name, const AIFileFormatData* data,
                    AIFileFormatOptions options, AIFileFormatHandle* format,
                    int32_t extendedOptions)
{
    SPErr err;
    Host* host = enter(kSuite, "AddFileFormat", err);
    if (host == nullptr)
        return err;
    // self must be a registered plug-in. The name must be non-empty, and data, its title and the
    // out handle are all required.
    if (host->plugins().find(self) == nullptr || name == nullptr || *name == '\0' ||
        data == nullptr || data->title == nullptr || format == nullptr)
        return kBadParameterErr;
    // A null extension is stored as empty text, which passes extensionsFit and gives the format no
    // extensions for forPath to match.
    const std::string extension = data->extension != nullptr ? data->extension : "";
    if (!extensionsFit(extension))
        return kBadParameterErr;
    // Uniqueness is checked by exact, case-sensitive comparison in byName.
    if (host->fileFormats().byName(name) != nullptr)
        return kNameInUseErr;
    auto record = std::make_unique<FileFormatRecord>();
    record->plugin = self;
    record->name = name;
    record->type = data->type;
    // data->title is length-prefixed, with its first byte holding the length. title keeps only the
    // bytes after it, while prefixedTitle keeps the length byte too, so a 3-byte title is stored
    // as 3 and as 4 bytes.
    record->title.assign(reinterpret_cast<const char*>(data->title) + 1, data->title[0]);
    record->prefixedTitle.assign(reinterpret_cast<const char*>(data->title), data->title[0] + 1u);
    record->titleOrder = data->titleOrder;
    record->extension = extension;
    record->options = options;
    record->extendedOptions = extendedOptions;
    *format = host->fileFormats().add(std::move(record))->handle();
    return kNoErr;
}

AIErr GetFileFormatName(AIFileFormatHandle format, const char** name)
{
    SPErr err;
    // The name handed out points into the record's own string, not into a copy.
    FileFormatRecord* record = formatOf("GetFileFormatName", format, err);
    if (record == nullptr || name == nullptr)
        return record == nullptr ? err : kBadParameterErr;
    *name = record->name.c_str();
    return kNoErr;
}

AIErr GetFileFormatTitle(AIFileFormatHandle format, const unsigned char** title)
{
    SPErr err;
    // Hands out prefixedTitle, so the caller gets the length byte first, just as AddFileFormat
    // received it.
    FileFormatRecord* record = formatOf("GetFileFormatTitle", format, err);
    if (record == nullptr || title == nullptr)
        return record == nullptr ? err : kBadParameterErr;
    *title = reinterpret_cast<const unsigned char*>(record->prefixedTitle.data());
    return kNoErr;
}

// A format has one file type code.
AIErr GetFileFormatFileTypes(AIFileFormatHandle format, int32_t* count, uint32_t* types)
{
    SPErr err;
    FileFormatRecord* record = formatOf("GetFileFormatFileTypes", format, err);
    // count is in/out: on entry it is the capacity of types, on return the number written. A
    // capacity of 0 leaves count at 0 with nothing written, and a negative capacity is refused.
    if (record == nullptr || count == nullptr || types == nullptr || *count < 0)
        return record == nullptr ? err : kBadParameterErr;
    if (*count > 0)
    {
        // Each format has exactly one type, so any positive capacity gets one entry and count
        // becomes 1.
        types[0] = record->type;
        *count = 1;
    }
    return kNoErr;
}

AIErr GetFileFormatExtension(AIFileFormatHandle format, char* extension)
{
    SPErr err;
    FileFormatRecord* record = formatOf("GetFileFormatExtension", format, err);
    if (record == nullptr || extension == nullptr)
        return record == nullptr ? err : kBadParameterErr;
    // Text longer than 511 bytes would be cut here, though AddFileFormat keeps stored text to 31
    // bytes.
    const size_t length = std::min(record->extension.size(), kExtensionBuffer - 1);
    std::memcpy(extension, record->extension.data(), length);
    extension[length] = '\0';
    return kNoErr;
}

AIErr CountFileFormats(int32_t* count)
{
    SPErr err;
    Host* host = enter(kSuite, "CountFileFormats", err);
    if (host == nullptr)
        return err;
    if (count == nullptr)
        return kBadParameterErr;
    *count = static_cast<int32_t>(host->fileFormats().size());
    return kNoErr;
}

AIErr GetNthFileFormat(int32_t n, AIFileFormatHandle* format)
{
    SPErr err;
    Host* host = enter(kSuite, "GetNthFileFormat", err);
    if (host == nullptr)
        return err;
    if (format == nullptr)
        return kBadParameterErr;
    *format = nullptr;
    // n indexes the registry in add order, from 0 to size minus 1. With 3 formats, n of 3 gives
    // kOutOfRangeErr.
    if (n < 0 || static_cast<size_t>(n) >= host->fileFormats().size())
        return kOutOfRangeErr;
    *format = host->fileFormats().at(static_cast<size_t>(n))->handle();
    return kNoErr;
}

AIErr GetFileFormatOptions(AIFileFormatHandle format, AIFileFormatOptions* options)
{
    SPErr err;
    FileFormatRecord* record = formatOf("GetFileFormatOptions", format, err);
    if (record == nullptr || options == nullptr)
        return record == nullptr ? err : kBadParameterErr;
    *options = record->options;
    return kNoErr;
}

AIErr SetFileFormatOptions(AIFileFormatHandle format, AIFileFormatOptions options)
{
    SPErr err;
    FileFormatRecord* record = formatOf("SetFileFormatOptions", format, err);
    if (record == nullptr)
        return err;
    // Replaces the options outright, and forPath reads the new value on its next lookup.
    record->options = options;
    return kNoErr;
}

AIErr GetFileFormatPlugin(AIFileFormatHandle format, SPPluginRef* plugin)
{
    SPErr err;
    FileFormatRecord* record = formatOf("GetFileFormatPlugin", format, err);
    if (record == nullptr || plugin == nullptr)
        return record == nullptr ? err : kBadParameterErr;
    *plugin = record->plugin;
    return kNoErr;
}

} // namespace

// Initialized by position, so the order must match the members of AIFileFormatSuite.
const AIFileFormatSuite gFileFormatSuite = {
    AddFileFormat,    GetFileFormatName, GetFileFormatTitle,   GetFileFormatFileTypes,
    GetFileFormatExtension, CountFileFormats, GetNthFileFormat, GetFileFormatOptions,
    SetFileFormatOptions,   GetFileFormatPlugin};

} // namespace host
} // namespace orv
