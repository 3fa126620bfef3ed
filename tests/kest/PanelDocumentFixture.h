// What the panel's tests over one document share: a document of five top-level layers
// ("Layer 1" … "Layer 5") with Kestrin's panel shown over it, in the language asked for, and
// the pictures they write (kept in $ORV_PICTURES when it is set, else removed once looked at).
#pragma once

#include "kest/Panel.h"
#include "kest/PanelTestAccess.h"

#include "common/strings/SharedStrings.h"
#include "core/dispatch/Dispatcher.h"
#include "core/document/Layer.h"
#include "core/messages/NotifierType.h"
#include "kest/Strings.h"
#include "platform/host/Application.h"
#include "platform/host/Document.h"
#include "support/TestFiles.h"
#include "support/UiFixture.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace orv
{
namespace kest
{

using orvtest::keepOrRemove;
using orvtest::picturePath;

class PanelDocumentFixture : public test::UiTest
{
protected:
    void SetUp() override
    {
        test::UiTest::SetUp();
        common::registerSharedStrings();
        registerProductStrings();
    }
    void TearDown() override
    {
        Panel::destroy();
        test::UiTest::TearDown();
    }

    void open(const std::string& locale, const std::string& documentName)
    {
        ASSERT_TRUE(host.application().setLocale(locale));
        document = host.driver().newDocument(documentName);
        ASSERT_NE(document, nullptr);
        for (size_t i = 1; i < 5; ++i)
            document->insertLayer(i);
        for (size_t i = 0; i < 5; ++i)
            layer(i).setName("Layer " + std::to_string(i + 1));
        panel = Panel::create(&dispatcher);
        panel->populate();
        panel->show();
    }

    core::Layer layer(size_t index) { return core::Layer(document->layerAt(index)->handle()); }
    PanelTestAccess access() { return PanelTestAccess(panel); }
    void notify(core::NotifierType type)
    {
        for (const auto& notifier : dispatcher.registeredNotifiersOfType(type))
            notifier->callback()->execute();
    }

    core::Dispatcher dispatcher;
    host::Document* document = nullptr;
    Panel* panel = nullptr;
};

} // namespace kest
} // namespace orv
