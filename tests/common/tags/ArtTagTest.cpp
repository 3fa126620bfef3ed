// Art tags: the tag value and its JSON text, new IDs, and the document's tag collection kept
// in name order, one tag per ID, read back after the document was saved and opened again.
#include "common/ShellDocumentFixture.h"

#include "common/tags/ArtTag.h"
#include "platform/host/Faults.h"
#include "platform/sdk/AIArray.h"
#include "platform/sdk/AIEntry.h"

#include <cctype>

namespace orv
{
namespace common
{
namespace
{

class ArtTagTest : public test::ShellDocumentTest
{
protected:
    void SetUp() override
    {
        ShellDocumentTest::SetUp();
        service = CurrentDocument::create();
        ASSERT_NE(service, nullptr);
    }

    ArtTag tag(const std::string& name, const std::string& id)
    {
        ArtTag made;
        made.setName(name);
        made.setArtTagID(id);
        return made;
    }

    // Adds a tag and answers its position (-1 when refused).
    long add(const std::string& name, const std::string& id)
    {
        uint32_t position = 99;
        return service->addArtTag(tag(name, id), position) ? long(position) : -1;
    }

    // The stored tags as name:ID, in order; "?" for an entry that is no tag.
    std::vector<std::string> stored()
    {
        std::vector<std::string> out;
        for (uint32_t index = 0; index < service->artTagCount(); ++index)
        {
            std::unique_ptr<ArtTag> read = service->artTagAtIndex(index);
            out.push_back(read != nullptr ? read->name() + ":" + read->tagID() : "?");
        }
        return out;
    }

    // The stored array of tag texts.
    bool tagsArray(core::ai::Array& tags)
    {
        std::unique_ptr<core::ai::Dictionary> dictionary = documentDictionary();
        core::ai::Dictionary collection(nullptr);
        return dictionary->getDictEntry("ORV_QWTM_ART_TAGS_DOC", collection) &&
               collection.getArrayEntry("Tags", tags);
    }

    CurrentDocument* service = nullptr;
};

using Names = std::vector<std::string>;

TEST_F(ArtTagTest, ANewTagAndItsMembers)
{
    ArtTag made;
    EXPECT_EQ(made.stringify(),
              "{\"TagBuiltin\":false,\"TagID\":\"\",\"TagName\":\"\",\"TagVersion\":\"1.0.0\"}");
    EXPECT_EQ(int(made.dataType()), 10130);
    EXPECT_EQ(made.version(), "1.0.0");
    made.setName("Walls");
    made.setArtTagID("w1");
    made.setBuiltin(true);
    made.setVersion("1.1.0");
    EXPECT_EQ(made.name(), "Walls");
    EXPECT_EQ(made.tagID(), "w1");
    EXPECT_TRUE(made.builtin());
    EXPECT_EQ(made.version(), "1.1.0");

    // Copies, clones and assigned tags share the data.
    ArtTag copy(made);
    std::unique_ptr<ArtTag> clone(made.clone());
    ArtTag assigned;
    assigned = made;
    made.setName("Doors");
    EXPECT_EQ(copy.name(), "Doors");
    EXPECT_EQ(clone->name(), "Doors");
    EXPECT_EQ(assigned.name(), "Doors");

    // Setters create nothing; getters of missing members answer nothing.
    std::unique_ptr<core::PrefData> parsed = core::PrefData::parse("{\"TagID\":\"x\"}");
    ASSERT_NE(parsed, nullptr);
    ArtTag sparse(dynamic_cast<const core::DictionaryPref&>(*parsed));
    EXPECT_EQ(sparse.version(), "1.0.0") << "added when missing";
    sparse.setName("Roof");
    EXPECT_EQ(sparse.name(), "");
    EXPECT_FALSE(sparse.builtin());
    EXPECT_EQ(sparse.stringify(), "{\"TagID\":\"x\",\"TagVersion\":\"1.0.0\"}");
}

TEST_F(ArtTagTest, GeneratedIDsAreFortyHexDigitsAndDiffer)
{
    const std::string first = ArtTag::generateID("Walls");
    const std::string second = ArtTag::generateID("Walls");
    ASSERT_EQ(first.size(), 40u);
    for (char c : first)
        EXPECT_TRUE(std::isdigit(static_cast<unsigned char>(c)) || (c >= 'a' && c <= 'f')) << c;
    EXPECT_NE(first, second) << "the random part differs";
}

TEST_F(ArtTagTest, TagsAreKeptInNameOrderOnePerID)
{
    EXPECT_EQ(service->artTagCount(), 0u);
    EXPECT_FALSE(documentDictionary()->hasKey("ORV_QWTM_ART_TAGS_DOC"));
    EXPECT_EQ(add("C", "c"), 0) << "the first tag makes the collection";
    EXPECT_TRUE(documentDictionary()->hasKey("ORV_QWTM_ART_TAGS_DOC"));

    // Positions in byte order: "Z" before "a", a name before a longer one that begins with it.
    const struct
    {
        const char* name;
        const char* id;
        long position;
    } steps[] = {{"a", "a1", 1}, {"Z", "z", 1}, {"ab", "ab", 3}, {"A", "A", 0}, {"", "e", 0}};
    for (const auto& step : steps)
        EXPECT_EQ(add(step.name, step.id), step.position) << step.name;
    EXPECT_EQ(stored(), Names({":e", "A:A", "C:c", "Z:z", "a:a1", "ab:ab"}));

    // A tag named like stored ones goes in front of them; tags of one name stay together.
    EXPECT_EQ(add("C", "c2"), 2);
    EXPECT_EQ(add("B", "b"), 2);
    EXPECT_EQ(stored(), Names({":e", "A:A", "B:b", "C:c2", "C:c", "Z:z", "a:a1", "ab:ab"}));

    // One tag per ID, whatever its name; the position is left alone.
    uint32_t position = 42;
    EXPECT_FALSE(service->addArtTag(tag("Other", "c"), position));
    EXPECT_EQ(position, 42u);
    EXPECT_EQ(service->artTagCount(), 8u);
    EXPECT_TRUE(service->hasArtTag(tag("Other", "c")));
    EXPECT_FALSE(service->hasArtTag(tag("C", "nope")));

    EXPECT_TRUE(service->removeArtTag(tag("whatever", "c")));
    EXPECT_FALSE(service->removeArtTag(tag("C", "c")));
    EXPECT_EQ(stored(), Names({":e", "A:A", "B:b", "C:c2", "Z:z", "a:a1", "ab:ab"}));
}

TEST_F(ArtTagTest, DuplicateNamesKeepTheOrder)
{
    // With stored names A, A and C, a tag named B goes after both As.
    for (const auto& [name, id] :
         {std::pair<const char*, const char*>{"A", "1"}, {"A", "2"}, {"C", "3"}})
        ASSERT_GE(add(name, id), 0);
    EXPECT_EQ(stored(), Names({"A:2", "A:1", "C:3"}));
    EXPECT_EQ(add("B", "4"), 2);
    EXPECT_EQ(stored(), Names({"A:2", "A:1", "B:4", "C:3"}));
}

TEST_F(ArtTagTest, EntriesThatAreNoTagsCountButAreSkipped)
{
    ASSERT_EQ(add("M", "m"), 0);
    core::ai::Array tags(AIArrayRef(nullptr));
    ASSERT_TRUE(tagsArray(tags));
    ASSERT_TRUE(tags.appendEntry(core::ai::Entry::FromInt(7)));
    ASSERT_TRUE(tags.appendEntry(core::ai::Entry::FromString("not json")));
    ASSERT_TRUE(tags.appendEntry(core::ai::Entry::FromString("[1]")));
    ASSERT_TRUE(
        tags.appendEntry(core::ai::Entry::FromString("{\"TagID\":\"q\",\"TagName\":\"Q\"}")));
    EXPECT_EQ(service->artTagCount(), 5u);
    EXPECT_EQ(stored(), Names({"M:m", "?", "?", "?", "Q:q"}));
    std::unique_ptr<ArtTag> read = service->artTagAtIndex(4);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->version(), "1.0.0") << "a stored text without a version";
    EXPECT_EQ(service->artTagAtIndex(5), nullptr);

