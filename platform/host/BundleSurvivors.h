// What of a closing bundle may outlive its close, and what becomes of it. Nothing of it is
// recognised by addresses read after the close, where another thread may already have mapped
// something new: what survives is known by what the census and the loader said before the close.
// - Before the close, while its code is loaded (`countBeforeClose`), the census names every live
//   object of the bundle's: of a class of its code or made in its name, with the module its
//   class lies in (by its virtual table) and its class's name. Only objects the host holds as it
//   reads them are read; one another running thread made is read after the close, once that
//   thread has stopped. The bundle's own statics, which the close ends, are left out.
// - After the close (`closeAfter`), every object that lay in memory the close unmapped (a static
//   its close did not end, whatever name it was made in) leaves the census unread, by its record,
//   and so do the slots that lay there; the candidates still alive whose module the close
//   unmapped, and the objects the close itself made in the bundle's name of such a module,
//   survived it. Each is closed (cocoa/ClosedCode.h): never destroyed, called or looked at again,
//   kept for the rest of the process and logged as "<plug-in> left <what> as its bundle closed";
//   the host's check then has every live library object drop its links to them (CloseCheck.h).
// The modules that went are those mapped before the close and not after it, by where each began
// and its path; a module mapped later at the same place is another module. Those of the bundle's
// code are the ones its close unmapped (`codeGone`); another thread may have closed one of its
// own meanwhile. What lay in memory that went is told by when it was made or filled
// (cocoa/Era.h), never by its address alone: in the bundle's code, anything of the eras before
// the code was gone (the watch of its close says when it went); in another's, anything from
// before the close began. What came later lies in memory mapped anew.
#pragma once

#include "platform/cocoa/Census.h"
#include "platform/cocoa/Era.h"
#include "platform/host/BundleCode.h"

#include <cstdint>
#include <string>
#include <vector>

namespace orv
{
namespace host
{

class BundleSurvivors
{
public:
    explicit BundleSurvivors(const BundleCode& closing) : __closing(closing) {}

    // Before the close, after the host let go of what the bundle left.
    void countBeforeClose();
    // After the close, watched by the watch that dated it: closes what survived it; answers the
    // survivors, in the order they were made.
    std::vector<cocoa::Object*> closeAfter(const std::string& whose, const cocoa::CodeWatch& watch);

    // The bundle's code that the close unmapped, and its modules as they were mapped.
    const BundleCode& codeGone() const { return __codeGone; }
    const std::vector<BundleCode::Mapped>& modulesGone() const { return __modulesGone; }

private:
    struct Candidate
    {
        // As the census named it: found again by its record, never by its address.
        cocoa::Census::Entry entry;
        // The module of its class, from the list taken before the close; -1 while not known
        // (an object of another thread, which is read once that thread has stopped).
        long module = -1;
        // What it is, for the log (its class, read while its code was loaded).
        std::string what;
    };

    // The module of the object's class in the list taken before the close (-1: none of them).
    long __moduleOf(const cocoa::Object* object) const;

    const BundleCode& __closing;
    std::vector<BundleCode::Mapped> __before;
    std::vector<Candidate> __candidates;
    uint64_t __lastSerialBefore = 0;
    BundleCode __codeGone;
    std::vector<BundleCode::Mapped> __modulesGone;
};

} // namespace host
} // namespace orv
