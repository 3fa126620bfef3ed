// A file format of the host, or, before it is registered, the description of a format a
// plug-in is about to add (its name, registration data, options and extended options). The
// host application facade registers a description (Illustrator::registerFileFormat), after
// which the handle refers to the host's format; the facade also lists the host's formats and
// the file-format messages carry one. Records are not shared: copies copy everything.
#pragma once

#include "platform/sdk/AIFileFormat.h"

#include <cstdint>
#include <string>
#include <vector>

namespace orv
{
namespace core
{

class __IntFileFormatData;

class FileFormat
{
public:
    // What a format can do, and what a message asks of it (bits, combined with |).
    enum Options : int32_t
    {
        NoOptions = 0,
        ReadOption = 1 << 0,
        WriteOption = 1 << 1,
        ImportArtOption = 1 << 2,
        ExportOption = 1 << 3,
        SuppressUIOption = 1 << 4,
        HasExtendedDataOption = 1 << 21,
        CheckAlwaysOption = 1 << 22
    };

    // Kept for registration: the lowest bit asks the host for the extended option messages.
    enum ExtendedOptions : int32_t
    {
        NoExtendedOptions = 0,
        ExtendedOptionMessages = 1
    };

    // What the host needs to add a format.
    class AddData
    {
    public:
        AddData();
        AddData(uint32_t type, const std::string& title, int32_t titleOrder,
                const std::vector<std::string>& extensions);
        AddData(const AddData& other);
        virtual ~AddData();
        AddData& operator=(const AddData& other);

        // The file type code.
        uint32_t type;
        // Shown to the user, UTF-8 (at most 255 bytes).
        std::string title;
        // Its place among the host's format titles.
        int32_t titleOrder;
        // The file name extensions, each at most 5 bytes, together (joined by ",") at most 31.
        std::vector<std::string> extensions;
    };

    // No handle, no name, no registration data, options 0.
    FileFormat();
    // A description for registration; nothing is registered yet.
    FileFormat(const std::string& name, const AddData& data, Options options,
               ExtendedOptions extendedOptions);
    explicit FileFormat(AIFileFormatHandle format);
    FileFormat(const FileFormat& other);
    virtual ~FileFormat();

    virtual FileFormat& operator=(const FileFormat& other);
    // A registered format is not empty; a description is empty without a name, registration
    // data or options.
    virtual bool isEmpty() const;
    virtual AIFileFormatHandle aiFileFormatHandle() const;
    // Registered formats: the same host format; descriptions: the same name. A registered
    // format never equals a description.
    virtual bool operator==(const FileFormat& other) const;
    virtual bool operator!=(const FileFormat& other) const;

    // The registered format's host name and title (not a description's).
    std::string name() const;
    std::string title() const;
    // The first file type code the host lists; 0 for none.
    uint32_t macType() const;
    // The host's extension text cut at its commas, each piece trimmed; a text without a comma
    // is the one extension as it stands.
    std::vector<std::string> extensions() const;
    Options options() const;
    void setOptions(Options options);

    // For the facade's registration: the description's name, data and options; false (nothing
    // filled) for a registered format or an empty description.
    bool __add(std::string& name, AddData& data, Options& options,
               ExtendedOptions& extendedOptions) const;

private:
    friend AIFileFormatHandle __accessImpl(const FileFormat& format);
    AIFileFormatHandle __impl() const;

    __IntFileFormatData* __data;
};

// The record of a FileFormat: the host format (null for a description), and a description's
// name, registration data (owned, or null) and options.
class __IntFileFormatData
{
public:
    virtual ~__IntFileFormatData();
    AIFileFormatHandle format = nullptr;
    std::string name;
    FileFormat::AddData* data = nullptr;
    FileFormat::Options options = FileFormat::NoOptions;
    FileFormat::ExtendedOptions extendedOptions = FileFormat::NoExtendedOptions;
};

FileFormat::Options operator|(FileFormat::Options a, FileFormat::Options b);
FileFormat::Options& operator|=(FileFormat::Options& a, FileFormat::Options b);

AIFileFormatHandle __accessImpl(const FileFormat& format);

} // namespace core
} // namespace orv
