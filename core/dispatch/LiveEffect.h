// A live effect of the host, whoever added it, and the parameter dictionary of one use of it.
// Both are thin wrappers: they answer from the host's live-effect suite and from the host
// dictionary, keep no state of their own and report failures only by their neutral answers.
// Handles come from the host application facade (its list of effects), from art styles and
// from the messages the host sends an effect's plug-in.
#pragma once

#include "core/paint/FillStyle.h"
#include "core/paint/StrokeStyle.h"
#include "core/values/TransformMatrix.h"
#include "platform/sdk/AIDictionaryTypes.h"
#include "platform/sdk/AITypes.h"

#include <cstdint>
#include <string>

namespace orv
{
namespace aip
{
class IllustratorDictionary;
}

namespace core
{

class LiveEffect;

// The record of a LiveEffect: the host effect, null when empty. Not shared.
class __IntLiveEffectData
{
public:
    virtual ~__IntLiveEffectData() = default;
    AILiveEffectHandle effect = nullptr;
};

// The record of a LiveEffect::Parameters: one count of the host-side dictionary, null when
// empty. Not shared.
class __IntLiveEffectParamsData
{
public:
    virtual ~__IntLiveEffectParamsData();
    orv::aip::IllustratorDictionary* dictionary = nullptr;
};

class LiveEffect
{
public:
    // What merging the effect into the selection's styles does: add it after each style's
    // effects (any value but the two others), or make it the live effect of every fill or
    // every stroke.
    enum MergeAction : int32_t
    {
        AppendMergeAction = 10,
        ReplaceFillMergeAction = 20,
        ReplaceStrokeMergeAction = 30
    };

    // The kinds of art the effect prefers to work on (bits, combined with |).
    enum PreferredInputArtType : int32_t
    {
        NoPreferredInputArt = 0,
        GroupInputArt = 1 << 0,
        PathInputArt = 1 << 1,
        TextInputArt = 1 << 2,
        PlacedInputArt = 1 << 3,
        RasterInputArt = 1 << 4
    };

    // The parameters of one use of an effect: a host dictionary.
    class Parameters
    {
    public:
        Parameters();
        // Takes a count of its own on the dictionary; the caller keeps its reference.
        explicit Parameters(AIDictionaryRef dictionary);
        Parameters(const Parameters& other);
        virtual ~Parameters();

        virtual Parameters& operator=(const Parameters& other);
        virtual bool isEmpty() const;
        virtual AIDictionaryRef aiLiveEffectParams() const;
        // The same host dictionary (two empty handles are equal).
        virtual bool operator==(const Parameters& other) const;
        virtual bool operator!=(const Parameters& other) const;
        // The host's keys: "DisplayString" and "ExtraString" (empty when missing).
        virtual std::string displayString() const;
        virtual std::string extraString() const;
        // Each true, the output set, only when the key holds a value of its kind.
        virtual bool fillStyle(FillStyle& style) const;
        // Matrices come with their translation multiplied by the document's scale.
        virtual bool fillStyleMatrix(TransformMatrix& matrix) const;
        virtual bool xformedFillStyle(FillStyle& style) const;
        virtual bool strokeStyle(StrokeStyle& style) const;
        virtual bool strokeStyleMatrix(TransformMatrix& matrix) const;
        virtual bool xformedStrokeStyle(StrokeStyle& style) const;
        virtual bool evenOdd() const;
        // 1.0 when the key holds no real number.
        virtual double scaleFactor() const;

    private:
        friend AIDictionaryRef __accessImpl(const Parameters& parameters);
        AIDictionaryRef __impl() const;

        __IntLiveEffectParamsData* __data;
    };

    LiveEffect();
    explicit LiveEffect(AILiveEffectHandle effect);
    LiveEffect(const LiveEffect& other);
    virtual ~LiveEffect();

    virtual LiveEffect& operator=(const LiveEffect& other);
    virtual bool isEmpty() const;
    virtual AILiveEffectHandle aiLiveEffectHandle() const;
    virtual bool operator==(const LiveEffect& other) const;
    virtual bool operator!=(const LiveEffect& other) const;
    // UTF-8; empty when empty or on a host error.
    virtual std::string name() const;
    virtual std::string title() const;
    // The outputs are set only on success.
    virtual bool version(int& major, int& minor) const;
    virtual PreferredInputArtType inputArtPreference() const;
    // The host's style flags as they are.
    virtual int32_t styleFlags() const;
    // Merges the effect into the styles of the selected art; the host asks the effect's
    // plug-in for the parameters of each.
    virtual bool mergeIntoSelection(MergeAction action) const;
    // The earliest host versions the effect needs: both 9 unless the host's call succeeds,
    // and 9 for a number the host gives outside 3 to 23.
    virtual bool getEarliestAppVersion(int16_t& first, int16_t& second) const;
    // Nothing unless both lie from 3 to 23.
    virtual void setEarliestAppVersion(int16_t first, int16_t second);

    // The public input-art bits of the host's: bits 0 to 2 stay, bit 6 becomes bit 3, bits
    // 8 to 14 become bits 4 to 10, the others go.
    static PreferredInputArtType __intInputArtToPubInputArt(int32_t host);

private:
    friend AILiveEffectHandle __accessImpl(const LiveEffect& effect);
    AILiveEffectHandle __impl() const;

    __IntLiveEffectData* __data;
};

LiveEffect::PreferredInputArtType operator|(LiveEffect::PreferredInputArtType a,
                                            LiveEffect::PreferredInputArtType b);
LiveEffect::PreferredInputArtType& operator|=(LiveEffect::PreferredInputArtType& a,
                                              LiveEffect::PreferredInputArtType b);

AILiveEffectHandle __accessImpl(const LiveEffect& effect);
AIDictionaryRef __accessImpl(const LiveEffect::Parameters& parameters);
LiveEffect::Parameters __accessCtor(AIDictionaryRef dictionary);

} // namespace core
} // namespace orv
