/*
 * Wraps a host art style handle. It reads and sets the style's name and reads its type and
 * attribute flags, remapping both to this library's values. The constructor acquires the art style
 * and Unicode string suites. Copies share the handle and the valid flag, and host styles are never
 * released here.
 */
#include "aip/document/ArtStyle.h"

#include "aip/plugin/Runtime.h"
#include "aip/plugin/Suite.h"
#include "aip/plugin/Suites.h"

namespace orv
{
namespace aip
{

namespace
{

const AIArtStyleSuite* styles()
{
    return __orvplugin_sAIArtStyle;
}

// Host attribute bits and the public bits they become; other host bits are dropped.
const struct
{
    int32_t host;
    int32_t pub;
} kAttributeBits[] = {{0x1, 0x1},     {0x2, 0x2},     {0x4, 0x4},       {0x8, 0x8},
                      {0x10, 0x10},   {0x20, 0x20},   {0x40, 0x100},    {0x80, 0x200},
                      {0x100, 0x40},  {0x200, 0x80},  {0x10000, 0x400}, {0x20000, 0x800}};

} // namespace

ArtStyle::ArtStyle(AIArtStyleHandle style) : __valid(false), __style(style)
{
    Suite::AcquireIfMissing(kAIArtStyleSuite, kAIArtStyleSuiteVersion, __orvplugin_sAIArtStyle);
    Suite::AcquireIfMissing(kAIUnicodeStringSuite, kAIUnicodeStringSuiteVersion,
                            __orvplugin_sAIUnicodeString);
    // The flag is set even if a suite could not be acquired, which is why every method below also
    // tests styles() for null.
    __valid = true;
}

ArtStyle::ArtStyle(const ArtStyle& other) : __valid(other.__valid), __style(other.__style) {}

ArtStyle& ArtStyle::operator=(const ArtStyle& other)
{
    __valid = other.__valid;
    __style = other.__style;
    return *this;
}

ArtStyle::~ArtStyle() {}

AIArtStyleHandle ArtStyle::styleHandle() const
{
    return __style;
}

bool ArtStyle::valid() const
{
    if (!__valid)
        return false;
    // Once cleared, the flag is never set again; while it is set, every call asks the host afresh.
    __valid = styles() != nullptr && styles()->ValidArtStyle(__style) != 0;
    return __valid;
}

std::string ArtStyle::name() const
{
    if (!__valid || styles() == nullptr)
        return std::string();
    ai::UnicodeString name;
    AIBoolean anonymous = 0;
    styles()->GetArtStyleName(__style, name, &anonymous);
    // An anonymous style answers empty whatever name the host gave, and the call's error code is
    // not checked.
    return anonymous != 0 ? std::string() : uStringToStdString(name);
}

void ArtStyle::setName(const std::string& name)
{
    if (__valid && styles() != nullptr)
        styles()->SetArtStyleName(__style, stdStringToUString(name));
}

int32_t ArtStyle::styleType() const
{
    int16_t type = 0;
    if (!__valid || styles() == nullptr || styles()->GetArtStyleType(__style, &type) != kNoErr)
        return 0;
    // Host type 1 becomes 10 and 2 becomes 20; any other value, and every failure, gives 0.
    return type == 1 ? 10 : type == 2 ? 20 : 0;
}

int32_t ArtStyle::attributes() const
{
    int32_t host = 0;
    // The all-ones mask asks the host for every attribute bit.
    if (!__valid || styles() == nullptr ||
        styles()->GetArtStyleAttributes(__style, static_cast<int32_t>(0xFFFFFFFF), &host) != kNoErr)
        return 0;
    int32_t out = 0;
    // Each table entry is tested on its own. Host 0x41 gives 0x101 (0x1 stays, 0x40 becomes
    // 0x100), while host 0x400 matches no entry and is dropped.
    for (const auto& bit : kAttributeBits)
        if (host & bit.host)
            out |= bit.pub;
    return out;
}

} // namespace aip
} // namespace orv
