/*
 * Checks text helpers: colour tags around a text, the digit test, and the lowering of letters.
 */
#include <gtest/gtest.h>

#include <functional>

#include "Shared/Helpers.h"

using namespace Corvel::Shared;

namespace corvel::testing::shared {
namespace {

TEST(HelpersTest, EveryWrapperTagsItsColourAndEndsWithALineFeed) {
    const std::pair<std::function<std::string(std::string_view)>, const char*> wrappers[] = {
        {Helpers::Red, "#de5757"},    {Helpers::Green, "#6bde57"},   {Helpers::Blue, "#578fde"},
        {Helpers::Cyan, "#5eccc3"},   {Helpers::Magenta, "#cc5ec5"}, {Helpers::Yellow, "#decf6f"},
        {Helpers::Orange, "#e09d5e"}, {Helpers::White, "#c9c9c9"},   {Helpers::Grey, "#616161"},
        {Helpers::Black, "#1a1a1a"},
    };
    for (const auto& [wrap, colour] : wrappers) {
        EXPECT_EQ(wrap("Login failed"), std::string("<color=") + colour + ">Login failed</color>\n");
        // Empty text still gets both tags and the line feed; there is no shortcut for it.
        EXPECT_EQ(wrap(""), std::string("<color=") + colour + "></color>\n");
    }
}

TEST(HelpersTest, IsDigitsOnlyAcceptsOnlyAsciiDigits) {
    // Empty text counts as digits only, since no character breaks the rule, so a caller that needs
    // a number must check for it separately. A sign or a space is refused.
    const std::pair<const char*, bool> cases[] = {
        {"3", true},   {"012", true}, {"", true},          {"M4", false}, {"4A", false},
        {" 3", false}, {"-1", false}, {"\xd9\xa3", false},  // an Arabic-Indic digit is no ASCII digit
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(Helpers::IsDigitsOnly(text), expected) << text;
}

TEST(HelpersTest, ToLowerLowersAsciiLettersOnly) {
    EXPECT_EQ(Helpers::ToLower("iap_BFG9000"), "iap_bfg9000");
    EXPECT_EQ(Helpers::ToLower("Shield Boost"), "shield boost");
    // The two bytes \xc3\x89 are a capital E with an acute accent in UTF-8; they stay and are not
    // turned into the small letter, \xc3\xa9.
    EXPECT_EQ(Helpers::ToLower("\xc3\x89t\xc3\xa9"), "\xc3\x89t\xc3\xa9")
        << "bytes of other scripts are kept";
}

}  // namespace
}  // namespace corvel::testing::shared
