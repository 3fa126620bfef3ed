// The host application's own preferences: the settings the host keeps for itself and for its
// plug-ins, each named by a prefix and a suffix and read or written through the host's
// preference suite. Nothing here touches the framework's preferences files.
//
// The host facade (Illustrator::preferences) makes and owns the one object. Every operation
// answers true when the host reports no error; a failed getter leaves the caller's value as it
// was, so callers set a default first. An empty prefix is handed to the host as no prefix.
// Main thread only.
#pragma once

#include <string>

namespace orv
{
namespace core
{

class Point;
class Rect;

namespace ai
{

class Preferences
{
public:
    // Acquires the host's preference suite unless the plug-in holds it already; it is released
    // with all other suites at shut-down.
    Preferences();
    ~Preferences();

    bool getBoolPref(const std::string& prefix, const std::string& suffix, bool& value) const;
    bool setBoolPref(const std::string& prefix, const std::string& suffix, bool value);

    bool getIntPref(const std::string& prefix, const std::string& suffix, int& value) const;
    bool setIntPref(const std::string& prefix, const std::string& suffix, int value);

    bool getFloatPref(const std::string& prefix, const std::string& suffix, double& value) const;
    bool setFloatPref(const std::string& prefix, const std::string& suffix, double value);

    // Points and rectangles are kept by the host in whole units: each coordinate (each edge of
    // a rectangle) is rounded half away from zero when written.
    bool getPointPref(const std::string& prefix, const std::string& suffix, Point& value) const;
    bool setPointPref(const std::string& prefix, const std::string& suffix, const Point& value);

    bool getRectPref(const std::string& prefix, const std::string& suffix, Rect& value) const;
    bool setRectPref(const std::string& prefix, const std::string& suffix, const Rect& value);

    // UTF-8 text. A preference the host keeps as a plain (byte) string is read too, its bytes
    // taken as they are.
    bool getStringPref(const std::string& prefix, const std::string& suffix,
                       std::string& value) const;
    bool setStringPref(const std::string& prefix, const std::string& suffix,
                       const std::string& value);

    // True when the host removed the preference; false when it reports an error (for example
    // because there was none).
    bool removePref(const std::string& prefix, const std::string& suffix);

private:
    Preferences(const Preferences&) = delete;
    Preferences& operator=(const Preferences&) = delete;
};

} // namespace ai
} // namespace core
} // namespace orv
