// A named tag that a plug-in keeps in a document: a small JSON object with its version, its
// identity, its name and whether it is built in. The document keeps its tags as JSON texts,
// ordered by name (CurrentDocument's tag members); a tag read back from the document is a new
// value, detached from the stored text.
//
// A tag is a handle on its dictionary data like every DictionaryPref: copies, clones and
// assigned tags share the data. Getters answer "" or false for a member that is missing or of
// another kind; setters change only a member that exists with its kind.
#pragma once

#include "core/prefs/DictionaryPref.h"

#include <string>

namespace orv
{
namespace common
{

class ArtTag : public core::DictionaryPref
{
public:
    // The kind code of a tag among the preference values.
    static constexpr int32_t artTagDataType = 10130;
    // The version of new tags and the current version of the tag data.
    static const char* const currentVersion;

    // A new tag: version "1.0.0", empty ID and name, not built in.
    ArtTag();
    ArtTag(const ArtTag& other);
    // Shares the dictionary's data, giving it the current version when it has none.
    explicit ArtTag(const core::DictionaryPref& dictionary);
    ~ArtTag() override;

    ArtTag* clone() const override;
    Type dataType() const override;
    using core::DictionaryPref::operator=;
    virtual ArtTag& operator=(const ArtTag& other);

    virtual std::string version() const;
    virtual std::string tagID() const;
    virtual std::string name() const;
    virtual bool builtin() const;
    virtual void setVersion(const std::string& version);
    virtual void setArtTagID(const std::string& tagID);
    virtual void setName(const std::string& name);
    virtual void setBuiltin(bool builtin);

    // A new ID for a tag of the name: the SHA-1 digest, in lower-case hexadecimal, of the
    // machine's identity, the name, a random number and the time. Nothing is stored.
    static std::string generateID(const std::string& name);
};

} // namespace common
} // namespace orv
