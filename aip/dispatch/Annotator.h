// An annotation hook owned by the plug-in: the registration with the host and the callback
// that draws over the document view when the host-side dispatcher runs an annotation pass.
//
// Destroying the object switches the host annotator off (the host keeps the registration,
// inactive) and deletes the callback.
#pragma once

#include <cstdint>
#include <string>

#include "platform/sdk/AITypes.h"
#include "utils/Callback.h"

namespace orv
{
namespace aip
{

class Annotator
{
public:
    // Takes ownership of the callback (null allowed).
    Annotator(const std::string& name, orv::utils::Callback* callback);
    Annotator(const Annotator& other);
    Annotator& operator=(const Annotator& other);
    virtual ~Annotator();

    virtual void go();
    virtual AIAnnotatorHandle annotatorHandle() const;
    virtual std::string name() const;
    virtual bool active() const;
    virtual void setActive(bool active);
    virtual void activate();
    virtual void deactivate();
    virtual int32_t options() const;
    virtual void setOptions(int32_t options);
    virtual orv::utils::Callback* callback() const;
    virtual void setCallback(orv::utils::Callback* callback);

    // The name it was made with, kept by the object: the host-side dispatcher finds its
    // registrations by it, whatever the host answers when asked.
    const std::string& givenName() const { return __givenName; }

private:
    AIAnnotatorHandle __handle;
    orv::utils::Callback* __callback;
    std::string __givenName;
};

} // namespace aip
} // namespace orv
