#include "assets/unreference_assets_field.h"

#include <gtest/gtest.h>

#include "engine/assets/material.h"
#include "engine/assets/text_asset.h"
#include "engine/core/console.h"
#include "engine/core/engine.h"

namespace {

using Vitrel::UnreferenceAssetFieldFuncs;
using Field = Vitrel::UnreferenceAssetsField<engine::TextAsset>;

// A loader that keeps its requests until the test answers them.
class UnreferenceAssetsFieldTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Engine::Instance().Reset();
    engine::Console::Instance().AddSink(console);
    UnreferenceAssetFieldFuncs::SerializeStringToAssetFunc = [this](const std::string& key, auto completion) {
      keys.push_back(key);
      pending.push_back(std::move(completion));
    };
  }
  void TearDown() override {
    UnreferenceAssetFieldFuncs::SerializeStringToAssetFunc = nullptr;
    engine::Console::Instance().RemoveSink(console);
  }
  Field::Callback Collect() {
    return [this](const std::shared_ptr<engine::TextAsset>& asset) { answers.push_back(asset); };
  }

  std::vector<std::string> keys;
  std::vector<UnreferenceAssetFieldFuncs::Completion> pending;
  std::vector<std::shared_ptr<engine::TextAsset>> answers;
  std::shared_ptr<engine::CaptureSink> console = std::make_shared<engine::CaptureSink>();
};

TEST_F(UnreferenceAssetsFieldTest, RequestsDuringALoadShareItAndLaterOnesAreAnsweredAtOnce) {
  Field field("ui/texts/title");
  for (int i = 0; i < 3; ++i) field.GetAsset(Collect());
  ASSERT_EQ(keys, std::vector<std::string>{"ui/texts/title"});
  EXPECT_TRUE(answers.empty());
  auto text = std::make_shared<engine::TextAsset>("hello");
  pending[0](text);
  EXPECT_EQ(answers, (std::vector<std::shared_ptr<engine::TextAsset>>(3, text)));
  field.GetAsset(Collect());
  EXPECT_EQ(answers.size(), 4u);
  EXPECT_EQ(keys.size(), 1u);

  engine::Object::DestroyImmediate(text.get());
  field.GetAsset(Collect());
  EXPECT_EQ(keys.size(), 2u) << "a destroyed asset is loaded again";
}

TEST_F(UnreferenceAssetsFieldTest, WrongTypeFailureAndEmptyKeyAnswerNull) {
  Field field("materials/water");
  field.GetAsset(Collect());
  field.GetAsset(Collect());
  pending[0](std::make_shared<engine::Material>(nullptr));
  EXPECT_EQ(answers, (std::vector<std::shared_ptr<engine::TextAsset>>(2, nullptr)));
  field.GetAsset(Collect());
  EXPECT_EQ(keys.size(), 2u) << "a failed load leaves nothing, so the next request loads again";

  Field empty;
  EXPECT_TRUE(empty.IsEmpty());
  empty.GetAsset(Collect());
  empty.GetAsset(Collect());
  EXPECT_EQ(answers.size(), 4u);
  EXPECT_EQ(answers.back(), nullptr);
  EXPECT_EQ(keys.size(), 2u);
}

TEST_F(UnreferenceAssetsFieldTest, WithoutALoaderEveryRequestGetsNullAndTheFaultIsLoggedOnce) {
  UnreferenceAssetFieldFuncs::SerializeStringToAssetFunc = nullptr;
  Field first("a"), second("b");
  first.GetAsset(Collect());
  second.GetAsset(Collect());
  EXPECT_EQ(answers, (std::vector<std::shared_ptr<engine::TextAsset>>(2, nullptr)));
  EXPECT_EQ(console->messages(engine::LogType::Error).size(), 1u);
}

TEST_F(UnreferenceAssetsFieldTest, ACompletionAfterTheFieldIsGoneDoesNothing) {
  auto field = std::make_unique<Field>("late");
  field->GetAsset(Collect());
  field.reset();
  pending[0](std::make_shared<engine::TextAsset>("x"));
  EXPECT_TRUE(answers.empty());
}

}  // namespace
