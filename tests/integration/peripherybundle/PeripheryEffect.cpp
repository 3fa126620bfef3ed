// The periphery plug-in's live effect, "Periphery Offset": it moves the art its style applies
// to by the offset its parameters hold ("Offset", in points; 5 unless the person chose another)
// and names itself in the parameters' "DisplayString". It adds itself to the host through the
// host's live-effect suite (the framework lists effects but does not add them) and answers the
// host's edit, merge and go messages through the dispatcher.
//
// For the tests it also answers ("ORV Periphery Test", "Merge Offset"), which merges the effect
// into the selection through the framework (LiveEffect::mergeIntoSelection), and
// ("ORV Periphery Test", "Describe Effects"), which records what the framework tells of the
// effect and of the styles of the selected art.
#include "PeripheryPlugin.h"

#include "aip/plugin/Suite.h"
#include "aip/plugin/Suites.h"
#include "core/dispatch/Dispatcher.h"
#include "core/dispatch/LiveEffect.h"
#include "core/document/AiDictionary.h"
#include "core/document/Art.h"
#include "core/document/CurrentDocument.h"
#include "core/messages/Message.h"
#include "core/paint/ArtStyle.h"
#include "core/plugin/Callback.h"
#include "core/plugin/Illustrator.h"
#include "core/plugin/Plugin.h"
#include "platform/sdk/AIMessageRecords.h"

#include <memory>
#include <sstream>
#include <string>

namespace
{

using namespace orv::core;

const char* const kEffectName = "Periphery Offset";
const char* const kTestCaller = "ORV Periphery Test";
constexpr double kDefaultOffset = 5.0;

std::string numberText(double value)
{
    std::ostringstream out;
    out << value;
    return out.str();
}

class EffectPart
{
public:
    void startup(Plugin* plugin)
    {
        __plugin = plugin;
        orv::aip::Suite::AcquireIfMissing(kAILiveEffectSuite, kAILiveEffectSuiteVersion,
                                          __orvplugin_sAILiveEffect);
        const AILiveEffectData data = {kEffectName,      "Offset", 1, 2,
                                       kInputArtPaths | kInputArtGroups | kInputArtPlaced,
                                       kPostEffectFilter};
        AILiveEffectHandle added = nullptr;
        if (__orvplugin_sAILiveEffect == nullptr ||
            __orvplugin_sAILiveEffect->AddLiveEffect(plugin->spPluginRef(), &data, &added) !=
                kNoErr)
        {
            peripheryRecord("effect not added");
            return;
        }
        __effect = LiveEffect(added);
        Dispatcher* dispatcher = plugin->dispatcher();
        dispatcher->registerMessageCallback(LiveEffectEditParamsMessageType,
                                            __Callback<EffectPart>(this, &EffectPart::edit));
        dispatcher->registerMessageCallback(LiveEffectHandleMergeMessageType,
                                            __Callback<EffectPart>(this, &EffectPart::merge));
        dispatcher->registerMessageCallback(LiveEffectGoLiveMessageType,
                                            __Callback<EffectPart>(this, &EffectPart::go));
        dispatcher->registerMessageCallback(kTestCaller, "Merge Offset",
                                            __Callback<EffectPart>(this, &EffectPart::mergeOffset));
        dispatcher->registerMessageCallback(kTestCaller, "Describe Effects",
                                            __Callback<EffectPart>(this, &EffectPart::describe));
        peripheryRecord("effect added: " + __effect.name() + " (" + __effect.title() + ")");
    }

private:
    const Message* message() const { return __plugin->dispatcher()->lastMessage(); }

    // The person asked for the effect: the parameters get the default offset.
    void edit()
    {
        const auto* record = static_cast<const AILiveEffectEditParamsMessage*>(
            message() != nullptr ? message()->rawData() : nullptr);
        if (record == nullptr)
            return;
        fill(static_cast<AIDictionaryRef>(record->parameters), kDefaultOffset);
        peripheryRecord("effect edit");
    }

