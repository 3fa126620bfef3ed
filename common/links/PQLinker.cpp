/*
 * Holds a linker's P and Q texts as plain strings: copying, assignment and comparison act on both
 * texts, and pID and qID return copies of them.
 */
#include "common/links/PQLinker.h"

namespace orv
{
namespace common
{

PQLinker::PQLinker() {}

PQLinker::PQLinker(const PQLinker& other) : __pText(other.__pText), __qText(other.__qText) {}

PQLinker::PQLinker(const std::string& pText, const std::string& qText)
    : __pText(pText), __qText(qText)
{
}

PQLinker::~PQLinker() {}

PQLinker& PQLinker::operator=(const PQLinker& other)
{
    if (this != &other)
    {
        __pText = other.__pText;
        __qText = other.__qText;
    }
    return *this;
}

bool PQLinker::operator==(const PQLinker& other) const
{
    return __pText == other.__pText && __qText == other.__qText;
}

bool PQLinker::operator!=(const PQLinker& other) const
{
    // Calls the virtual ==, so a subclass that overrides == changes != as well.
    return !(*this == other);
}

bool PQLinker::isEmpty() const
{
    // Example: the texts "A" and "" make an empty linker.
    return __pText.empty() || __qText.empty();
}

std::string PQLinker::pID() const
{
    return __pText;
}

std::string PQLinker::qID() const
{
    return __qText;
}

} // namespace common
} // namespace orv
