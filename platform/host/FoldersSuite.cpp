// "AI Folders Suite".
#include "platform/host/SuiteSupport.h"
#include "platform/host/SuiteTables.h"
#include "platform/host/UnicodeText.h"

#include <cerrno>
#include <sys/stat.h>

namespace orv
{
namespace host
{

namespace
{

const char* const kSuite = kAIFoldersSuite;

// Creates each prefix of the path in turn, so "/a/b" tries "/a" and then "/a/b". The empty piece
// before a leading delimiter is skipped, and folders that already exist are accepted. The result
// is whether the full path ends up a folder, so a plain file there gives false.
bool makeFolders(const std::string& path)
{
    std::string partial;
    size_t start = 0;
    while (start < path.size())
    {
        size_t slash = path.find('/', start);
        if (slash == std::string::npos)
            slash = path.size();
        partial = path.substr(0, slash);
        start = slash + 1;
        if (partial.empty())
            continue;
        if (mkdir(partial.c_str(), 0755) != 0 && errno != EEXIST)
            return false;
    }
    struct stat info;
    return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

AIErr FindFolder(AIFolderType type, AIBoolean createFolder, ai::FilePath& folder)
{
    SPErr err;
    Host* host = enter(kSuite, "FindFolder", err);
    if (host == nullptr)
        return err;
    const std::string path = host->application().folder(type);
    if (path.empty())
        return kNotFoundErr;
    // A creation failure is reported as kBadParameterErr. Without createFolder the folder need not
    // exist at all.
    if (createFolder != 0 && !makeFolders(path))
        return kBadParameterErr;
    setPath(folder, path);
    return kNoErr;
}

} // namespace

const AIFoldersSuite gFoldersSuite = {FindFolder};

} // namespace host
} // namespace orv
