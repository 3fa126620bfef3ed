/*
 * Implements FileFormat over a private record that holds either a host format handle or a
 * description waiting to be registered. The constructors that take a name or a handle acquire the
 * file format suite when it is missing. Every host query goes through that suite and the handle,
 * so a description answers empty, zero or NoOptions to those queries. Copies duplicate the record,
 * registration data included, so no two FileFormats share one. __add is the one way a complete
 * description's fields leave the object for registration.
 */
#include "core/dispatch/FileFormat.h"

#include "aip/plugin/Suite.h"
#include "aip/plugin/Suites.h"
#include "core/bridge/Converters.h"
#include "core/values/Strings.h"
#include "utils/Strings.h"

#include <cstring>

namespace orv
{
namespace core
{

namespace
{

// Called by the naming and handle constructors, before any host query on the format can be made.
void acquireSuite()
{
    orv::aip::Suite::AcquireIfMissing(kAIFileFormatSuite, kAIFileFormatSuiteVersion,
                                      __orvplugin_sAIFileFormat);
}

const AIFileFormatSuite* formats()
{
    return __orvplugin_sAIFileFormat;
}

// Size of the buffer the host writes a format's extension text into.
constexpr size_t kExtensionBuffer = 512;
// Capacity handed to the host as the count of file type codes it may write; the host rewrites the
// count with the number it wrote.
constexpr int32_t kMostFileTypes = 31;

} // namespace

// ---- AddData

FileFormat::AddData::AddData() : type(0), titleOrder(0) {}

FileFormat::AddData::AddData(uint32_t t, const std::string& ti, int32_t order,
                             const std::vector<std::string>& exts)
    : type(t), title(ti), titleOrder(order), extensions(exts)
{
}

FileFormat::AddData::AddData(const AddData& other) = default;

FileFormat::AddData::~AddData() {}

FileFormat::AddData& FileFormat::AddData::operator=(const AddData& other)
{
    if (this != &other)
    {
        type = other.type;
        title = other.title;
        titleOrder = other.titleOrder;
        extensions = other.extensions;
    }
    return *this;
}

// ---- FileFormat

__IntFileFormatData::~__IntFileFormatData()
{
    delete data;
}

FileFormat::FileFormat() : __data(new __IntFileFormatData) {}

FileFormat::FileFormat(const std::string& name, const AddData& data, Options options,
                       ExtendedOptions extendedOptions)
    : __data(new __IntFileFormatData)
{
    acquireSuite();
    __data->name = name;
    // The description keeps its own copy of the registration data, which the record's destructor
    // frees.
    __data->data = new AddData(data);
    __data->options = options;
    __data->extendedOptions = extendedOptions;
}

FileFormat::FileFormat(AIFileFormatHandle format) : __data(new __IntFileFormatData)
{
    acquireSuite();
    __data->format = format;
}

// Starts from an empty record so that operator= has one to copy into.
FileFormat::FileFormat(const FileFormat& other) : __data(new __IntFileFormatData)
{
    *this = other;
}

FileFormat::~FileFormat()
{
    delete __data;
    __data = nullptr;
}

FileFormat& FileFormat::operator=(const FileFormat& other)
{
    if (this == &other || __data == nullptr || other.__data == nullptr)
        return *this;
    __data->format = other.__data->format;
    __data->name = other.__data->name;
    // The old registration data is freed before the copy. A source without data leaves null, so
    // copying a handle-only format drops any data this one had.
    delete __data->data;
    __data->data = other.__data->data != nullptr ? new AddData(*other.__data->data) : nullptr;
    __data->options = other.__data->options;
    __data->extendedOptions = other.__data->extendedOptions;
    return *this;
}

bool FileFormat::isEmpty() const
{
    if (__data == nullptr)
        return true;
    if (__data->format != nullptr)
        return false;
    // For example, a description named "fmt" that has registration data but options 0 counts as
    // empty.
    return __data->name.empty() || __data->data == nullptr || __data->options == 0;
}

AIFileFormatHandle FileFormat::aiFileFormatHandle() const
{
    return __data != nullptr ? __data->format : nullptr;
}

bool FileFormat::operator==(const FileFormat& other) const
{
    if (__data == nullptr || other.__data == nullptr)
        return __data == nullptr && other.__data == nullptr;
    // Once either side has a handle, handles decide, so a description's null handle never equals a
    // registered one.
    if (__data->format != nullptr || other.__data->format != nullptr)
        return __data->format == other.__data->format;
    return __data->name == other.__data->name;
}

bool FileFormat::operator!=(const FileFormat& other) const
{
    return !(*this == other);
}

std::string FileFormat::name() const
{
    const char* text = nullptr;
    if (aiFileFormatHandle() == nullptr || formats() == nullptr ||
        formats()->GetFileFormatName(aiFileFormatHandle(), &text) != kNoErr || text == nullptr)
        return std::string();
    return std::string(text);
}

std::string FileFormat::title() const
{
    const unsigned char* text = nullptr;
    std::string out;
    if (aiFileFormatHandle() == nullptr || formats() == nullptr ||
        formats()->GetFileFormatTitle(aiFileFormatHandle(), &text) != kNoErr || text == nullptr ||
        !orv::utils::pStringToStdString(text, out))
        return std::string();
    return out;
}

uint32_t FileFormat::macType() const
{
    uint32_t types[kMostFileTypes] = {};
    int32_t count = kMostFileTypes;
    // A failure, a missing handle or zero codes written all give 0.
    if (aiFileFormatHandle() == nullptr || formats() == nullptr ||
        formats()->GetFileFormatFileTypes(aiFileFormatHandle(), &count, types) != kNoErr ||
        count < 1)
        return 0;
    return types[0];
}

std::vector<std::string> FileFormat::extensions() const
{
    std::vector<std::string> out;
    char text[kExtensionBuffer];
    std::memset(text, 0, sizeof(text));
    // A description has no handle, so it gets an empty list.
    if (aiFileFormatHandle() == nullptr || formats() == nullptr ||
        formats()->GetFileFormatExtension(aiFileFormatHandle(), text) != kNoErr)
        return out;
    // The host writes at most the buffer; a text that filled it is cut at its last byte.
    text[kExtensionBuffer - 1] = '\0';
    const std::string whole(text);
    // A single extension is returned untrimmed; with commas, "ai, eps" becomes "ai" and "eps".
    if (whole.find(',') == std::string::npos)
    {
        out.push_back(whole);
        return out;
    }
    std::vector<std::string> pieces;
    // A failed split gives an empty list rather than the whole text.
    if (!strings::split(whole, ",", pieces))
        return out;
    for (const std::string& piece : pieces)
        out.push_back(strings::trim(piece));
    return out;
}

FileFormat::Options FileFormat::options() const
{
    AIFileFormatOptions host = 0;
    if (aiFileFormatHandle() == nullptr || formats() == nullptr ||
        formats()->GetFileFormatOptions(aiFileFormatHandle(), &host) != kNoErr || host == 0)
        return NoOptions;
    return __intFileFormatOptToPubFileFormatOpt(host);
}

void FileFormat::setOptions(Options options)
{
    // Does nothing on a description, and the host's result is ignored.
    if (aiFileFormatHandle() != nullptr && formats() != nullptr)
        formats()->SetFileFormatOptions(aiFileFormatHandle(),
                                        __pubFileFormatOptToIntFileFormatOpt(options));
}

bool FileFormat::__add(std::string& name, AddData& data, Options& options,
                       ExtendedOptions& extendedOptions) const
{
    // Runs the same test isEmpty makes for descriptions and also requires no handle, so only a
    // complete unregistered description is handed out.
    if (__data == nullptr || __data->format != nullptr || __data->name.empty() ||
        __data->data == nullptr || __data->options == 0)
        return false;
    name = __data->name;
    data = *__data->data;
    options = __data->options;
    extendedOptions = __data->extendedOptions;
    return true;
}

AIFileFormatHandle FileFormat::__impl() const
{
    return aiFileFormatHandle();
}

FileFormat::Options operator|(FileFormat::Options a, FileFormat::Options b)
{
    // Combines the bits through int32_t; for example, ReadOption | WriteOption gives 3.
    return static_cast<FileFormat::Options>(static_cast<int32_t>(a) | static_cast<int32_t>(b));
}

FileFormat::Options& operator|=(FileFormat::Options& a, FileFormat::Options b)
{
    a = a | b;
    return a;
}

// Friend accessor that lets bridging code reach the handle through the private __impl.
AIFileFormatHandle __accessImpl(const FileFormat& format)
{
    return format.__impl();
}

} // namespace core
} // namespace orv
