/*
 * Wraps one host path object held in __impl, which a null value marks as the empty path. Each
 * method makes a PathSuite for that call and checks it before use; with no suite or a failed host
 * call, the result is an empty path, empty text or false. The object owns __impl. adopt destroys
 * the old path, the destructor calls it, copies go through the host's Copy, and moves hand the
 * pointer over.
 */
#include "platform/sdk/AIFilePath.h"

#include "platform/sdk/ScopedSuite.h"

#include <utility>

namespace ai
{

namespace
{

// Fixes the suite name and version, so each method can build one with no arguments.
struct PathSuite : ScopedSuite<AIFilePathSuite>
{
    PathSuite() : ScopedSuite(kAIFilePathSuite, kAIFilePathSuiteVersion) {}
};

} // namespace

FilePath::FilePath() : __impl(nullptr) {}

FilePath::FilePath(const SPPlatformFileReference& file) : __impl(nullptr)
{
    PathSuite suite;
    // A failed call may leave __impl set, so it is reset and the path stays empty.
    if (!suite || suite->InitializeFromFileReference(&__impl, &file) != kNoErr)
        __impl = nullptr;
}

FilePath::FilePath(const UnicodeString& path, bool resolve) : __impl(nullptr)
{
    PathSuite suite;
    if (!suite || suite->Initialize(&__impl, path, resolve ? 1 : 0) != kNoErr)
        __impl = nullptr;
}

FilePath::FilePath(const FilePath& other) : __impl(nullptr)
{
    if (other.__impl == nullptr)
        return;
    PathSuite suite;
    if (!suite || suite->Copy(&__impl, other.__impl) != kNoErr)
        __impl = nullptr;
}

// The source gives up the reference, so only one object will ever destroy it.
FilePath::FilePath(FilePath&& other) noexcept : __impl(other.__impl)
{
    other.__impl = nullptr;
}

FilePath& FilePath::operator=(const FilePath& other)
{
    // Copy-and-swap: the old path passes into copy and is destroyed when copy goes out of scope.
    // If the host copy fails, this path becomes empty.
    if (this != &other)
    {
        FilePath copy(other);
        std::swap(__impl, copy.__impl);
    }
    return *this;
}

FilePath& FilePath::operator=(FilePath&& other) noexcept
{
    // The old path moves into other and is destroyed along with it.
    std::swap(__impl, other.__impl);
    return *this;
}

FilePath::~FilePath()
{
    adopt(nullptr);
}

void FilePath::adopt(AIFilePathRef impl)
{
    // Adopting the reference already held must not destroy it, or __impl would name a destroyed
    // object.
    if (__impl != nullptr && __impl != impl)
    {
        PathSuite suite;
        if (suite)
            suite->Destroy(__impl);
    }
    __impl = impl;
}

bool FilePath::IsEmpty() const
{
    if (__impl == nullptr)
        return true;
    PathSuite suite;
    // Starting at 1 makes a failed call count as empty.
    AIBoolean empty = 1;
    if (!suite || suite->IsEmpty(__impl, &empty) != kNoErr)
        return true;
    return empty != 0;
}

UnicodeString FilePath::GetFullPath(bool displayName) const
{
    UnicodeString text;
    if (__impl == nullptr)
        return text;
    PathSuite suite;
    if (suite)
        suite->GetFullPath(__impl, displayName ? 1 : 0, text);
    return text;
}

UnicodeString FilePath::GetFileName(bool displayName) const
{
    UnicodeString text;
    if (__impl == nullptr)
        return text;
    PathSuite suite;
    if (suite)
        suite->GetFileName(__impl, displayName ? 1 : 0, text);
    return text;
}

UnicodeString FilePath::GetFileExtension() const
{
    UnicodeString text;
    if (__impl == nullptr)
        return text;
    PathSuite suite;
    if (suite)
        suite->GetFileExtension(__impl, text);
    return text;
}

FilePath FilePath::GetParent() const
{
    FilePath parent;
    if (__impl == nullptr)
        return parent;
    PathSuite suite;
    AIFilePathRef impl = nullptr;
    if (suite && suite->GetParent(__impl, &impl) == kNoErr)
        parent.__impl = impl;
    return parent;
}

bool FilePath::IsOnNetwork() const
{
    if (__impl == nullptr)
        return false;
    PathSuite suite;
    AIBoolean onNetwork = 0;
    if (!suite || suite->IsOnNetwork(__impl, &onNetwork) != kNoErr)
        return false;
    return onNetwork != 0;
}

bool FilePath::Exists(bool* isFolder) const
{
    // Cleared first, so it reads false on every early return.
    if (isFolder != nullptr)
        *isFolder = false;
    if (__impl == nullptr)
        return false;
    PathSuite suite;
    AIBoolean exists = 0;
    AIBoolean folder = 0;
    if (!suite || suite->Exists(__impl, &exists, &folder) != kNoErr)
        return false;
    if (isFolder != nullptr)
        *isFolder = folder != 0;
    return exists != 0;
}

bool FilePath::operator==(const FilePath& other) const
{
    // The same reference, two nulls included, is equal without asking the host.
    if (__impl == other.__impl)
        return true;
    PathSuite suite;
    AIBoolean equal = 0;
    if (!suite || suite->Equal(__impl, other.__impl, &equal) != kNoErr)
        return false;
    return equal != 0;
}

} // namespace ai
