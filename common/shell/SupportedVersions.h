// The host versions a plug-in runs in, as the unsupported-version alert names them: the
// release names from the lowest to the highest major version, separated by ", ", with "and "
// before the last of two or more ("CC 2019, 2020, 2021, 2022, and 2023").
#pragma once

#include <cstdint>
#include <string>

namespace orv
{
namespace common
{

// Versions without a release name are left out, so that the alert never shows an empty
// entry; an empty range gives an empty text.
std::string supportedVersionsText(int16_t minVersion, int16_t maxVersion);

} // namespace common
} // namespace orv
