// A message of a file format the plug-in registered with the host: what to do (read, write,
// check) with which file. The accessors that read or write the host's record work only while
// the dispatcher is delivering the message, since the record is the host's and lives only
// for the host call.
#pragma once

#include "core/dispatch/FileFormat.h"
#include "core/messages/Message.h"

#include <memory>
#include <string>
#include <vector>

namespace orv
{
namespace core
{

class Artboard;

class FileFormatMessage : public Message
{
public:
    // Valid for the file-format types with a raw record that names a file format.
    FileFormatMessage(MessageType type, void* rawMessage);
    ~FileFormatMessage() override;

    // The format the message is for; null when the message is not valid.
    const FileFormat* fileFormat() const;
    // What the host asks: the message's option code as public options.
    FileFormat::Options operation() const;
    // Whether the host's extended-option code is 1.
    bool extendedOperation() const;
    // The full path of the file, in UTF-8.
    std::string filePath() const;
    // Replaces the file path in the host's record.
    void setFilePath(const std::string& path);
    // The host's action parameters.
    void* actionParam() const;
    // The artboards of the range the message names, in the order the host walks it; those
    // the current document does not have are left out. Empty without a document or a range.
    std::vector<std::shared_ptr<Artboard>> artboards() const;
};

} // namespace core
} // namespace orv
