/*
 * Checks that the SDK wrappers act as empty when no basic suite is set. With a counting suite,
 * each successful acquisition must be released once, and a refused one must release nothing. SetUp
 * clears the counters, the refusal flag and the global suite pointer, and TearDown clears the
 * pointer again, so no test sees another's state.
 */
#include "platform/sdk/AIFilePath.h"
#include "platform/sdk/AILocale.h"
#include "platform/sdk/AIUnicodeString.h"
#include "platform/sdk/SPBasic.h"

#include <gtest/gtest.h>

#include <cstring>

namespace
{

// A basic suite that offers one Unicode string suite whose every function fails, and counts
// what the wrappers ask of it.
int gAcquired = 0;
int gReleased = 0;
bool gRefuse = false;

// Every string made through this suite fails here, so the wrapper's string stays empty.
AIErr failInitialize(AIUnicodeStringRef*, const char*, size_t, AICharacterEncoding)
{
    return kBadParameterErr;
}

AIUnicodeStringSuite makeFailingSuite()
{
    AIUnicodeStringSuite suite = {};
    suite.Initialize = failInitialize;
    return suite;
}

const AIUnicodeStringSuite gFailing = makeFailingSuite();

// Counts only successful acquisitions of the Unicode string suite; a refusal or any other suite
// name leaves the counter unchanged.
SPErr acquire(const char* name, int32_t, const void** suite)
{
    if (gRefuse || std::strcmp(name, kAIUnicodeStringSuite) != 0)
        return kSPSuiteNotFoundError;
    ++gAcquired;
    *suite = &gFailing;
    return kSPNoError;
}

SPErr release(const char*, int32_t)
{
    ++gReleased;
    return kSPNoError;
}

// Only acquire and release are set; every other entry is null.
SPBasicSuite gCounting = {acquire, release, nullptr, nullptr, nullptr, nullptr, nullptr};

class SdkWrappersWithoutHostTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        gAcquired = gReleased = 0;
        gRefuse = false;
        sSPBasic = nullptr;
    }
    void TearDown() override { sSPBasic = nullptr; }
};

TEST_F(SdkWrappersWithoutHostTest, WithoutABasicSuiteEverythingIsEmpty)
{
    ai::UnicodeString text("abc", kAIUTF8CharacterEncoding);
    EXPECT_TRUE(text.empty());
    EXPECT_EQ(text.length(), 0u);
    EXPECT_EQ(text.at(0), 0u);
    EXPECT_EQ(text.as_UTF8(), "");
    EXPECT_TRUE(text.as_ASUnicode().empty());
    EXPECT_EQ(text, ai::UnicodeString());

    ai::FilePath path(text);
    EXPECT_TRUE(path.IsEmpty());
    EXPECT_EQ(path.GetFullPath().as_UTF8(), "");
    EXPECT_FALSE(path.IsOnNetwork());
    EXPECT_EQ(ai::Locale::getApplicationLocaleID(), 0);
    EXPECT_EQ(ai::Locale::getLocale(0), "");
}

TEST_F(SdkWrappersWithoutHostTest, EverySuiteTakenForACallIsGivenBack)
{
    sSPBasic = &gCounting;
    ai::UnicodeString text("abc", kAIUTF8CharacterEncoding);
    EXPECT_TRUE(text.empty()) << "the suite refused to make the string";
    EXPECT_EQ(gAcquired, 1);
    EXPECT_EQ(gReleased, 1);

    // With acquisition refused, both counters must stay at the 1 left by the first string.
    gRefuse = true;
    ai::UnicodeString refused("abc", kAIUTF8CharacterEncoding);
    EXPECT_TRUE(refused.empty());
    EXPECT_EQ(gAcquired, 1);
    EXPECT_EQ(gReleased, 1) << "nothing to give back for a refused acquisition";
}

} // namespace
