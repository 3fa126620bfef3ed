// A plug-in over the simulated host with the shell's shared texts registered and the unit-name
// locale bound to a member of the test, as the shell binds its services record's member: what
// the measurement formatter and the string-table tests need of the shell.
#pragma once

#include "common/measure/Units.h"
#include "common/strings/SharedStrings.h"
#include "support/FacadeWithPluginFixture.h"

namespace orv
{
namespace common
{
namespace test
{

class ShellTextsTest : public core::test::FacadeWithPluginTest
{
protected:
    void SetUp() override
    {
        FacadeWithPluginTest::SetUp();
        registerSharedStrings();
        __bindLocaleForUnits(&unitsLocale);
    }

    void TearDown() override
    {
        __bindLocaleForUnits(nullptr);
        FacadeWithPluginTest::TearDown();
    }

    // Host locale identifiers of the simulated host.
    void hostLanguage(int localeID) { host.application().localeID = localeID; }
    static constexpr int hostGerman = 5;
    static constexpr int hostJapanese = 8;
    static constexpr int hostSimplifiedChinese = 9;
    static constexpr int hostTraditionalChinese = 10;

    core::Locale unitsLocale = core::Locale_ENG_US;
};

} // namespace test
} // namespace common
} // namespace orv
