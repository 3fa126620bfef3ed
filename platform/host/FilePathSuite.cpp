// "AI File Path Suite": paths are texts in the platform's form ("/" delimited, UTF-8).
#include "platform/host/SuiteSupport.h"
#include "platform/host/SuiteTables.h"
#include "platform/host/UnicodeText.h"

#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace orv
{
namespace host
{

namespace
{

const char* const kSuite = kAIFilePathSuite;

// Makes a path absolute against the current folder and folds ".", ".." and repeated
// delimiters; a trailing delimiter is kept.
std::string resolved(const std::string& text)
{
    if (text.empty())
        return text;
    std::string path = text;
    // A relative path is prefixed with the current folder. If getcwd fails, the path stays
    // relative but still comes out rooted at "/" after folding.
    if (path[0] != '/')
    {
        char buffer[4096];
        if (getcwd(buffer, sizeof buffer) != nullptr)
            path = std::string(buffer) + "/" + path;
    }
    // Recorded before folding, because the split drops the empty piece after a trailing delimiter.
    const bool folder = path.back() == '/';
    std::vector<std::string> parts;
    size_t start = 0;
    while (start <= path.size())
    {
        size_t slash = path.find('/', start);
        if (slash == std::string::npos)
            slash = path.size();
        const std::string part = path.substr(start, slash - start);
        // ".." pops the previous part, and at the root there is nothing to pop, so "/../a" folds
        // to "/a".
        if (part == "..")
        {
            if (!parts.empty())
                parts.pop_back();
        }
        else if (!part.empty() && part != ".")
            parts.push_back(part);
        start = slash + 1;
    }
    std::string out;
    for (const std::string& part : parts)
        out += "/" + part;
    // When everything folds away the result is "/". For example, "/a/./b/../c/" gives "/a/c/".
    if (out.empty() || folder)
        out += "/";
    return out;
}

// Trailing delimiters are dropped first, so "/a/b/" gives "b". The root alone gives empty text,
// and text without a delimiter is returned whole.
std::string lastComponent(const std::string& path)
{
    std::string trimmed = path;
    while (trimmed.size() > 1 && trimmed.back() == '/')
        trimmed.pop_back();
    if (trimmed == "/")
        return std::string();
    size_t slash = trimmed.find_last_of('/');
    return slash == std::string::npos ? trimmed : trimmed.substr(slash + 1);
}

// Like formatOf, but for file path refs. host is set from enter even when the ref is unknown, and
// IsOnNetwork reads it.
_t_AIFilePathImpl* pathOfRef(const char* function, AIFilePathRef path, SPErr& err, Host*& host)
{
    host = enter(kSuite, function, err);
    if (host == nullptr)
        return nullptr;
    _t_AIFilePathImpl* impl = host->filePaths().find(path);
    if (impl == nullptr)
        err = kBadParameterErr;
    return impl;
}

// Every entry that creates a path ends here. The new ref is created in the host's file path
// registry, and Destroy removes it from there.
AIErr make(Host* host, AIFilePathRef* path, const std::string& text)
{
    if (path == nullptr)
        return kBadParameterErr;
    *path = host->filePaths().create(text);
    return kNoErr;
}

AIErr Initialize(AIFilePathRef* path, const ai::UnicodeString& text, AIBoolean resolve)
{
    SPErr err;
    Host* host = enter(kSuite, "Initialize", err);
    if (host == nullptr)
        return err;
    const std::string utf8 = textOf(text);
    // Only when resolve is set is the text made absolute and folded. Otherwise it is stored as
    // given, even when empty.
    return make(host, path, resolve != 0 ? resolved(utf8) : utf8);
}

AIErr InitializeFromFileReference(AIFilePathRef* path, const SPPlatformFileReference* file)
{
    SPErr err;
    Host* host = enter(kSuite, "InitializeFromFileReference", err);
    if (host == nullptr)
        return err;
    if (file == nullptr || file->path == nullptr)
        return kBadParameterErr;
    return make(host, path, file->path);
}

AIErr Copy(AIFilePathRef* path, AIFilePathRef source)
{
    SPErr err;
    Host* host = enter(kSuite, "Copy", err);
    if (host == nullptr)
        return err;
    // A null source gives a new empty path rather than an error.
    if (source == nullptr)
        return make(host, path, std::string());
    _t_AIFilePathImpl* impl = host->filePaths().find(source);
    if (impl == nullptr)
        return kBadParameterErr;
    return make(host, path, impl->path);
}

AIErr Destroy(AIFilePathRef path)
{
    SPErr err;
    Host* host = enter(kSuite, "Destroy", err);
    if (host == nullptr)
        return err;
    return host->filePaths().destroy(path) ? kNoErr : kBadParameterErr;
}

AIErr IsEmpty(AIFilePathRef path, AIBoolean* empty)
{
    SPErr err;
    Host* host;
    _t_AIFilePathImpl* impl = pathOfRef("IsEmpty", path, err, host);
    if (impl == nullptr || empty == nullptr)
        return impl == nullptr ? err : kBadParameterErr;
    *empty = impl->path.empty() ? 1 : 0;
    return kNoErr;
}

// The AIBoolean argument is ignored, and the stored text is handed out unchanged.
AIErr GetFullPath(AIFilePathRef path, AIBoolean, ai::UnicodeString& text)
{
    SPErr err;
    Host* host;
    _t_AIFilePathImpl* impl = pathOfRef("GetFullPath", path, err, host);
    if (impl == nullptr)
        return err;
    setText(text, impl->path);
    return kNoErr;
}

AIErr GetFileName(AIFilePathRef path, AIBoolean, ai::UnicodeString& text)
{
    SPErr err;
    Host* host;
    _t_AIFilePathImpl* impl = pathOfRef("GetFileName", path, err, host);
    if (impl == nullptr)
        return err;
    setText(text, lastComponent(impl->path));
    return kNoErr;
}

AIErr GetFileExtension(AIFilePathRef path, ai::UnicodeString& text)
{
    SPErr err;
    Host* host;
    _t_AIFilePathImpl* impl = pathOfRef("GetFileExtension", path, err, host);
    if (impl == nullptr)
        return err;
    const std::string name = lastComponent(impl->path);
    const size_t dot = name.find_last_of('.');
    // A dot at position 0 doesn't start an extension, so ".profile" gives empty text. Only the
    // last dot counts, so "a.tar.gz" gives "gz".
    setText(text, dot == std::string::npos || dot == 0 ? std::string() : name.substr(dot + 1));
    return kNoErr;
}

AIErr GetParent(AIFilePathRef path, AIFilePathRef* parent)
{
    SPErr err;
    Host* host;
    _t_AIFilePathImpl* impl = pathOfRef("GetParent", path, err, host);
    if (impl == nullptr)
        return err;
    // Examples: "/a/b/" trims to "/a/b" and gives "/a/", "/a" gives "/", the root "/" gives
    // itself, and "name" gives an empty path.
    std::string trimmed = impl->path;
    while (trimmed.size() > 1 && trimmed.back() == '/')
        trimmed.pop_back();
    const size_t slash = trimmed.find_last_of('/');
    return make(host, parent,
                slash == std::string::npos ? std::string() : trimmed.substr(0, slash + 1));
}

AIErr IsOnNetwork(AIFilePathRef path, AIBoolean* onNetwork)
{
    SPErr err;
    Host* host;
    _t_AIFilePathImpl* impl = pathOfRef("IsOnNetwork", path, err, host);
    if (impl == nullptr || onNetwork == nullptr)
        return impl == nullptr ? err : kBadParameterErr;
    *onNetwork = host->application().onNetwork(impl->path) ? 1 : 0;
    return kNoErr;
}

AIErr Exists(AIFilePathRef path, AIBoolean* exists, AIBoolean* isFolder)
{
    SPErr err;
    Host* host;
    _t_AIFilePathImpl* impl = pathOfRef("Exists", path, err, host);
    if (impl == nullptr || exists == nullptr)
        return impl == nullptr ? err : kBadParameterErr;
    struct stat info;
    // An empty path is never passed to stat and counts as missing. stat follows symbolic links.
    const bool found = !impl->path.empty() && stat(impl->path.c_str(), &info) == 0;
    *exists = found ? 1 : 0;
    // isFolder is optional, and info is only read when stat succeeded.
    if (isFolder != nullptr)
        *isFolder = found && S_ISDIR(info.st_mode) ? 1 : 0;
    return kNoErr;
}

AIErr Equal(AIFilePathRef a, AIFilePathRef b, AIBoolean* equal)
{
    SPErr err;
    Host* host = enter(kSuite, "Equal", err);
    if (host == nullptr)
        return err;
    _t_AIFilePathImpl* left = host->filePaths().find(a);
    _t_AIFilePathImpl* right = host->filePaths().find(b);
    // A null ref stands for an empty path, so null equals any empty path. A non-null ref that
    // isn't registered is refused.
    if ((a != nullptr && left == nullptr) || (b != nullptr && right == nullptr) || equal == nullptr)
        return kBadParameterErr;
    const std::string empty;
    *equal =
        (left == nullptr ? empty : left->path) == (right == nullptr ? empty : right->path) ? 1 : 0;
    return kNoErr;
}

} // namespace

// Initialized by position, so the order must match the members of AIFilePathSuite.
const AIFilePathSuite gFilePathSuite = {Initialize,  InitializeFromFileReference,
                                        Copy,        Destroy,
                                        IsEmpty,     GetFullPath,
                                        GetFileName, GetFileExtension,
                                        GetParent,   IsOnNetwork,
                                        Exists,      Equal};

} // namespace host
} // namespace orv
