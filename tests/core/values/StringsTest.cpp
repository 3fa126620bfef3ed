/*
 * Tests the string helpers: split only changes its output vector when it finds the delimiter, and
 * the other helpers give fixed results for counting, trimming, case changes and replacement.
 */
#include "core/values/Strings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace strings = orv::core::strings;

TEST(CoreStrings, SplitReplacesTheVectorOnlyOnSuccess)
{
    std::vector<std::string> pieces = {"old"};
    // With no delimiter in the input, split returns false and keeps the old contents. On success
    // it replaces them, keeping empty fields and inner spaces.
    EXPECT_FALSE(strings::split("abc", ",", pieces));
    EXPECT_EQ(pieces, std::vector<std::string>{"old"});

    EXPECT_TRUE(strings::split("a,b,,c", ",", pieces));
    EXPECT_EQ(pieces, (std::vector<std::string>{"a", "b", "", "c"}));
    EXPECT_TRUE(strings::split("ai, eps ,svg", ",", pieces));
    EXPECT_EQ(pieces, (std::vector<std::string>{"ai", " eps ", "svg"}));
}

TEST(CoreStrings, ForwardToTheUtilities)
{
    // Matches may overlap: "aa" is found at offsets 0, 1 and 2.
    EXPECT_EQ(strings::substrCount("aaaa", "aa"), 3u);
    EXPECT_EQ(strings::trim("\v Layer 1 \f"), "Layer 1");
    // Case changes touch only ASCII letters, so multi-byte sequences pass through byte for byte.
    EXPECT_EQ(strings::uppercase("\xC3\xA9t\xC3\xA9"), "\xC3\xA9T\xC3\xA9");
    EXPECT_EQ(strings::lowercase("GROUP \xC3\x89"), "group \xC3\x89");
    EXPECT_EQ(strings::replaceAll("[[N]] of [[N]]", "[[N]]", "3"), "3 of 3");
}
