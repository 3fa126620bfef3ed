/*
 * Keeps the panel's usage counters in a preference dictionary: one version text and five integer
 * counters, each under a fixed key. The constructors make sure each counter exists, and
 * getOrCreateIntMember is given 0 as the default. Getters return a counter clamped to the int32
 * range, and setters change only a counter that is present as a number. nonZeroCounts and
 * resetAllCounts walk every numeric member in record order, not just the five counters.
 */
#include "kest/Metrics.h"

#include "core/prefs/NumberPref.h"
#include "core/prefs/StringPref.h"

#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

namespace orv
{
namespace kest
{

using orv::core::DictionaryPref;
using orv::core::NumberPref;
using orv::core::PrefData;

const char* const __ksPanelMetricsVersionKey = "MetVers";
const char* const __ksPanelMetricsVersion0100 = "1.0.0";
const char* const __ksPanelMetricsVersionCurrent = __ksPanelMetricsVersion0100;
const char* const __ksPanelMetricsLayerGroupCreatedKey = "LayerGroupCreated";
const char* const __ksPanelMetricsLayerGroupEditedKey = "LayerGroupEdited";
const char* const __ksPanelMetricsVisToggleKey = "VisToggle";
const char* const __ksPanelMetricsLockToggleKey = "LockToggle";
const char* const __ksPanelMetricsPrintToggleKey = "PrintToggle";

namespace
{

// The five counters, in the order missing ones are added.
const char* const counterKeys[] = {
    __ksPanelMetricsLayerGroupCreatedKey, __ksPanelMetricsLayerGroupEditedKey,
    __ksPanelMetricsVisToggleKey, __ksPanelMetricsLockToggleKey, __ksPanelMetricsPrintToggleKey};

void addMissingCounters(DictionaryPref& record)
{
    for (const char* key : counterKeys)
    {
        NumberPref counter;
        // The returned counter is not used; the call is made only to get or create the member,
        // with 0 as the default.
        record.getOrCreateIntMember(key, 0, counter);
    }
}

// The numeric members of the record, in its member order.
std::vector<NumberPref> numericMembers(const DictionaryPref& record)
{
    std::vector<NumberPref> numbers;
    for (DictionaryPref::Iterator it = record.begin(); !it.atEnd(); ++it)
    {
        NumberPref number;
        // Only members that read as numbers are collected, so the version text is skipped.
        if (record.getNumberMember(it.key(), number))
            numbers.push_back(number);
    }
    return numbers;
}

} // namespace

Metrics::Metrics() : DictionaryPref(nullptr, "")
{
    orv::core::StringPref version;
    // The version is written first, then the five counters.
    getOrCreateStringMember(__ksPanelMetricsVersionKey, __ksPanelMetricsVersionCurrent, version);
    addMissingCounters(*this);
}

Metrics::Metrics(const DictionaryPref& dictionary) : DictionaryPref(dictionary)
{
    // An existing record gets no version; only its missing counters are added.
    addMissingCounters(*this);
}

// The copy adds no counters; it copies the source record as it is.
Metrics::Metrics(const Metrics& other) : DictionaryPref(other) {}

Metrics::~Metrics() = default;

Metrics* Metrics::clone() const
{
    return new Metrics(*this);
}

PrefData::Type Metrics::dataType() const
{
    return MetricsType;
}

int Metrics::layerGroupCreated() const
{
    return __count(__ksPanelMetricsLayerGroupCreatedKey);
}

int Metrics::layerGroupEdited() const
{
    return __count(__ksPanelMetricsLayerGroupEditedKey);
}

int Metrics::visToggle() const
{
    return __count(__ksPanelMetricsVisToggleKey);
}

int Metrics::lockToggle() const
{
    return __count(__ksPanelMetricsLockToggleKey);
}

int Metrics::printToggle() const
{
    return __count(__ksPanelMetricsPrintToggleKey);
}

void Metrics::setLayerGroupCreated(int count)
{
    __setCount(__ksPanelMetricsLayerGroupCreatedKey, count);
}

void Metrics::setLayerGroupEdited(int count)
{
    __setCount(__ksPanelMetricsLayerGroupEditedKey, count);
}

void Metrics::setVisToggle(int count)
{
    __setCount(__ksPanelMetricsVisToggleKey, count);
}

void Metrics::setLockToggle(int count)
{
    __setCount(__ksPanelMetricsLockToggleKey, count);
}

void Metrics::setPrintToggle(int count)
{
    __setCount(__ksPanelMetricsPrintToggleKey, count);
}

DictionaryPref Metrics::nonZeroCounts() const
{
    DictionaryPref counts(nullptr, "");
    for (const NumberPref& number : numericMembers(*this))
    {
        const long long value = number.intValue();
        // Only positive values are copied, under their own keys: with VisToggle 3 and LockToggle
        // 0, only VisToggle appears.
        if (value > 0)
            counts.addMember(NumberPref(value, number.key()));
    }
    return counts;
}

void Metrics::resetAllCounts()
{
    // Covers every numeric member, including any outside the five counters.
    for (NumberPref& number : numericMembers(*this))
        number.setIntValue(0);
}

int Metrics::__count(const char* key) const
{
    NumberPref number;
    if (!getNumberMember(key, number))
        return 0;
    const long long value = number.intValue();
    // Clamped: a stored 3000000000 reads as 2147483647.
    if (value > std::numeric_limits<int32_t>::max())
        return std::numeric_limits<int32_t>::max();
    if (value < std::numeric_limits<int32_t>::min())
        return std::numeric_limits<int32_t>::min();
    return static_cast<int>(value);
}

void Metrics::__setCount(const char* key, int count)
{
    NumberPref number;
    // A counter that is missing, or of another kind, is left as it is; nothing is created.
    if (getNumberMember(key, number))
        number.setIntValue(count);
}

} // namespace kest
} // namespace orv
