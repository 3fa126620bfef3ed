// A bundle of the headless stand-in: a folder that holds a program or a plug-in with its
// resources. Here a bundle knows only the folder it stands for; it is what code asks for a
// plug-in's own location.
#pragma once

#include "platform/cocoa/Object.h"

#include <string>

namespace cocoa
{

class Bundle : public Object
{
public:
    ~Bundle() override;
    // The bundle of the folder at the path (autoreleased); null when no folder is there.
    // Trailing slashes are dropped from the path it keeps.
    static Bundle* bundleWithPath(const std::string& path);

    std::string bundlePath() const { return __path; }

private:
    explicit Bundle(std::string path);

    std::string __path;

public:
    // Every member above, by type (Layout.h).
    void __layout(Layout& layout) const override;
};

} // namespace cocoa
