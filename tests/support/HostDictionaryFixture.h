// A host-side plug-in base with one open document, for the tests of the dictionary, array and
// entry wrappers. TearDown audits the references: no wrapper may be left in the globals
// record's maps, no host object may have been released twice, and once the document has
// closed (giving back its dictionary) no dictionary, array, entry or iterator may be alive.
#pragma once

#include "support/HostFacadeFixture.h"

#include "aip/document/IllustratorArray.h"
#include "aip/document/IllustratorDictionary.h"
#include "aip/document/IllustratorEntry.h"
#include "platform/host/Dictionaries.h"
#include "platform/host/Document.h"
#include "platform/sdk/AIArray.h"
#include "platform/sdk/AIDictionary.h"

#include <string>

namespace orv
{
namespace aip
{
namespace test
{

class HostDictionaryTest : public HostFacadeTest
{
protected:
    using Kind = host::Dictionaries::Kind;

    void SetUp() override
    {
        HostFacadeTest::SetUp();
        document = host.driver().newDocument("Data");
        ASSERT_NE(document, nullptr);
    }

    void TearDown() override
    {
        Globals::RefMaps& maps = base->globals()->refMaps;
        EXPECT_EQ(maps.dictionaries.size(), 0u) << "dictionary wrappers left";
        EXPECT_EQ(maps.arrays.size(), 0u) << "array wrappers left";
        EXPECT_EQ(maps.entries.size(), 0u) << "entry wrappers left";
        if (document != nullptr)
            host.driver().closeDocument(document);
        for (Kind kind : {Kind::Dictionary, Kind::Array, Kind::Entry, Kind::Iterator})
        {
            EXPECT_EQ(store().overReleases(kind), 0) << "kind " << int(kind);
            EXPECT_EQ(store().live(kind), 0u) << "kind " << int(kind);
        }
        HostFacadeTest::TearDown();
    }

    host::Dictionaries& store() { return host.dictionaries(); }
    host::DictionaryRecord* documentRecord() { return document->dictionary(); }

    // Stores a host-made entry (of a kind the suites cannot make) under a key of the
    // document's dictionary.
    void storeRaw(const std::string& key, host::EntryRecord* entry)
    {
        ASSERT_EQ(store().store(documentRecord(), store().key(key), entry), kNoErr);
    }

    host::Document* document = nullptr;
};

// Holds one count of a wrapper for a test's scope.
template <class T> class Held
{
public:
    explicit Held(T* wrapper) : wrapper(wrapper) {}
    ~Held()
    {
        if (wrapper != nullptr)
            wrapper->release();
    }
    T* operator->() const { return wrapper; }
    T* get() const { return wrapper; }
    Held(const Held&) = delete;
    Held& operator=(const Held&) = delete;

private:
    T* wrapper;
};

} // namespace test
} // namespace aip
} // namespace orv
