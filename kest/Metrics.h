// Kestrin's usage counters: how often groups are created and edited in the layer-group dialog
// and how often the panel's visibility, lock and print icons are clicked. The record is a view
// of the product's member object in the shell's metrics file, so the counts change in that
// file's data and survive restarts once the file is saved. Counters are 64-bit numbers in the
// file and 32-bit values here; a member that is missing or not a number reads 0 and is never
// written.
#pragma once

#include "core/prefs/DictionaryPref.h"

#include <string>

namespace orv
{
namespace kest
{

extern const char* const __ksPanelMetricsVersionKey;
extern const char* const __ksPanelMetricsVersion0100;
extern const char* const __ksPanelMetricsVersionCurrent;
extern const char* const __ksPanelMetricsLayerGroupCreatedKey;
extern const char* const __ksPanelMetricsLayerGroupEditedKey;
extern const char* const __ksPanelMetricsVisToggleKey;
extern const char* const __ksPanelMetricsLockToggleKey;
extern const char* const __ksPanelMetricsPrintToggleKey;

class Metrics : public orv::core::DictionaryPref
{
public:
    // The record's kind, beside the framework's own kinds.
    static const Type MetricsType = static_cast<Type>(10430);

    // A new free-standing record: the version and every counter at 0.
    Metrics();
    // A view of the dictionary that adds each missing counter at 0; members already there, of
    // any kind, stay as they are.
    explicit Metrics(const orv::core::DictionaryPref& dictionary);
    Metrics(const Metrics& other);
    ~Metrics() override;

    Metrics* clone() const override;
    Type dataType() const override;

    // A count beyond the 32-bit range reads as the nearest 32-bit value.
    int layerGroupCreated() const;
    int layerGroupEdited() const;
    int visToggle() const;
    int lockToggle() const;
    int printToggle() const;
    void setLayerGroupCreated(int count);
    void setLayerGroupEdited(int count);
    void setVisToggle(int count);
    void setLockToggle(int count);
    void setPrintToggle(int count);

    // A new, free-standing dictionary of the numeric members above 0, as integers under the
    // same keys; text such as the version is never part of it.
    orv::core::DictionaryPref nonZeroCounts() const;
    // Every numeric member back to 0.
    void resetAllCounts();

private:
    int __count(const char* key) const;
    void __setCount(const char* key, int count);
};

} // namespace kest
} // namespace orv
