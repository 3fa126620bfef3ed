/*
 * Makes bundles only for existing folders, keeping a path without trailing slashes, and hands each
 * back autoreleased into the calling thread's innermost pool.
 */
#include "platform/cocoa/Bundle.h"

#include "platform/cocoa/Layout.h"

#include <sys/stat.h>

namespace cocoa
{

void Bundle::__layout(Layout& layout) const
{
    Object::__layout(layout);
    ORV_LAYOUT(layout, Bundle, __path);
}

Bundle::Bundle(std::string path) : __path(std::move(path)) {}

Bundle* Bundle::bundleWithPath(const std::string& path)
{
    struct stat status;
    // A missing path or a plain file answers null.
    if (path.empty() || stat(path.c_str(), &status) != 0 || !S_ISDIR(status.st_mode))
        return nullptr;
    std::string kept = path;
    // A lone "/" survives: "/a/b//" keeps "/a/b".
    while (kept.size() > 1 && kept.back() == '/')
        kept.pop_back();
    return static_cast<Bundle*>((new Bundle(kept))->autorelease());
}

Bundle::~Bundle() = default;

} // namespace cocoa
