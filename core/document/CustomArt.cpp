/*
 * Each call looks up the art handle in the shared record and forwards it to the host's plug-in
 * group suite, which the constructor asks for if it is not yet held. Every method first checks
 * that both the art and the suite are there, and otherwise answers null, false or nothing. The
 * edit-art and result-art getters share one helper that wraps the handle the host returns in a new
 * Art.
 */
#include "core/document/CustomArt.h"

#include "aip/document/Art.h"
#include "aip/plugin/Suite.h"
#include "aip/plugin/Suites.h"
#include "core/document/Art.h"
#include "core/document/IntArtData.h"

namespace orv
{
namespace core
{

namespace
{
const AIPluginGroupSuite* groups()
{
    return __orvplugin_sAIPluginGroup;
}

// The handle is read afresh on every call, so the facet follows whatever art the record holds at
// that moment.
AIArtHandle artOf(const __IntArtData* record)
{
    return record != nullptr && record->impl != nullptr ? record->impl->artHandle() : nullptr;
}

// `get` points to one of the suite's two getters, so both public getters share the same null and
// error checks.
std::unique_ptr<Art> wrap(AIErr (*AIPluginGroupSuite::*get)(AIArtHandle, AIArtHandle*),
                          AIArtHandle art)
{
    AIArtHandle found = nullptr;
    // Fails on any host error code, and also when the host reports success but leaves the
    // out-handle null.
    if (art == nullptr || groups() == nullptr || (groups()->*get)(art, &found) != kNoErr ||
        found == nullptr)
        return nullptr;
    return std::unique_ptr<Art>(new Art(found));
}
} // namespace

CustomArt::CustomArt(__IntArtData* record) : __record(record)
{
    orv::aip::Suite::AcquireIfMissing(kAIPluginGroupSuite, kAIPluginGroupSuiteVersion,
                                      __orvplugin_sAIPluginGroup);
}

CustomArt::~CustomArt() {}

std::unique_ptr<Art> CustomArt::editableArt() const
{
    return wrap(&AIPluginGroupSuite::GetPluginArtEditArt, artOf(__record));
}

std::unique_ptr<Art> CustomArt::viewableArt() const
{
    return wrap(&AIPluginGroupSuite::GetPluginArtResultArt, artOf(__record));
}

void CustomArt::markDirty()
{
    if (artOf(__record) != nullptr && groups() != nullptr)
        groups()->MarkPluginArtDirty(artOf(__record));
}

void CustomArt::markClean()
{
    if (artOf(__record) != nullptr && groups() != nullptr)
        groups()->MarkPluginArtClean(artOf(__record));
}

void CustomArt::silenceNextUpdate()
{
    if (artOf(__record) != nullptr && groups() != nullptr)
        groups()->MarkPluginArtSilent(artOf(__record));
}

bool CustomArt::canBeClipMask() const
{
    AIBoolean can = 0;
    // True only when the host call succeeds and reports a nonzero flag.
    return artOf(__record) != nullptr && groups() != nullptr &&
           groups()->GetPluginArtCanBeClipMask(artOf(__record), &can) == kNoErr && can != 0;
}

void CustomArt::setCanBeClipMask(bool canBeClipMask)
{
    if (artOf(__record) != nullptr && groups() != nullptr)
        groups()->SetPluginArtCanBeClipMask(artOf(__record), canBeClipMask ? 1 : 0);
}

} // namespace core
} // namespace orv
