// A message of a file format the plug-in registered with the host: what to do (read, write,
// check) with which file. The accessors that read or write the host's record work only while
// the dispatcher is delivering the message, since the record is the host's and lives only
// for the host call.
#pragma once

#include "core/messages/Message.h"

#include <string>

namespace orv
{
namespace core
{

class FileFormatMessage : public Message
{
public:
    // Valid for the file-format types with a raw record that names a file format.
    FileFormatMessage(MessageType type, void* rawMessage);
    ~FileFormatMessage() override;

    // Whether the host's extended-option code is 1.
    bool extendedOperation() const;
    // The full path of the file, in UTF-8.
    std::string filePath() const;
    // Replaces the file path in the host's record.
    void setFilePath(const std::string& path);
    // The host's action parameters.
    void* actionParam() const;
};

} // namespace core
} // namespace orv
