/*
 * Tests UID, the identifier that ties a name to an art. Identifiers are made on demand, renamed
 * with escaping, found again by name in the front document, and stored in dictionaries, arrays and
 * entries. A table of names checks the escape and unescape steps against the plugin's character
 * map. The host's reference counts and call counts show that a wrapper gives back host references
 * it does not keep, that the version query runs only when the document suite is acquired, and that
 * without a document no identifier is returned.
 */
#include "support/DocumentModelFixture.h"

#include "aip/document/UID.h"
#include "core/document/AiArray.h"
#include "core/document/AiDictionary.h"
#include "core/document/AiEntry.h"
#include "core/document/UID.h"
#include "platform/host/Faults.h"
#include "platform/sdk/AIRuntime.h"

namespace orv
{
namespace core
{
namespace test
{
namespace
{

class UIDTest : public DocumentModelTest
{
};

TEST_F(UIDTest, IdentifiersAreMadeOnDemandAndFoundAgainByName)
{
    // A null parent makes art outside any layer, which is enough for an identifier.
    host::ArtRecord* record = make(kAIArtTypePath, nullptr);
    Art art(record->handle());
    // The host record has no identifier until one is asked for.
    EXPECT_EQ(record->uid, nullptr);
    std::unique_ptr<UID> uid = art.uid();
    ASSERT_NE(uid, nullptr);
    ASSERT_NE(record->uid, nullptr) << "made on demand";
    EXPECT_TRUE(*art.uid() == *uid) << "the same identifier the second time";
    EXPECT_EQ(host.dictionaries().references(record->uid->handle()), 2)
        << "the art's and the wrapper's own: the second host reference went back at once";

    // Naming escapes the name before it reaches the host, and name() unescapes it. The space
    // becomes an underscore and stays one on the way back, so "a b_c" returns as "a_b_c".
    uid->setName("a b_c");
    EXPECT_EQ(record->uid->name, "a_b_x5F_c") << "escaped for the host";
    EXPECT_EQ(uid->name(), "a_b_c") << "the space comes back as _";
    // A lookup by name takes the escaped host form and finds the same identifier and art.
    UID byName("a_b_x5F_c");
    EXPECT_TRUE(byName == *uid);
    EXPECT_TRUE(*byName.art() == art);
    EXPECT_TRUE(UID("a b_c").isEmpty()) << "a lookup takes the host's name as it is";

    // A second art asking for the same name gets the host's derived one.
    Art other(make(kAIArtTypePath, nullptr)->handle());
    other.uid()->setName("a b_c");
    // The host keeps names unique, so the second art gets the same unescaped name with "_2" added.
    EXPECT_EQ(other.uid()->name(), "a_b_c_2");

    // Another document in front has its own identifiers.
    host::Document* second = host.driver().newDocument("Second");
    // A lookup searches only the front document, so the name is unknown while the second document
    // is in front.
    EXPECT_TRUE(UID("a_b_x5F_c").isEmpty());
    host.driver().closeDocument(second);

    EXPECT_TRUE(art.dispose());
    // After its art is disposed of, the identifier stays bound, but art() returns null.
    EXPECT_EQ(uid->art(), nullptr) << "gone with its art";
    EXPECT_FALSE(uid->isEmpty());
}

TEST_F(UIDTest, NamesAreEscapedAndUnescapedByTheFixedSteps)
{
    const struct
    {
        const char* name;
        const char* escaped;
        const char* back;
    } cases[] = {
        {"a b_c", "a_b_x5F_c", "a_b_c"},
        {"x5", "x_x35_", "x5"},
        {"_5", "_x5F__x35_", "_5"},
        {"A-1", "A_x2D__x31_", "A-1"},
        {"3", "_x33_", "3"},
        {"30", "_x33__x30_", "30"},
        {"a:\xE2\x82\xAC", "a:_x20AC_", "a:\xE2\x82\xAC"},
        {"\xC2\xB0 !", "_xB0___x21_", "\xC2\xB0_!"},
        {"\xCB\x86", "_x2C6_", "\xCB\x86"},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(aip::UID::__escape(c.name), c.escaped) << c.name;
        // Each name is escaped and the result unescaped. The result matches the name except where
        // a space turned into an underscore, as in the case "\xC2\xB0 !".
        EXPECT_EQ(aip::UID::__unescape(c.escaped), c.back) << c.escaped;
    }
    const utils::Map<std::string, std::string>* map = plugin->globals()->uidRawToHexMap;
    ASSERT_NE(map, nullptr);
    // The plugin's globals hold the character-to-escape map used by these steps.
    EXPECT_EQ(map->size(), 103u);
    std::string escape;
    EXPECT_TRUE(map->find("\xEF\xAC\x82", escape));
    EXPECT_EQ(escape, "_xFB02_");
    // The underscore, which escaping does rewrite, and the colon, which it leaves alone, are both
    // absent from the map.
    EXPECT_FALSE(map->contains("_"));
    EXPECT_FALSE(map->contains(":"));
}

TEST_F(UIDTest, DictionariesArraysAndEntriesHoldIdentifiersOfArt)
{
    Art art(make(kAIArtTypePath, nullptr)->handle());
    std::unique_ptr<ai::Dictionary> dictionary = current().dictionary();
    ASSERT_NE(dictionary, nullptr);
    // Storing an art writes a reference to its identifier, which the next lines read back both as
    // art and as a UID.
    EXPECT_TRUE(dictionary->setArtEntry("art", art));
    Art back;
    EXPECT_TRUE(dictionary->getArtEntry("art", back));
    EXPECT_TRUE(back == art);
    UID uid;
    EXPECT_TRUE(dictionary->getUIDEntry("art", uid));
    EXPECT_TRUE(uid == *art.uid());
    // Art bound to no handle cannot be stored.
    EXPECT_FALSE(dictionary->setArtEntry("empty", Art()));

    ai::Array array;
    // The slot is filled with a UID entry first and then overwritten by index with the art.
    EXPECT_TRUE(array.appendEntry(ai::Entry::FromUID(uid)));
    EXPECT_TRUE(array.setArtEntry(0, art));
    EXPECT_TRUE(array.getArtEntry(0, back));
    EXPECT_TRUE(dictionary->setArrayEntry("list", array));

    ai::Entry entry = ai::Entry::FromArt(art);
    // An entry made from art has the UID type, the same type as one made from an identifier.
    EXPECT_EQ(entry.entryType(), ai::UIDEntryType);
    Art fromEntry;
    EXPECT_TRUE(entry.asArt(fromEntry));
    EXPECT_TRUE(fromEntry == art);
    // An empty UID gives an empty entry.
    EXPECT_TRUE(ai::Entry::FromUID(UID()).isEmpty());

    // Only a reference (kind 18) leads back to art; an identifier entry (kind 17) does not.
    host::Dictionaries& store = host.dictionaries();
    store.store(document->dictionary(), store.key("raw"),
                store.newUIDEntry(document->findArt(art.aiArtHandle())->uid));
    EXPECT_FALSE(dictionary->getUIDEntry("raw", uid));
    ai::Entry raw;
    ASSERT_TRUE(dictionary->getEntry("raw", raw));
    EXPECT_EQ(raw.entryType(), ai::UIDEntryType);
    // The entry reports the UID type, yet asUID refuses it, because it is not a reference.
    EXPECT_FALSE(raw.asUID(uid));

    // The art goes; the stored references stay and lead nowhere.
    EXPECT_TRUE(art.dispose());
    EXPECT_FALSE(dictionary->getArtEntry("art", back));
    // The identifier can still be read after its art is gone; only the step from it to art fails.
    EXPECT_TRUE(dictionary->getUIDEntry("art", uid));
}

// Every identifier operation makes sure the document suite is held; the host's version, which
// chooses the suite's version, is asked only when the suite is acquired, not on every use.
TEST_F(UIDTest, TheHostsVersionIsAskedOnlyToAcquireTheDocumentSuite)
{
    Art art(make(kAIArtTypePath, nullptr)->handle());
    ai::Array array;
    ASSERT_TRUE(array.appendEntry(ai::Entry::FromArt(art)));
    // From here on, every host version query fails. If any pass asked for the version, the failure
    // count checked below would be non-zero.
    host.faults().failFunction(kAIRuntimeSuite, "GetAppMajorVersion", host::FaultMode::Always);
    for (int pass = 0; pass < 3; ++pass)
    {
        Art back;
        EXPECT_TRUE(array.getArtEntry(0, back));
        EXPECT_TRUE(back == art);
        EXPECT_FALSE(art.uid()->isEmpty());
    }
    EXPECT_EQ(host.faults().failures(kAIRuntimeSuite, "GetAppMajorVersion"), 0);
    // Clearing the forced failure keeps it from reaching later tests.
    host.faults().clear();
}

TEST_F(UIDTest, WithoutADocumentThereIsNoIdentifier)
{
    host::ArtRecord* record = make(kAIArtTypePath, nullptr);
    host::UIDRecord* hostUID = document->uidOf(record, true);
    // The extra retain keeps the host identifier alive after its document closes.
    host.dictionaries().retain(hostUID);
    host.driver().closeDocument(document);
    document = nullptr;
    EXPECT_TRUE(UID(hostUID->handle()).isEmpty());
    // With no document, the wrapper gives back any reference it took, so only the test's own
    // retain remains.
    EXPECT_EQ(host.dictionaries().references(hostUID->handle()), 1);
    host.dictionaries().release(hostUID);
}

} // namespace
} // namespace test
} // namespace core
} // namespace orv
