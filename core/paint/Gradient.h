// The public handle of a gradient: a named colour ramp of stops, a resource of the host's
// documents used to paint fills and strokes. All handles on one host gradient share one
// counted record (__IntGradientData) found again through the gradient registry of the globals
// record; the record owns the host-side object, never the host gradient.
//
// dispose() deletes the host gradient but leaves the handle bound: it stays non-empty while
// every operation that would reach the host gives its failure value.
#pragma once

#include "core/paint/ArtColor.h"
#include "platform/sdk/AIArtTypes.h"

#include <cstdint>
#include <memory>
#include <string>

namespace orv
{
namespace aip
{
class Gradient;
}

namespace core
{

class Gradient;

// The host-side gradient behind a handle (null for an empty one), and a handle made from a
// host-side gradient under the registry rules (see Gradient(aip::Gradient*&)).
aip::Gradient* __accessImpl(const Gradient& gradient);
Gradient __accessCtor(aip::Gradient*& gradient);

// The record all handles on one host gradient share.
class __IntGradientData
{
public:
    __IntGradientData();
    // Deletes the host-side object.
    virtual ~__IntGradientData();

    int32_t refCount;
    void* handle;
    orv::aip::Gradient* impl;

private:
    __IntGradientData(const __IntGradientData&) = delete;
    __IntGradientData& operator=(const __IntGradientData&) = delete;
};

class Gradient
{
public:
    enum Type : int32_t
    {
        LinearType = 10,
        RadialType = 20
    };

    // One stop of the ramp: mid-point and ramp point 0 to 1, colour, opacity 0 to 1.
    class Stop
    {
    public:
        // 0, 0, no paint, 1.
        Stop();
        // The three numbers clamped to 0 to 1.
        Stop(double midPoint, double rampPoint, const ArtColor& color, double opacity);
        Stop(const Stop& other);
        virtual ~Stop();
        Stop& operator=(const Stop& other);

        double midPoint;
        double rampPoint;
        ArtColor color;
        double opacity;
    };

    // An empty handle.
    Gradient();
    Gradient(const Gradient& other);
    virtual ~Gradient();

    // A handle on a new gradient of the current document; empty when the host makes none.
    static std::unique_ptr<Gradient> create();

    virtual Gradient& operator=(const Gradient& other);
    virtual bool dispose();
    virtual AIGradientHandle aiGradientHandle() const;
    virtual bool isEmpty() const;
    virtual bool valid() const;
    // LinearType or RadialType; 0 when empty or the host reports another type.
    virtual Type gradientType() const;
    // Only the two types are passed on.
    virtual void setGradientType(Type type);
    // The same host gradient (two empty handles are equal).
    virtual bool operator==(const Gradient& other) const;
    virtual bool operator!=(const Gradient& other) const;
    virtual std::string name() const;
    virtual void setName(const std::string& name);
    virtual int16_t stopCount() const;
    // Null for an index outside 0 to stopCount() - 1.
    virtual std::unique_ptr<Stop> stopAtIndex(int16_t index) const;
    virtual bool setStopAtIndex(int16_t index, const Stop& stop);
    // The stop receives the new stop the host made (an index of stopCount() appends); what it
    // held before is not read.
    virtual bool insertStopAtIndex(int16_t index, Stop& stop);
    // The stop receives the stop removed.
    virtual bool removeStopAtIndex(int16_t index, Stop& stop);
    // The colour receives the colour of the ramp at the position (clamped to 0 to 1).
    virtual bool colorAtPosition(double position, ArtColor& color) const;

private:
    friend aip::Gradient* __accessImpl(const Gradient& gradient);
    friend Gradient __accessCtor(aip::Gradient*& gradient);

    // Takes over the caller's host-side object, or joins the record already registered for
    // its gradient; the caller's object is then deleted and its pointer cleared (unless it is
    // that record's own). Without the plug-in object or a gradient the handle stays empty and
    // the object stays the caller's.
    explicit Gradient(orv::aip::Gradient*& gradient);
    orv::aip::Gradient* _impl() const;

    __IntGradientData* __data;
};

} // namespace core
} // namespace orv
