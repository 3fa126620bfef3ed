// When something was handed to the frameworks or made, counted in eras, so that an address taken
// then is judged by the code that lay there then, never by what lies there later: another thread
// may open a library where closed code was, hand something in from it and close it again. A
// program that opens and closes code (a host and its plug-ins' bundles) begins a new era once
// code has come (`beginEra`, after a library opened) and watches code as it closes
// (`CodeWatch`): while the watch lives, what comes is dated in the watch's era as long as the
// code is still there as it comes, and in the era after once it is gone. Every hand-in
// (Provenance::here), every slot's filling and every object's making (the census) is dated so.
//
// Rules (platform/cocoa/README.md, When it came):
// - Eras only grow; 0 is never an era, and dates nothing.
// - One watch at a time, and no era begins while it lives: either is a fault of the program and
//   ends the process with a message.
// - The watch's question is asked on the thread that hands in or makes something, under the
//   watch's own lock; it must not hand anything in or make an object. Once it has answered that
//   the code is gone, it is not asked again.
// - Safe from any thread.
#pragma once

#include <cstdint>
#include <functional>

namespace cocoa
{

// The era in which what the calling thread hands in or makes now is dated.
uint64_t currentEra();
// Begins a new era and answers it: whatever came before is dated earlier.
uint64_t beginEra();

class CodeWatch
{
public:
    // Begins the era in which the code closes (`whileThere`); `isThere` answers whether the code
    // is still there.
    explicit CodeWatch(std::function<bool()> isThere);
    // Ends the watch once the close has ended: the era after it (`gone`) begins, and dates
    // everything from now on. The eras stay readable. Ended at the latest as the watch goes.
    void end();
    ~CodeWatch() { end(); }
    CodeWatch(const CodeWatch&) = delete;
    CodeWatch& operator=(const CodeWatch&) = delete;

    // The era before the close began.
    uint64_t before() const { return __whileThere - 1; }
    // The era of what came while the code closed and was still there.
    uint64_t whileThere() const { return __whileThere; }
    // The era of what came once the code was gone.
    uint64_t gone() const { return __whileThere + 1; }

private:
    uint64_t __whileThere = 0;
    bool __ended = false;
};

} // namespace cocoa