    // Merged into a style: the parameters of the new use.
    void merge()
    {
        const auto* record = static_cast<const AILiveEffectHandleMergeMessage*>(
            message() != nullptr ? message()->rawData() : nullptr);
        if (record == nullptr)
            return;
        fill(static_cast<AIDictionaryRef>(record->parameters), kDefaultOffset * 2);
        peripheryRecord("effect merge " + std::to_string(record->mergeAction));
    }

    // Runs on the copy of the art the host hands over, which it keeps as the styled art.
    void go()
    {
        const auto* record = static_cast<const AILiveEffectGoMessage*>(
            message() != nullptr ? message()->rawData() : nullptr);
        if (record == nullptr)
            return;
        LiveEffect::Parameters parameters(static_cast<AIDictionaryRef>(record->parameters[0]));
        double offset = 0;
        if (!parameters.isEmpty())
            orv::core::ai::Dictionary(parameters.aiLiveEffectParams()).getFloatEntry("Offset", offset);
        Art art(record->art);
        art.transform(TransformMatrix(1, 0, 0, 1, offset, offset), true);
        peripheryRecord("effect go " + numberText(offset) + " \"" + parameters.displayString() +
                        "\"");
    }

    void mergeOffset()
    {
        peripheryRecord(std::string("merge into selection: ") +
                        (__effect.mergeIntoSelection(LiveEffect::AppendMergeAction) ? "true"
                                                                                   : "false"));
    }

    // What the framework reads: the effect from the facade's list, and every selected art's
    // style with its effects and their parameters.
    void describe()
    {
        Illustrator* app = Illustrator::instance();
        for (unsigned int i = 0; app != nullptr && i < app->liveEffectCount(); ++i)
        {
            std::unique_ptr<LiveEffect> effect = app->liveEffectAtIndex(i);
            int major = 0, minor = 0;
            effect->version(major, minor);
            peripheryRecord("listed effect " + effect->name() + " " + std::to_string(major) + "." +
                            std::to_string(minor) + (*effect == __effect ? " (ours)" : ""));
        }
        CurrentDocument* document = app != nullptr ? app->currentDocument() : nullptr;
        if (document == nullptr)
            return;
        for (const std::shared_ptr<Art>& art : document->selectedArt())
        {
            std::unique_ptr<ArtStyle> style = art->style();
            if (style == nullptr)
            {
                peripheryRecord("selected art without style");
                continue;
            }
            std::string line = "style anonymous=" + std::string(style->isAnonymous() ? "1" : "0") +
                               " effects=" + std::to_string(style->postEffectCount());
            for (int k = 0; k < style->postEffectCount(); ++k)
            {
                std::unique_ptr<ArtStyle::Effect> effect = style->postEffectAtIndex(k);
                std::unique_ptr<LiveEffect> live = effect->liveEffect();
                std::unique_ptr<LiveEffect::Parameters> parameters = effect->parameters();
                line += " [" + (live != nullptr ? live->name() : std::string("?")) + " " +
                        (parameters != nullptr ? parameters->displayString() : std::string()) +
                        "]";
            }
            std::unique_ptr<Art> styled = art->styledArt();
            if (styled != nullptr)
                line += " styled at " + numberText(styled->noStrokeBounds().origin.x);
            peripheryRecord(line);
        }
    }

    static void fill(AIDictionaryRef parameters, double offset)
    {
        if (parameters == nullptr)
            return;
        orv::core::ai::Dictionary dictionary(parameters);
        dictionary.setFloatEntry("Offset", offset);
        dictionary.setStringEntry("DisplayString", "Offset " + numberText(offset) + " pt");
    }

    Plugin* __plugin = nullptr;
    LiveEffect __effect;
};

EffectPart& part()
{
    static EffectPart instance;
    return instance;
}

void startup(Plugin* plugin)
{
    part().startup(plugin);
}

const PeripheryPart::Registration registration(PeripheryPart{"effect", startup, nullptr, nullptr});

} // namespace
