/*
 * Implements the plug-in file functions. Each is a single forwarding call to the shared utilities,
 * the platform layer or the host runtime and returns what that call returns. Only exists does work
 * of its own, cleaning the path before the test.
 */
#include "core/values/Files.h"

#include "aip/plugin/Runtime.h"

#include "orv_plat/Sources/Files.h"
#include "utils/Files.h"
#include "utils/Strings.h"

namespace orv
{
namespace core
{
namespace files
{

bool copy(const std::string& sourcePath, const std::string& destinationPath)
{
    return orv::utils::copyFileToPath(sourcePath, destinationPath);
}

bool onNetwork(const std::string& path)
{
    // The only function here that asks the host runtime rather than a utility or the platform
    // layer.
    return aip::fileOnNetwork(path);
}

bool rename(const std::string& path, const std::string& newName)
{
    return orv::plat::renameFile(path, newName);
}

bool move(const std::string& sourcePath, const std::string& destinationPath)
{
    return orv::plat::moveFile(sourcePath, destinationPath);
}

bool moveToTrash(const std::string& path)
{
    return orv::plat::moveFileToTrash(path);
}

bool ungzip(const std::string& sourcePath, const std::string& destinationPath)
{
    // Nothing here catches a gzip_error; it reaches the caller.
    return orv::plat::ungzipFile(sourcePath, destinationPath);
}

std::string getTextContents(const std::string& path)
{
    return orv::utils::getPlainFileContents(path);
}

bool setTextContents(const std::string& path, const std::string& text)
{
    return orv::utils::setPlainFileContents(path, text);
}

int64_t getSize(const std::string& path)
{
    return orv::utils::getFileSize(path);
}

bool getPermissions(const std::string& path, unsigned short& mode)
{
    return orv::utils::getFilePermissions(path, mode);
}

bool exists(const std::string& path)
{
    std::string trimmed = orv::utils::stringTrim(path);
    // Example: " /tmp/out// " is trimmed to "/tmp/out//" and then to "/tmp/out", so a trailing
    // separator does not change the result. A path made only of separators ends up empty before
    // the test.
    while (!trimmed.empty() && (trimmed.back() == '/' || trimmed.back() == '\\'))
        trimmed.pop_back();
    return orv::utils::fileExists(trimmed);
}

bool makeDirectory(const std::string& path, unsigned short mode)
{
    return orv::utils::makeDirectory(path, mode);
}

bool filesInDirectory(const std::string& path, std::vector<std::string>& names)
{
    return orv::utils::filesInDirectory(path, names);
}

std::string platformPrefsPath(const std::string& name, bool create)
{
    return orv::plat::getPlatformPrefsPath(name, create);
}

} // namespace files
} // namespace core
} // namespace orv
