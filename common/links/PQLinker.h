// The name of one kind of link between pieces of art: a plug-in that links art calls one side
// of each link P and the other Q, and names each side with a text of its own. Every key the
// link keeps in a document is built from these texts (the P records and the P counter from
// the P text, the Q ones from the Q text), so two linkers must differ in both texts to keep
// their data apart; the shell refuses to register a linker that shares either text with
// another.
#pragma once

#include <string>

namespace orv
{
namespace common
{

class PQLinker
{
public:
    // Both texts empty.
    PQLinker();
    PQLinker(const PQLinker& other);
    PQLinker(const std::string& pText, const std::string& qText);
    virtual ~PQLinker();

    virtual PQLinker& operator=(const PQLinker& other);
    // Both texts equal, byte for byte.
    virtual bool operator==(const PQLinker& other) const;
    virtual bool operator!=(const PQLinker& other) const;
    // True when either text is empty.
    virtual bool isEmpty() const;
    virtual std::string pID() const;
    virtual std::string qID() const;

private:
    std::string __pText;
    std::string __qText;
};

} // namespace common
} // namespace orv
