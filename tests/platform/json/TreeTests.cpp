// The parser's tree form: the same refusals as a Document's, each with its reason alone, and the
// values as the JSON library's readers walk them.

#include <gtest/gtest.h>

#include <string>

#include "platform/json/Document.h"
#include "platform/json/JsonError.h"
#include "platform/json/Tree.h"

namespace platform::json::testing {
namespace {

using platform::json::Document;
using platform::json::JsonError;

// One refused text; name becomes the suffix of the generated test name, so it has to be unique in
// the list and made of characters valid in an identifier.
struct Refused {
    const char* name;
    std::string text;
    std::string reason;  // the tree form's message starts with it; a Document's says "malformed JSON: " first
};

class JsonTreeRefusals : public ::testing::TestWithParam<Refused> {};

TEST_P(JsonTreeRefusals, AreTheDocumentsWithTheReasonAlone) {
    const Refused& c = GetParam();
    // The unary plus turns each lambda into a plain function pointer. Without it the two lambdas
    // have different types and the braced list has no single element type to deduce.
    for (const auto& parse : {+[](std::string_view t) { (void)platform::json::ParseTree(t); },
                              +[](std::string_view t) { (void)platform::json::ParseOrderedTree(t); }}) {
        try {
            parse(c.text);
            ADD_FAILURE() << "accepted";
        } catch (const JsonError& error) {
            // Only the start is compared, so whatever the parser adds after "parse error" is left
            // open.
            EXPECT_TRUE(std::string_view(error.what()).starts_with(c.reason)) << error.what();
        }
    }
    try {
        (void)platform::json::Parse(c.text);
        ADD_FAILURE() << "a Document accepted it";
    } catch (const JsonError& error) {
        EXPECT_TRUE(std::string_view(error.what()).starts_with("malformed JSON: " + c.reason))
            << error.what();
    }
}

std::string Nested(std::size_t depth) {
    return std::string(depth, '[') + std::string(depth, ']');
}

// The texts holding a NUL pass their length, because a std::string built from a bare literal stops
// at the first NUL. {"a": 1} takes 8 bytes, so the NUL sits at offset 8, and 8 + 1 + 8 makes 17.
INSTANTIATE_TEST_SUITE_P(
    Texts, JsonTreeRefusals,
    ::testing::Values(Refused{"NulThenMoreText", std::string("{\"a\": 1}\0{\"b\": 2}", 17),
                              "a NUL byte at offset 8"},
                      Refused{"NulAfterTheValue", std::string("[1]\0", 4), "a NUL byte at offset 3"},
                      Refused{"NulInsideAString", std::string("\"a\0b\"", 5), "a NUL byte at offset 2"},
                      Refused{"TooDeep", Nested(Document::MaxDepth + 1), "nested deeper than 256 levels"},
                      Refused{"TextAfterTheValue", "{} {}", "parse error"},
                      Refused{"TrailingComma", "[1,]", "parse error"},
                      Refused{"Comment", "// note\n{}", "parse error"},
                      Refused{"NotUtf8", "\"\xff\"", "parse error"}, Refused{"Empty", "", "parse error"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(JsonTree, ReadsValuesKeepingTextOrderInTheOrderedFormAndTheLastOfARepeatedKey) {
    const std::string text = R"({"z": [1, -2, 2.5, "x", null, true], "a": {"k": 1, "k": 2}, "m": {}})";
    const nlohmann::ordered_json ordered = platform::json::ParseOrderedTree(text);
    ASSERT_EQ(ordered.size(), 3u);
    EXPECT_EQ(ordered.begin().key(), "z");
    EXPECT_EQ(ordered["z"].dump(), R"([1,-2,2.5,"x",null,true])");
    EXPECT_EQ(ordered["a"].dump(), R"({"k":2})");
    EXPECT_TRUE(ordered["m"].is_object());
    // The library stores a parsed non-negative integer as unsigned and a negative one as signed,
    // so 1 and -2 need different checks.
    EXPECT_TRUE(ordered["z"][0].is_number_unsigned());
    EXPECT_TRUE(ordered["z"][1].is_number_integer());

    const nlohmann::json sorted = platform::json::ParseTree(text);
    // nlohmann::json keeps its keys sorted, so "z" moves from first to last here.
    EXPECT_EQ(sorted.dump(), R"({"a":{"k":2},"m":{},"z":[1,-2,2.5,"x",null,true]})");
    // Exactly MaxDepth levels still parse; together with the TooDeep case, one level more, this
    // pins the limit from both sides.
    EXPECT_EQ(platform::json::ParseTree(Nested(Document::MaxDepth)).dump(), Nested(Document::MaxDepth));
    EXPECT_EQ(platform::json::ParseTree("7"), 7);
}

}  // namespace
}  // namespace platform::json::testing
