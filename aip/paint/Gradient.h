// The host-side object of one gradient: a named colour ramp of stops that the host keeps per
// document. The only code that calls the host's gradient suite. It never deletes the host
// gradient unless asked to (dispose); the object itself holds nothing of the host's.
//
// A usable flag, set when the object is made (for a new gradient only when the host made
// one), cleared by a successful dispose() and set to the host's answer by valid(), keeps every
// operation from asking the host once the gradient is known to be gone: they then give their
// failure values.
#pragma once

#include "aip/paint/ArtColor.h"
#include "platform/sdk/AIGradient.h"

#include <cstdint>
#include <string>

namespace orv
{
namespace aip
{

class Gradient
{
public:
    // One stop of the ramp: mid-point and ramp point 0 to 1, the colour, the opacity 0 to 1.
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

    // A new gradient of the frontmost document; unusable when the host makes none.
    Gradient();
    // The host's gradient.
    explicit Gradient(AIGradientHandle gradient);
    Gradient(const Gradient& other);
    Gradient& operator=(const Gradient& other);
    virtual ~Gradient();

    // A new object on a new host gradient (unusable when the host makes none).
    static Gradient* create();

    virtual AIGradientHandle gradientHandle() const;
    virtual Gradient* clone() const;
    // The host deletes the gradient; the object is unusable afterwards.
    virtual bool dispose();
    // Whether the host still knows the gradient; the answer becomes the usable flag.
    virtual bool valid() const;
    // 10 linear, 20 radial; 0 for another answer or a host error.
    virtual int32_t gradientType() const;
    // Only 10 and 20 reach the host.
    virtual void setGradientType(int32_t type);
    virtual std::string name() const;
    virtual void setName(const std::string& name);
    // 0 on a host error.
    virtual int16_t stopCount() const;
    // Stops by index 0 to stopCount() - 1; inserting takes 0 to stopCount() (the count
    // appends) and reports the stop the host made; removing reports the stop removed.
    virtual bool stopAtIndex(int16_t index, Stop& stop) const;
    virtual bool setStopAtIndex(int16_t index, const Stop& stop);
    virtual bool insertStopAtIndex(int16_t index, Stop& stop);
    virtual bool removeStopAtIndex(int16_t index, Stop& stop);
    // The colour of the ramp at the position (clamped to 0 to 1); the colour is replaced
    // whole on success.
    virtual bool colorAtPosition(double position, ArtColor& color) const;

private:
    void __constructCommon();
    // The host's stop record into the stop.
    static void __readStop(const AIGradientStop& record, Stop& stop);

    mutable bool __usable;
    AIGradientHandle __gradient;
};

} // namespace aip
} // namespace orv
