#include "foundation/i18n.h"

#include <sstream>

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "foundation/text_i18n.h"
#include "foundation_fixture.h"
#include "german_catalog.h"
#include "support/msgfmt.h"
#include "widgets/ui_label.h"

namespace {

using Halcyra::I18N;

class I18NTest : public foundation_testing::FoundationTest {
 protected:
  void SetUp() override {
    FoundationTest::SetUp();
    I18N::Reset();
  }
  void TearDown() override {
    I18N::Reset();
    FoundationTest::TearDown();
  }
  std::vector<uint8_t> German() { return testing_support::CompileCatalog(dir, foundation_testing::kGermanPo); }

  // An inactive object with a label, then a TextI18N, woken by activation.
  widgets::UILabel* TranslatedLabel(const std::string& text, const std::string& context) {
    auto* object = engine::GameObject::Create("label");
    object->SetActive(false);
    auto* label = object->AddComponent<widgets::UILabel>();
    label->set_text(text);
    object->AddComponent<Halcyra::TextI18N>()->set_context(context);
    object->SetActive(true);
    return label;
  }

  testing_support::TempDir dir;
};

TEST_F(I18NTest, WithoutCatalogEveryLookupGivesItsSourceText) {
  const base::FormatArg args[] = {7};
  EXPECT_EQ(I18N::GetString("Hello {0}"), "Hello {0}");
  EXPECT_EQ(I18N::GetString("Hello {0}", args), "Hello 7");
  EXPECT_EQ(I18N::GetPluralString("{0} day", "{0} days", 5), "{0} day");
  EXPECT_EQ(I18N::GetPluralString("{0} day", "{0} days", 5, args), "7 day");
  EXPECT_EQ(I18N::GetParticularString("button", "Close"), "Close");
  EXPECT_EQ(I18N::GetParticularPluralString("age", "{0} year", "{0} years", 3, args), "7 year");
  EXPECT_EQ(TranslatedLabel("Close", "button")->text(), "Close");
}

TEST_F(I18NTest, CatalogFromFileStreamOrBytesTranslates) {
  const auto bytes = German();
  const auto path = dir.Write("de.mo", std::string(bytes.begin(), bytes.end()));
  std::istringstream stream(std::string(bytes.begin(), bytes.end()));
  const base::FormatArg args[] = {"Ada"};
  const base::FormatArg five[] = {5};
  for (int source = 0; source < 3; ++source) {
    I18N::Reset();
    if (source == 0) I18N::AddMO(path.string());
    if (source == 1) I18N::AddMO(stream);
    if (source == 2) I18N::AddMO(std::span<const uint8_t>(bytes));
    EXPECT_EQ(I18N::GetString("Hello {0}", args), "Hallo Ada") << source;
  }
  EXPECT_EQ(I18N::GetParticularString("button", "Close"), "Schließen");
  EXPECT_EQ(I18N::GetPluralString("{0} day", "{0} days", 1), "{0} Tag");
  EXPECT_EQ(I18N::GetPluralString("{0} day", "{0} days", 5, five), "5 Tage");
  EXPECT_EQ(I18N::GetParticularPluralString("age", "{0} year", "{0} years", 2, five), "5 Jahre");
  EXPECT_EQ(I18N::GetPluralString("{0} week", "{0} weeks", 5), "{0} weeks") << "gettext fallback";
  EXPECT_EQ(TranslatedLabel("Close", "button")->text(), "Schließen");
}

TEST_F(I18NTest, FailedOrEmptyAddKeepsThePreviousCatalog) {
  I18N::AddMO(std::span<const uint8_t>(German()));
  const auto garbage = dir.Write("bad.mo", "not a catalog at all");
  EXPECT_THROW(I18N::AddMO(garbage.string()), base::MoFormatError);
  EXPECT_THROW(I18N::AddMO((dir / "missing.mo").string()), std::runtime_error);
  I18N::AddMO(std::span<const uint8_t>());
  EXPECT_EQ(I18N::GetParticularString("button", "Close"), "Schließen");
}

TEST_F(I18NTest, FormatThatDoesNotMatchItsArgumentsFails) {
  EXPECT_THROW(I18N::GetString("Hello {1}", {}), base::FormatError);
}

}  // namespace
