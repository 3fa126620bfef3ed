// A plug-in over the simulated host with one open document, for the tests of the public
// dictionary, array and entry handles. TearDown audits the references: no host-side wrapper
// may be left, nothing may have been released twice, and once the document has closed no
// dictionary, array, entry or iterator may be alive in the host.
#pragma once

#include "support/FacadeWithPluginFixture.h"

#include "aip/plugin/Globals.h"
#include "aip/document/IllustratorDictionary.h"
#include "core/document/AiArray.h"
#include "core/document/AiDictionary.h"
#include "core/document/AiEntry.h"
#include "platform/host/Dictionaries.h"
#include "platform/host/Document.h"

namespace orv
{
namespace core
{
namespace test
{

class DocumentDataTest : public FacadeWithPluginTest
{
protected:
    using Kind = host::Dictionaries::Kind;

    void SetUp() override
    {
        FacadeWithPluginTest::SetUp();
        document = host.driver().newDocument("Data");
        ASSERT_NE(document, nullptr);
    }

    void TearDown() override
    {
        aip::Globals::RefMaps& maps = plugin->globals()->refMaps;
        EXPECT_TRUE(maps.dictionaries.empty()) << "dictionary wrappers left";
        EXPECT_TRUE(maps.arrays.empty()) << "array wrappers left";
        EXPECT_TRUE(maps.entries.empty()) << "entry wrappers left";
        if (document != nullptr)
            host.driver().closeDocument(document);
        for (Kind kind : {Kind::Dictionary, Kind::Array, Kind::Entry, Kind::Iterator})
        {
            EXPECT_EQ(store().overReleases(kind), 0) << "kind " << int(kind);
            EXPECT_EQ(store().live(kind), 0u) << "kind " << int(kind);
        }
        FacadeWithPluginTest::TearDown();
    }

    host::Dictionaries& store() { return host.dictionaries(); }
    host::DictionaryRecord* documentRecord() { return document->dictionary(); }

    // The document's dictionary as the current-document facade will hand it out.
    ai::Dictionary documentDictionary()
    {
        aip::IllustratorDictionary* wrapper =
            aip::IllustratorDictionary::CurrentDocumentDictionary();
        ai::Dictionary dictionary(wrapper != nullptr ? wrapper->dictionaryRef() : nullptr);
        if (wrapper != nullptr)
            wrapper->release();
        return dictionary;
    }

    // Stores a host-made entry (of a kind the suites cannot make) in the document's
    // dictionary.
    void storeRaw(const std::string& key, host::EntryRecord* entry)
    {
        ASSERT_EQ(store().store(documentRecord(), store().key(key), entry), kNoErr);
    }

    host::Document* document = nullptr;
};

} // namespace test
} // namespace core
} // namespace orv