    // A read tag is detached from the document.
    read->setName("Changed");
    EXPECT_EQ(service->artTagAtIndex(4)->name(), "Q");

    // The entries that are no tags keep their places around a new one.
    EXPECT_EQ(add("N", "n"), 4);
    EXPECT_EQ(stored(), Names({"M:m", "?", "?", "?", "N:n", "Q:q"}));
    int64_t number = 0;
    ASSERT_TRUE(tagsArray(tags));
    EXPECT_TRUE(tags.getIntEntry(1, number));
    EXPECT_EQ(number, 7);
    EXPECT_TRUE(service->removeArtTag(tag("", "q")));
    EXPECT_EQ(service->artTagCount(), 5u);

    service->clearArtTags();
    EXPECT_EQ(service->artTagCount(), 0u);
    EXPECT_TRUE(tagsArray(tags)) << "the empty collection stays";
    EXPECT_EQ(add("Z", "z"), 0);
}

TEST_F(ArtTagTest, ARefusedStoreLosesNoTag)
{
    ASSERT_EQ(add("A", "a"), 0);
    ASSERT_EQ(add("C", "c"), 1);
    // The text cannot be made, or cannot be moved into its place.
    const std::pair<const char*, const char*> refusals[] = {{kAIEntrySuite, "FromUnicodeString"},
                                                            {kAIArraySuite, "SwapEntries"}};
    for (const auto& [suite, function] : refusals)
    {
        host.faults().failFunction(suite, function, host::FaultMode::Always);
        uint32_t position = 9;
        EXPECT_FALSE(service->addArtTag(tag("B", "b"), position)) << function;
        EXPECT_EQ(position, 9u);
        host.faults().clear();
        EXPECT_EQ(stored(), Names({"A:a", "C:c"})) << function;
    }
    EXPECT_EQ(add("B", "b"), 1);
}

TEST_F(ArtTagTest, TagsTravelWithTheDocument)
{
    ArtTag odd = tag("Quote \" back\\slash\nline \xC3\xA9", "odd");
    odd.setBuiltin(true);
    uint32_t position = 0;
    ASSERT_TRUE(service->addArtTag(odd, position));
    ASSERT_EQ(add("Plain", "plain"), 0);

    saveCloseOpen();
    service = CurrentDocument::instance();
    ASSERT_NE(service, nullptr);
    EXPECT_EQ(stored(), Names({"Plain:plain", "Quote \" back\\slash\nline \xC3\xA9:odd"}));
    std::unique_ptr<ArtTag> read = service->artTagAtIndex(1);
    ASSERT_NE(read, nullptr);
    EXPECT_TRUE(read->builtin());
    EXPECT_EQ(read->stringify(), odd.stringify());

    // Without a document nothing is read or stored.
    closeLastDocument();
    EXPECT_EQ(service->artTagCount(), 0u);
    EXPECT_EQ(service->artTagAtIndex(0), nullptr);
    EXPECT_FALSE(service->hasArtTag(odd));
    EXPECT_FALSE(service->addArtTag(odd, position));
    EXPECT_FALSE(service->removeArtTag(odd));
    service->clearArtTags();
}

} // namespace
} // namespace common
} // namespace orv
