// What a test bundle records for its test: lines appended to the file that an environment
// variable names, each with the bundle's prefix, so that the test reads one ordered record
// of the bundle's hooks beside the plug-in's own log lines. The file is reopened whenever the
// test names another one. Each bundle builds its own copy (its symbols stay in the bundle).
#pragma once

#include <cstdlib>
#include <fstream>
#include <string>

namespace orv
{
namespace integration
{

class BundleRecorder
{
public:
    // variable names the record file; fallbackVariable, when given, names it in its absence.
    BundleRecorder(const char* prefix, const char* variable, const char* fallbackVariable = nullptr)
        : __prefix(prefix), __variable(variable), __fallbackVariable(fallbackVariable)
    {
    }

    BundleRecorder(const BundleRecorder&) = delete;
    BundleRecorder& operator=(const BundleRecorder&) = delete;

    // The record file, or null when the test names none or it cannot be opened.
    std::ostream* stream()
    {
        const char* path = std::getenv(__variable);
        if (path == nullptr && __fallbackVariable != nullptr)
            path = std::getenv(__fallbackVariable);
        if (path == nullptr)
            return nullptr;
        if (path != __path || !__file.is_open())
        {
            __file.close();
            __file.clear();
            __file.open(path, std::ios::app);
            __path = path;
        }
        return __file.is_open() ? &__file : nullptr;
    }

    void record(const std::string& line)
    {
        if (std::ostream* out = stream())
        {
            *out << __prefix << line << "\n";
            out->flush();
        }
    }

private:
    const char* __prefix;
    const char* __variable;
    const char* __fallbackVariable;
    std::ofstream __file;
    std::string __path;
};

} // namespace integration
} // namespace orv
