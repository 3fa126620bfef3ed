// The public handle of a named host annotator, the host's hook for drawing over the document
// view; its callback runs for the host's annotation passes once the handle is registered with
// the dispatcher (Dispatcher::registerAnnotator). All handles on one host annotator share one
// counted record, found again through the annotator registry of the globals record.
#pragma once

#include <cstdint>
#include <string>

#include "platform/sdk/AITypes.h"

namespace orv
{
namespace aip
{
class Annotator;
}

namespace core
{

class Callback;

class __IntAnnotatorData
{
public:
    __IntAnnotatorData();
    virtual ~__IntAnnotatorData();

    int32_t refCount;
    AIAnnotatorHandle handle;
    orv::aip::Annotator* impl;
};

class Annotator
{
public:
    // Bit flags handed to the host as they are; only the low three bits are used.
    enum Options : int32_t
    {
        NoOptions = 0
    };

    Annotator();
    Annotator(const std::string& name, const Callback& callback);
    Annotator(const Annotator& other);
    virtual ~Annotator();

    virtual Annotator& operator=(const Annotator& other);
    virtual bool operator==(const Annotator& other) const;
    virtual bool operator!=(const Annotator& other) const;
    virtual bool isEmpty() const;
    virtual void destroy();
    virtual AIAnnotatorHandle aiAnnotatorHandle() const;
    virtual std::string name() const;
    virtual bool active() const;
    virtual void setActive(bool active);
    virtual void activate();
    virtual void deactivate();
    virtual Options options() const;
    virtual void setOptions(Options options);
    virtual Callback* callback() const;
    virtual void setCallback(const Callback& callback);

private:
    friend orv::aip::Annotator* __accessImpl(const Annotator& annotator);

    orv::aip::Annotator* __impl() const;
    void __release();

    __IntAnnotatorData* __data;
};

inline Annotator::Options operator|(Annotator::Options a, Annotator::Options b)
{
    return static_cast<Annotator::Options>(static_cast<int32_t>(a) | static_cast<int32_t>(b));
}

inline Annotator::Options& operator|=(Annotator::Options& a, Annotator::Options b)
{
    a = a | b;
    return a;
}

} // namespace core
} // namespace orv
