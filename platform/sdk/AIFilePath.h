// ai::FilePath: the SDK's file path class, a value over one path object of the host's
// "AI File Path Suite", reached through sSPBasic for each call as ai::UnicodeString does.
// Without a host every path is empty and every answer is empty or false.
#pragma once

#include "platform/sdk/AIFilePathSuite.h"

namespace ai
{

class FilePath
{
public:
    FilePath();
    explicit FilePath(const SPPlatformFileReference& file);
    // resolve: see AIFilePathSuite::Initialize.
    explicit FilePath(const UnicodeString& path, bool resolve = true);

    FilePath(const FilePath& other);
    FilePath(FilePath&& other) noexcept;
    FilePath& operator=(const FilePath& other);
    FilePath& operator=(FilePath&& other) noexcept;
    ~FilePath();

    bool IsEmpty() const;
    UnicodeString GetFullPath(bool displayName = false) const;
    UnicodeString GetFileName(bool displayName = false) const;
    UnicodeString GetFileExtension() const;
    FilePath GetParent() const;
    bool IsOnNetwork() const;
    bool Exists(bool* isFolder = nullptr) const;
    bool operator==(const FilePath& other) const;
    bool operator!=(const FilePath& other) const { return !(*this == other); }

    // The host's path object (host use only); adopt takes ownership of a new one.
    AIFilePathRef impl() const { return __impl; }
    void adopt(AIFilePathRef impl);

private:
    AIFilePathRef __impl;
};

} // namespace ai
