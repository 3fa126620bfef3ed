// A home folder of a test's own, so that what a plug-in keeps in the user's preferences folder
// ("$HOME/Library/Preferences") never touches the real one: made under /tmp with its
// "Library/Preferences", named in HOME while the object lives (the former value, or its
// absence, comes back afterwards) and removed with everything in it. Two runs of a plug-in in
// one test share a home by keeping one object for both.
#pragma once

#include <string>

namespace orv
{
namespace host
{

class TemporaryHome
{
public:
    TemporaryHome();
    ~TemporaryHome();

    const std::string& path() const { return __path; }
    // path() + "/Library/Preferences".
    std::string preferencesFolder() const;

private:
    TemporaryHome(const TemporaryHome&) = delete;
    TemporaryHome& operator=(const TemporaryHome&) = delete;

    std::string __path;
    std::string __formerHome;
    bool __hadHome;
};

} // namespace host
} // namespace orv
