/*
 * Feeds small JSON texts to the content parser and the object tree check and compares the error
 * texts they give. Cases that need both steps go through ErrorOf, which returns the message of a
 * ContentError, or an empty string for accepted content. Syntax, nesting depth and number range
 * fail while parsing; wrong shapes, ids and references fail in the check of the parsed tree.
 */
#include "engine/scene/content_document.h"

#include <gtest/gtest.h>

#include "engine/scene/content_error.h"
#include "engine/scene/content_json.h"

namespace engine {
namespace {

// Only a ContentError becomes text; an exception of another type escapes and fails the test. The
// source name is fixed, so callers can look for it in the message.
std::string ErrorOf(const std::string& text, ContentKind kind = ContentKind::kScene) {
  try {
    CheckObjectTree(ParseContentJson(text, "test.scene"), kind, "test.scene");
  } catch (const ContentError& error) {
    return error.what();
  }
  return "";
}

TEST(ContentJson, SyntaxErrorsNameLineAndColumn) {
  try {
    // Lines and columns count from 1: on the third line the key takes columns 3 to 5, the colon 6,
    // a space 7, and the stray bracket stands at 8.
    ParseContentJson("{\n  \"a\": 1,\n  \"b\": ]\n}", "ui/login.scene");
    FAIL() << "no error";
  } catch (const ContentError& error) {
    EXPECT_NE(std::string(error.what()).find("ui/login.scene: line 3, column 8: bad JSON"), std::string::npos)
        << error.what();
  }
  try {
    ParseContentJson(R"({"format": "halcyra-scene", "ratio": 1e999})", "big.scene");
    FAIL() << "no error";
  } catch (const ContentError& error) {
    EXPECT_NE(std::string(error.what()).find("big.scene: bad JSON"), std::string::npos) << error.what();
  }
}

TEST(ContentJson, NestingDeeperThanTheLimitIsRefusedBeforeAnyCheckRecursesIntoIt) {
  auto nested = [](size_t depth) { return std::string(depth, '[') + std::string(depth, ']'); };
  auto children = [](size_t depth) {
    std::string text;
    for (size_t i = 0; i < depth; ++i) text += R"({"children": [)";
    for (size_t i = 0; i < depth; ++i) text += "]}";
    return text;
  };
  // This prefix leaves two levels open, the document and its object list; fieldsAt goes on to six,
  // down to the fields object.
  const std::string scene = R"({"format": "halcyra-scene", "version": 1, "objects": [)";
  const std::string fieldsAt = scene + R"({"components": [{"type": "A", "fields": {"x": )";
  // Six open levels and 506 brackets make exactly 512, the deepest nesting accepted.
  EXPECT_EQ(ErrorOf(fieldsAt + nested(kMaxContentNesting - 6) + "}}]}]}"), "") << "at the limit";
  // Each child adds an object and a list: 2 + 2 * 255 is 512 again.
  EXPECT_EQ(ErrorOf(scene + children(kMaxContentNesting / 2 - 1) + "]}"), "");
  // The last text puts 507 brackets inside six levels, 513 in all and so one too many. The first
  // two are deep enough that a recursive walk could exhaust the stack.
  for (const std::string& deep : {fieldsAt + nested(200000) + "}}]}]}", scene + children(100000) + "]}",
                                  fieldsAt + nested(kMaxContentNesting - 5) + "}}]}]}"}) {
    EXPECT_NE(ErrorOf(deep).find("test.scene: line 1, column "), std::string::npos);
    EXPECT_NE(ErrorOf(deep).find("nest deeper than 512 levels"), std::string::npos);
  }
  EXPECT_EQ(ErrorOf(scene + R"({"name": ")" + std::string(1000, '[') + R"("}]})"), "")
      << "brackets in a text";
}

TEST(ContentJson, ANumberTooLargeForADoubleIsBadContentToo) {
  try {
    ParseContentJson(R"({"length": 3.4e33648})", "hero.controller");
    FAIL() << "no error";
  } catch (const ContentError& error) {
    EXPECT_NE(std::string(error.what()).find("hero.controller: bad JSON"), std::string::npos) << error.what();
  }
}

TEST(ContentJson, ANumberTooLargeForAnyNumberTypeIsBadContent) {
  try {
    ParseContentJson("{\"x\": 1E999999}", "huge.scene");
    FAIL() << "no error";
  } catch (const ContentError& error) {
    EXPECT_NE(std::string(error.what()).find("huge.scene: bad JSON ("), std::string::npos) << error.what();
    EXPECT_NE(std::string(error.what()).find("number overflow"), std::string::npos) << error.what();
  }
}

TEST(ContentDocument, AcceptsAWellFormedTree) {
  // Objects, transforms and components share one set of ids, so $component 2 may name the
  // transform. Ids are optional, as the child shows, and a list of references may hold null.
  EXPECT_EQ(ErrorOf(R"({"format": "halcyra-scene", "version": 1, "objects": [
      {"id": 1, "name": "Root", "active": false, "layer": 5, "tag": "Player",
       "transform": {"id": 2, "position": [1, 2, 3]},
       "components": [{"id": 3, "type": "Demo.View", "fields": {"self": {"$object": 1},
                       "where": {"$component": 2}, "list": [{"$component": 3}, null]}}],
       "children": [{"name": "Child"}]}]})"),
            "");
  EXPECT_EQ(ErrorOf(R"({"format": "halcyra-template", "version": 1, "object": {"name": "T"}})",
                    ContentKind::kTemplate),
            "");
}

TEST(ContentDocument, FaultsNameTheirPlace) {
  struct Case {
    const char* text;
    const char* expected;
  };
  // Each expected text is only a part of the message. In the case where id 1 belongs to an object,
  // $component 1 still fails, since the kind has to match as well as the number.
  const Case cases[] = {
      {R"({"format": "halcyra-template", "version": 1, "objects": []})",
       "format: expected \"halcyra-scene\""},
      {R"({"format": 1, "version": 1, "objects": []})", "format: expected \"halcyra-scene\""},
      {R"({"format": "halcyra-scene", "version": 2, "objects": []})", "version: expected 1"},
      {R"({"format": "halcyra-scene", "version": "1", "objects": []})", "version: expected 1"},
      {R"({"format": "halcyra-scene", "version": 1, "objects": [{"layer": 32}]})", "objects[0].layer"},
      {R"({"format": "halcyra-scene", "version": 1, "objects": [{"children": [{"components": [{}]}]}]})",
       "objects[0].children[0].components[0].type: missing"},
      {R"({"format": "halcyra-scene", "version": 1, "objects": [{"id": 1}, {"id": 1}]})",
       "id 1 is used twice"},
      {R"({"format": "halcyra-scene", "version": 1, "objects": [{"id": 1, "components": [{"type": "A",
          "fields": {"x": {"$component": 1}}}]}]})",
       "objects[0].components[0].fields.x: $component 1 names no component of this file"},
      {R"({"format": "halcyra-scene", "version": 1, "objects": [{"components": [{"type": "A",
          "fields": {"x": [{"$object": 9}]}}]}]})",
       "fields.x[0]: $object 9 names no object"},
      {R"({"format": "halcyra-scene", "version": 1, "objects": [{"name": 3}]})",
       "objects[0].name: expected a string"},
  };
  for (const Case& c : cases) {
    std::string error = ErrorOf(c.text);
    EXPECT_NE(error.find(c.expected), std::string::npos) << c.text << " gave: " << error;
    // rfind from position 0 can match only at the very start, so this checks the prefix.
    EXPECT_EQ(error.rfind("test.scene: ", 0), 0u) << error;
  }
}

}  // namespace
}  // namespace engine
