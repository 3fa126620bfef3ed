// The public preferences file: documents loaded, shared, reloaded and saved; preferences
// added, found and removed; typed access of every kind with refusal of the wrong kind; and
// the walk over the file's top-level preferences.
#include "core/prefs/PrefTestSupport.h"

#include "core/prefs/ArrayPref.h"
#include "core/prefs/ArtboardPointPref.h"
#include "core/prefs/ArtboardRectPref.h"
#include "core/prefs/BoolPref.h"
#include "core/prefs/ColorPref.h"
#include "core/prefs/DictionaryPref.h"
#include "core/prefs/IntPrefsData.h"
#include "core/prefs/NumberPref.h"
#include "core/prefs/PointPref.h"
#include "core/prefs/Preferences.h"
#include "core/prefs/RectPref.h"
#include "core/prefs/SizePref.h"
#include "core/prefs/StringPref.h"
#include "core/prefs/TransformMatrixPref.h"
#include "utils/Files.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace orv
{
namespace core
{
namespace test
{
namespace
{

// Each test runs in a new temporary folder with HOME pointed at it; file names a JSON file there
// that exists only once a test saves or calls loaded().
class PreferencesTest : public PrefTest
{
protected:
    void SetUp() override
    {
        PrefTest::SetUp();
        // mkdtemp replaces the XXXXXX in place with a unique name and creates the folder, so
        // pattern then holds its path.
        char pattern[] = "/tmp/orv-prefs-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        folder = pattern;
        // HOME is kept only when set, so TearDown can restore it, or unset it when there was none.
        if (const char* home = std::getenv("HOME"))
            oldHome = home;
        // Overwrites HOME for the test, so any path built from it lands in the temporary folder.
        setenv("HOME", folder.c_str(), 1);
        file = folder + "/Kestrin.json";
    }

    void TearDown() override
    {
        if (oldHome)
            setenv("HOME", oldHome->c_str(), 1);
        else
            unsetenv("HOME");
        // Removes the folder and everything saved in it before the base fixture's tear-down.
        fs::remove_all(folder);
        PrefTest::TearDown();
    }

    // A document loaded from the text, written to the test's file first.
    Preferences loaded(const std::string& text)
    {
        // EXPECT rather than ASSERT, since gtest's ASSERT macros can only be used in functions
        // returning void.
        EXPECT_TRUE(utils::setPlainFileContents(file, text));
        Preferences prefs;
        EXPECT_TRUE(Preferences::load(file, prefs));
        return prefs;
    }

    // The document as the file holds it now.
    Preferences reread() const
    {
        Preferences prefs;
        EXPECT_TRUE(Preferences::load(file, prefs));
        return prefs;
    }

    // How many loaded documents are alive, as the globals record's registry counts them.
    static std::size_t documents() { return globals()->prefsRegistry.size(); }

    static std::vector<std::string> keys(const Preferences& prefs)
    {
        std::vector<std::string> result;
        // The walk stops on atEnd() rather than on comparison with an end iterator.
        for (Preferences::Iterator it = prefs.begin(); !it.atEnd(); ++it)
            result.push_back(it.key());
        return result;
    }

    std::string folder;
    std::string file;
    std::optional<std::string> oldHome;
};

TEST_F(PreferencesTest, AMissingFileGivesAFreshDocumentWhoseSavesAreCounted)
{
    Preferences prefs;
    EXPECT_TRUE(prefs.isEmpty());
    // load succeeds on a missing file, giving a fresh document with save count 0, version 0 and an
    // empty version string; no file exists until save.
    ASSERT_TRUE(Preferences::load(file, prefs));
    ASSERT_FALSE(prefs.isEmpty());
    EXPECT_EQ(prefs.saveCount(), 0);
    EXPECT_EQ(prefs.versionNumber(), 0);
    EXPECT_EQ(prefs.versionString(), "");
    EXPECT_FALSE(fs::exists(file));

    EXPECT_TRUE(prefs.setVersionNumber(3));
    EXPECT_TRUE(prefs.setVersionString("2.1"));
    BoolPref autoUpdate;
    ASSERT_TRUE(prefs.getOrCreateBoolPref("autoUpdate", true, autoUpdate));
    // The file read back holds count 1 after this save and 2 after the second, so each save raises
    // the count in what it writes.
    ASSERT_TRUE(prefs.save(file));
    EXPECT_EQ(prefs.saveCount(), 1);

    Preferences onDisk = reread();
    EXPECT_EQ(onDisk.saveCount(), 1);
    EXPECT_EQ(onDisk.versionNumber(), 3);
    EXPECT_EQ(onDisk.versionString(), "2.1");
    BoolPref read;
    ASSERT_TRUE(onDisk.getBoolPref("autoUpdate", read));
    EXPECT_TRUE(read.boolValue());

    ASSERT_TRUE(prefs.save(file));
    EXPECT_EQ(reread().saveCount(), 2);
}

TEST_F(PreferencesTest, AnEmptyDocumentAnswersEmptyAndWritesNothing)
{
    // A default handle has no document: every call answers false, null or the default, and none
    // creates a file or a document.
    Preferences empty;
    StringPref value("x", "name");
    StringPref out;
    std::unique_ptr<PrefData> any;

    EXPECT_TRUE(empty.isEmpty());
    EXPECT_FALSE(empty.save(file));
    EXPECT_FALSE(fs::exists(file));
    EXPECT_EQ(empty.saveCount(), 0);
    EXPECT_EQ(empty.versionNumber(), 0);
    EXPECT_FALSE(empty.setVersionNumber(2));
    EXPECT_EQ(empty.versionString(), "");
    EXPECT_FALSE(empty.setVersionString("v"));
    EXPECT_FALSE(empty.addPref(value));
    EXPECT_FALSE(empty.getPref("name", any));
    EXPECT_EQ(any, nullptr);
    EXPECT_FALSE(empty.removePref(value));
    EXPECT_FALSE(empty.getStringPref("name", out));
    EXPECT_FALSE(empty.getOrCreateStringPref("name", "d", out));
    // The refused getOrCreate leaves out empty.
    EXPECT_TRUE(out.isEmpty());
    EXPECT_EQ(documents(), 0u);

    Preferences::Iterator it = empty.begin();
    EXPECT_TRUE(it.atEnd());
    // The walk of an empty handle is at its end at once, with key "" and a null value, and equals
    // any other empty handle's begin.
    EXPECT_EQ(it.key(), "");
    EXPECT_EQ(it.value(), nullptr);
    EXPECT_TRUE(it == Preferences().begin());
}

TEST_F(PreferencesTest, CopiesShareOneDocumentAndTheLastHandleFreesIt)
{
    {
        Preferences prefs;
        ASSERT_TRUE(Preferences::load(file, prefs));
        EXPECT_EQ(documents(), 1u);

        Preferences copy(prefs);
        Preferences assigned;
        assigned = prefs;
        // Self-assignment must keep the one share; the document count stays 1.
        assigned = assigned;
        EXPECT_EQ(documents(), 1u);

        NumberPref count;
        ASSERT_TRUE(prefs.getOrCreateIntPref("launches", 4, count));
        NumberPref seen;
        ASSERT_TRUE(assigned.getNumberPref("launches", seen));
        EXPECT_EQ(seen.intValue(), 4);
        // seen and count are separate handles on the same member and compare equal.
        EXPECT_TRUE(seen == count);

        // A save through a copy writes what was changed through the original.
        ASSERT_TRUE(copy.save(file));
        // The count raised by the save through copy is read through prefs, since both hold one
        // document.
        EXPECT_EQ(prefs.saveCount(), 1);
        NumberPref onDisk;
        ASSERT_TRUE(reread().getNumberPref("launches", onDisk));
        EXPECT_EQ(onDisk.intValue(), 4);
    }
    // When the last of prefs, copy and assigned goes out of scope, the document is freed.
    EXPECT_EQ(documents(), 0u);
}

TEST_F(PreferencesTest, LoadsOfOneFileAreSeparateAndReloadLeavesCopiesOnTheOldDocument)
{
    // loaded() and reread() each load the file, giving two documents; the copy adds none.
    Preferences first = loaded("{\"Prefs\":{\"name\":\"old\"}}");
    Preferences second = reread();
    Preferences copyOfFirst(first);
    EXPECT_EQ(documents(), 2u);

    StringPref name;
    ASSERT_TRUE(first.getStringPref("name", name));
    ASSERT_TRUE(name.setStringValue("new"));
    StringPref other;
    ASSERT_TRUE(second.getStringPref("name", other));
    // A change in one document stays out of the other until it is saved and the other reloads.
    EXPECT_EQ(other.stringValue(), "old");

    ASSERT_TRUE(first.save(file));
    ASSERT_TRUE(second.reload(file));
    ASSERT_TRUE(second.getStringPref("name", other));
    EXPECT_EQ(other.stringValue(), "new");

    // The reload gives the handle a new document; its copy keeps the former one, changes
    // in memory included.
    ASSERT_TRUE(name.setStringValue("unsaved"));
    ASSERT_TRUE(first.reload(file));
    StringPref reloaded;
    ASSERT_TRUE(first.getStringPref("name", reloaded));
    EXPECT_EQ(reloaded.stringValue(), "new");
    StringPref kept;
    ASSERT_TRUE(copyOfFirst.getStringPref("name", kept));
    EXPECT_EQ(kept.stringValue(), "unsaved");
    // The count of 3 includes the former document that copyOfFirst still holds beside first's new
    // one.
    EXPECT_EQ(documents(), 3u);
}

TEST_F(PreferencesTest, AddedValuesStayLiveAndOnlyTheMemberItselfIsRemoved)
{
    // The file holds a JSON null member "gone" and a string member "name".
    Preferences prefs = loaded("{\"Prefs\":{\"gone\":null,\"name\":\"kept\"}}");

    StringPref taken("other", "name");
    // addPref refuses a key already present, even with a value of the same kind, and refuses an
    // empty handle.
    EXPECT_FALSE(prefs.addPref(taken));
    EXPECT_FALSE(prefs.addPref(StringPref()));

    NumberPref width(12.5, "width");
    // Once added, width is the member itself: the later setFloatValue is what the save writes.
    ASSERT_TRUE(prefs.addPref(width));
    ASSERT_TRUE(width.setFloatValue(14.25));
    ASSERT_TRUE(prefs.save(file));

    Preferences onDisk = reread();
    std::unique_ptr<PrefData> found;
    ASSERT_TRUE(onDisk.getPref("width", found));
    ASSERT_EQ(found->dataType(), PrefData::NumberType);
    // 14.25 is exact in binary, so exact equality holds after the file round trip.
    EXPECT_EQ(static_cast<NumberPref&>(*found).floatValue(), 14.25);
    ASSERT_TRUE(onDisk.getPref("name", found));
    EXPECT_EQ(found->stringify(), "\"kept\"");

    // Absent and JSON null members give nothing and leave out as it was.
    EXPECT_FALSE(onDisk.getPref("gone", found));
    EXPECT_FALSE(onDisk.getPref("absent", found));
    // found still holds the name member from the last successful lookup.
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->stringify(), "\"kept\"");

    StringPref lookalike("kept", "name");
    // removePref goes by the member itself, not by key and value: a separate handle with the same
    // key and text is refused.
    EXPECT_FALSE(onDisk.removePref(lookalike));
    EXPECT_TRUE(onDisk.removePref(*found));
    EXPECT_FALSE(onDisk.getPref("name", found));
    // After removal the found handle is no longer a member of the document, so a second removal
    // fails.
    EXPECT_FALSE(onDisk.removePref(*found));
}

// Every typed getter over a file holding one preference of each kind: it finds its own kind
// under its key and refuses every other key.
TEST_F(PreferencesTest, EachTypedGetterFindsOnlyItsOwnKind)
{
    {
        Preferences prefs;
        ASSERT_TRUE(Preferences::load(file, prefs));
        ArrayPref array;
        ArtboardPointPref abPoint;
        ArtboardRectPref abRect;
        BoolPref flag;
        ColorPref color;
        DictionaryPref dict;
        TransformMatrixPref matrix;
        NumberPref number;
        PointPref point;
        RectPref rect;
        SizePref size;
        StringPref text;
        // Elements and members carry keys of their own; the dictionary writes its member under
        // "one", which the check on dict's text below expects.
        PrefDataList elements{std::make_shared<StringPref>("e", "ignored")};
        PrefDataList members{std::make_shared<NumberPref>(1LL, "one")};
        ASSERT_TRUE(prefs.getOrCreateArrayPref("array", &elements, array));
        ASSERT_TRUE(prefs.getOrCreateArtboardPointPref("abPoint", ArtboardPoint(1, 2), abPoint));
        ASSERT_TRUE(prefs.getOrCreateArtboardRectPref(
            "abRect", ArtboardRect(ArtboardPoint(1, 2), Size(3, 4)), abRect));
        ASSERT_TRUE(prefs.getOrCreateBoolPref("bool", true, flag));
        ASSERT_TRUE(prefs.getOrCreateColorPref("color", Color(0.25, 0.5, 0.75, 1), color));
        ASSERT_TRUE(prefs.getOrCreateDictPref("dict", &members, dict));
        ASSERT_TRUE(prefs.getOrCreateTransformMatrixPref(
            "matrix", TransformMatrix(1, 0, 0, 2, 5, 6), matrix));
        ASSERT_TRUE(prefs.getOrCreateFloatPref("number", 2.5, number));
        ASSERT_TRUE(prefs.getOrCreatePointPref("point", Point(7, 8), point));
        ASSERT_TRUE(prefs.getOrCreateRectPref("rect", Rect(1, 2, 30, 40), rect));
        ASSERT_TRUE(prefs.getOrCreateSizePref("size", Size(9, 10), size));
        ASSERT_TRUE(prefs.getOrCreateStringPref("string", "text", text));
        // The first document and its handles end with this block; the rest of the test sees only
        // what was saved.
        ASSERT_TRUE(prefs.save(file));
    }

    Preferences prefs = reread();
    struct Getter
    {
        std::string ownKey;
        std::function<bool(const std::string&)> get;
    };
    ArrayPref array;
    ArtboardPointPref abPoint;
    ArtboardRectPref abRect;
    BoolPref flag;
    ColorPref color;
    DictionaryPref dict;
    TransformMatrixPref matrix;
    NumberPref number;
    PointPref point;
    RectPref rect;
    SizePref size;
    StringPref text;
    // Each getter binds a handle of its own kind; the handles are declared above so the lambdas
    // can capture them by reference.
    const std::vector<Getter> getters = {
        {"array", [&](const std::string& k) { return prefs.getArrayPref(k, array); }},
        {"abPoint", [&](const std::string& k) { return prefs.getArtboardPointPref(k, abPoint); }},
        {"abRect", [&](const std::string& k) { return prefs.getArtboardRectPref(k, abRect); }},
        {"bool", [&](const std::string& k) { return prefs.getBoolPref(k, flag); }},
        {"color", [&](const std::string& k) { return prefs.getColorPref(k, color); }},
        {"dict", [&](const std::string& k) { return prefs.getDictPref(k, dict); }},
        {"matrix", [&](const std::string& k) { return prefs.getTransformMatrixPref(k, matrix); }},
        {"number", [&](const std::string& k) { return prefs.getNumberPref(k, number); }},
        {"point", [&](const std::string& k) { return prefs.getPointPref(k, point); }},
        {"rect", [&](const std::string& k) { return prefs.getRectPref(k, rect); }},
        {"size", [&](const std::string& k) { return prefs.getSizePref(k, size); }},
        {"string", [&](const std::string& k) { return prefs.getStringPref(k, text); }},
    };
    // Twelve getters over twelve keys make 144 checks, true only where the getter's key and the
    // member's key match.
    for (const Getter& getter : getters)
        for (const Getter& member : getters)
            EXPECT_EQ(getter.get(member.ownKey), getter.ownKey == member.ownKey)
                << "getter of " << getter.ownKey << " on " << member.ownKey;

    // What each getter bound to is the value that was created and saved.
    EXPECT_EQ(array.count(), 1u);
    EXPECT_TRUE(abPoint.artboardPoint() == ArtboardPoint(1, 2));
    EXPECT_TRUE(abRect.artboardRect() == ArtboardRect(ArtboardPoint(1, 2), Size(3, 4)));
    EXPECT_TRUE(flag.boolValue());
    EXPECT_TRUE(color.color() == Color(0.25, 0.5, 0.75, 1));
    EXPECT_EQ(dict.stringify(), "{\"one\":1}");
    EXPECT_TRUE(matrix.transformMatrix() == TransformMatrix(1, 0, 0, 2, 5, 6));
    EXPECT_EQ(number.floatValue(), 2.5);
    EXPECT_TRUE(point.point() == Point(7, 8));
    EXPECT_TRUE(rect.rect() == Rect(1, 2, 30, 40));
    EXPECT_TRUE(size.size() == Size(9, 10));
    EXPECT_EQ(text.stringValue(), "text");

    // A refused lookup leaves the caller's value bound where it was.
    EXPECT_FALSE(prefs.getBoolPref("number", flag));
    EXPECT_TRUE(flag.boolValue());
    EXPECT_EQ(flag.key(), "bool");
}

TEST_F(PreferencesTest, GetOrCreateKeepsWhatIsStoredAndRefusesAKeyOfAnotherKind)
{
    Preferences prefs = loaded("{\"Prefs\":{\"ratio\":2.5,\"title\":\"t\","
                               "\"spot\":{\"__x\":1,\"__y\":2}}}");

    NumberPref ratio;
    // A stored member wins over the default: 2.5 is kept, not replaced by the integer 5.
    ASSERT_TRUE(prefs.getOrCreateIntPref("ratio", 5, ratio));
    EXPECT_EQ(ratio.floatValue(), 2.5);

    NumberPref seven;
    // A missing key is created with the default.
    ASSERT_TRUE(prefs.getOrCreateIntPref("seven", 7, seven));
    EXPECT_EQ(seven.intValue(), 7);

    // The key holds a string: no number is handed out that the file would never keep.
    NumberPref title;
    // A key holding another kind is refused and the handle stays empty.
    EXPECT_FALSE(prefs.getOrCreateIntPref("title", 9, title));
    EXPECT_TRUE(title.isEmpty());
    DictionaryPref notADict;
    EXPECT_FALSE(prefs.getOrCreateDictPref("title", nullptr, notADict));

    // An object in the layout of a point is a point, never a dictionary.
    DictionaryPref spotAsDict;
    // The object has the point layout, so both dictionary getters refuse it.
    EXPECT_FALSE(prefs.getDictPref("spot", spotAsDict));
    EXPECT_FALSE(prefs.getOrCreateDictPref("spot", nullptr, spotAsDict));
    PointPref spot;
    ASSERT_TRUE(prefs.getPointPref("spot", spot));
    EXPECT_TRUE(spot.point() == Point(1, 2));

    ASSERT_TRUE(prefs.save(file));
    Preferences onDisk = reread();
    NumberPref saved;
    ASSERT_TRUE(onDisk.getNumberPref("seven", saved));
    // An integer default is saved as "7", with no fraction.
    EXPECT_EQ(saved.stringify(), "7");
    StringPref stillText;
    ASSERT_TRUE(onDisk.getStringPref("title", stillText));
    // The refused getOrCreate did not overwrite the string.
    EXPECT_EQ(stillText.stringValue(), "t");
}

TEST_F(PreferencesTest, TheWalkVisitsEveryTopLevelMemberInByteOrder)
{
    Preferences fresh;
    ASSERT_TRUE(Preferences::load(file, fresh));
    // A fresh document already holds three members: the save count and the two version keys.
    EXPECT_EQ(keys(fresh), (std::vector<std::string>{"SaveCount", "__vn", "__vs"}));

    Preferences prefs = loaded("{\"Prefs\":{\"alpha\":true,\"Zed\":\"z\",\"nil\":null,"
                               "\"spot\":{\"__x\":1,\"__y\":2},\"list\":[1]}}");
    // Byte order puts uppercase before '_' before lowercase, so "SaveCount" and "Zed" come first,
    // then "__vn" and "__vs", then the lowercase keys, whatever the file's order.
    EXPECT_EQ(keys(prefs), (std::vector<std::string>{"SaveCount", "Zed", "__vn", "__vs", "alpha",
                                                     "list", "nil", "spot"}));

    std::vector<PrefData::Type> kinds;
    for (Preferences::Iterator it = prefs.begin(); !it.atEnd(); ++it)
    {
        std::unique_ptr<PrefData> value = it.value();
        // The walk also reaches JSON null members, whose value() is null; they are recorded as
        // NoneType.
        kinds.push_back(value ? value->dataType() : PrefData::NoneType);
    }
    EXPECT_EQ(kinds, (std::vector<PrefData::Type>{PrefData::NumberType, PrefData::StringType,
                                                  PrefData::NumberType, PrefData::StringType,
                                                  PrefData::BoolType, PrefData::ArrayType,
                                                  PrefData::NoneType, PrefData::PointType}));

    // A value from the walk is the member itself.
    Preferences::Iterator it = prefs.begin();
    // One step from the start reaches "Zed", the second key in byte order.
    ++it;
    std::unique_ptr<PrefData> zed = it.value();
    ASSERT_NE(zed, nullptr);
    // The handle from value() writes the member in the document, as the getter below shows.
    ASSERT_TRUE(static_cast<StringPref&>(*zed).setStringValue("changed"));
    StringPref read;
    ASSERT_TRUE(prefs.getStringPref("Zed", read));
    EXPECT_EQ(read.stringValue(), "changed");
}

TEST_F(PreferencesTest, IteratorsMoveBothWaysAndCompareByDocumentAndMember)
{
    Preferences prefs;
    ASSERT_TRUE(Preferences::load(file, prefs));
    Preferences other;
    ASSERT_TRUE(Preferences::load(file, other));

    Preferences::Iterator it = prefs.begin();
    EXPECT_TRUE(it == prefs.begin());
    // Iterators over two loads of the same file differ, since each load is its own document.
    EXPECT_TRUE(it != other.begin());
    EXPECT_TRUE(it != Preferences().begin());

    // Postfix increment returns the former position: before stays on "SaveCount" while it moves to
    // "__vn".
    Preferences::Iterator before = it++;
    EXPECT_EQ(before.key(), "SaveCount");
    EXPECT_EQ(it.key(), "__vn");
    Preferences::Iterator copy(it);
    EXPECT_TRUE(copy == it);
    ++copy;
    EXPECT_EQ(copy.key(), "__vs");
    EXPECT_TRUE(copy != it);
    ++copy;
    // Past the last of the three keys the iterator is at its end; decrementing from there returns
    // to the last key.
    EXPECT_TRUE(copy.atEnd());
    --copy;
    EXPECT_EQ(copy.key(), "__vs");

    Preferences::Iterator assigned = before;
    assigned = copy;
    // Self-assignment leaves assigned unchanged.
    assigned = assigned;
    EXPECT_TRUE(assigned == copy);
    // Postfix decrement returns the old position "__vs" and moves back to "__vn".
    EXPECT_EQ((assigned--).key(), "__vs");
    EXPECT_EQ(assigned.key(), "__vn");
}

TEST_F(PreferencesTest, RemovingPreferencesDuringAWalkLeavesItOnTrack)
{
    Preferences prefs = loaded("{\"Prefs\":{\"a\":1,\"b\":true,\"c\":\"x\",\"d\":[]}}");
    // Dropping obsolete preferences while walking the file.
    std::vector<std::string> seen;
    // Removing the member the iterator is on does not derail it: the following ++ reaches the next
    // key, so "c" is still visited after "b" goes.
    for (Preferences::Iterator it = prefs.begin(); !it.atEnd(); ++it)
    {
        seen.push_back(it.key());
        if (it.key() == "b" || it.key() == "d")
        {
            std::unique_ptr<PrefData> value = it.value();
            ASSERT_TRUE(value);
            ASSERT_TRUE(prefs.removePref(*value));
        }
    }
    // Every key is seen once, including the two removed on the way.
    EXPECT_EQ(seen, (std::vector<std::string>{"SaveCount", "__vn", "__vs", "a", "b", "c", "d"}));
    EXPECT_EQ(keys(prefs), (std::vector<std::string>{"SaveCount", "__vn", "__vs", "a", "c"}));
}

TEST_F(PreferencesTest, AnIteratorOutlivesTheLastHandleOnItsDocument)
{
    std::unique_ptr<Preferences::Iterator> it;
    {
        Preferences prefs = loaded("{\"Prefs\":{\"name\":\"n\"}}");
        // The iterator is copied out of the block in which the only Preferences handle lives.
        it.reset(new Preferences::Iterator(prefs.begin()));
    }
    // The document has left the registry, yet the iterator below still walks all four keys.
    EXPECT_EQ(documents(), 0u);
    std::vector<std::string> seen;
    for (; !it->atEnd(); ++*it)
        seen.push_back(it->key());
    EXPECT_EQ(seen, (std::vector<std::string>{"SaveCount", "__vn", "__vs", "name"}));
}

// A handle the shell holds as a member can outlive the plug-in's globals record; its record
// is still freed (the sanitizer build checks for the leak).
class PreferencesOutlivingThePluginTest : public PreferencesTest
{
protected:
    // gtest destroys fixture members after TearDown, so late is freed only after the base
    // fixture's tear-down has run.
    Preferences late;
};

TEST_F(PreferencesOutlivingThePluginTest, KeepsItsDocumentUntilTheHandleGoes)
{
    ASSERT_TRUE(Preferences::load(file, late));
    EXPECT_FALSE(late.isEmpty());
}

TEST(PreferencesWithoutPlugin, LoadAnswersFalseAndLeavesTheHandleEmpty)
{
    // A plain TEST has no fixture, so no globals record exists.
    ASSERT_EQ(globals(), nullptr);
    Preferences prefs;
    // Without the globals record neither load nor reload succeeds; the handle stays empty, and so
    // does its copy.
    EXPECT_FALSE(Preferences::load("/tmp/never-read.json", prefs));
    EXPECT_FALSE(prefs.reload("/tmp/never-read.json"));
    EXPECT_TRUE(prefs.isEmpty());
    Preferences copy(prefs);
    EXPECT_TRUE(copy.isEmpty());
}

} // namespace
} // namespace test
} // namespace core
} // namespace orv
