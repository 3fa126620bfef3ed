// The document model over the simulated host with the shell services record in place: what
// the shell's document service, linked art and tags need of the shell. TearDown frees the
// service before the document model's audit, so that no art record may be left behind.
#pragma once

#include "common/document/CurrentDocument.h"
#include "common/links/PQLinker.h"
#include "common/shell/ServicesRecord.h"
#include "core/document/AiArray.h"
#include "core/document/AiDictionary.h"
#include "core/document/AiEntry.h"
#include "support/DocumentModelFixture.h"

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace orv
{
namespace common
{
namespace test
{

class ShellDocumentTest : public core::test::DocumentModelTest
{
protected:
    void SetUp() override
    {
        DocumentModelTest::SetUp();
        services.reset(new ServicesRecord());
        __setServicesRecord(services.get());
    }

    void TearDown() override
    {
        CurrentDocument::destroy();
        __setServicesRecord(nullptr);
        services.reset();
        DocumentModelTest::TearDown();
        if (!folder.empty())
            std::filesystem::remove_all(folder);
    }

    // Saves the frontmost document, closes it and opens the file again, as a person would.
    void saveCloseOpen()
    {
        if (folder.empty())
        {
            char pattern[] = "/tmp/orv-shell-document-XXXXXX";
            ASSERT_NE(mkdtemp(pattern), nullptr);
            folder = pattern;
        }
        const std::string path = folder + "/Kept.ai";
        ASSERT_TRUE(host.driver().saveDocument(document, path));
        ASSERT_TRUE(host.driver().closeDocument(document));
        document = host.driver().openDocument(path);
        ASSERT_NE(document, nullptr);
    }

    // Closes the document, the last one open. The framework gives back what it keeps of a
    // document (its dictionary) only while a document is open, as it does when another one
    // comes to the front; so one comes to the front first.
    void closeLastDocument()
    {
        host::Document* interim = host.driver().newDocument("Interim");
        current();
        host.driver().closeDocument(interim);
        host.driver().closeDocument(document);
        document = nullptr;
    }

    // New art at the bottom of the container (null: the current layer's group).
    core::Art art(core::ArtType type, const core::Art* container = nullptr)
    {
        return core::Art(type, core::PlaceInsideOnBottom, container);
    }

    // The integer entries of the array under the record key and member, in order.
    static std::vector<int64_t> listed(const core::Art& art, const std::string& recordKey,
                                       const std::string& listKey)
    {
        std::vector<int64_t> ids;
        std::unique_ptr<core::ai::Dictionary> dictionary = art.dictionary();
        core::ai::Dictionary record(nullptr);
        core::ai::Array list(AIArrayRef(nullptr));
        if (dictionary == nullptr || !dictionary->getDictEntry(recordKey, record) ||
            !record.getArrayEntry(listKey, list))
            return ids;
        for (uint32_t index = 0; index < list.count(); ++index)
        {
            int64_t id = 0;
            if (list.getIntEntry(index, id))
                ids.push_back(id);
        }
        return ids;
    }

    std::unique_ptr<core::ai::Dictionary> documentDictionary() { return current().dictionary(); }

    std::unique_ptr<ServicesRecord> services;
    std::string folder;
};

} // namespace test
} // namespace common
} // namespace orv
