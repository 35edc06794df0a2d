/*
 * Runs the localization manager and the per-label localizers together on a simulated device and
 * checks what the labels end up showing. The fixture serves two small JSON packs from memory, and
 * each test adds the manager and its labels in the order it wants to examine. The manager picks a
 * language, loads its pack and stores the choice under "ZELKLanguage"; the localizers then rewrite
 * the text, font and material of their labels.
 */
#include <gmock/gmock.h>

#include "framework/localization/ZELKLocalizationManager.h"
#include "framework/localization/ZELKLocalizer.h"
#include "support/Rig.h"

namespace glimmora {
namespace {

using enum ESystemLanguage;
using Rule = ZELKLocalizationManager::DefaultLanguage;

// Fonts are swapped by material index: KoreanOutline sits at index 1 of "hangul" and
// EnglishOutline at index 1 of "latin", so a label with the first must end up with the second.
const ui::TextMaterial Plain, KoreanOutline{0.1f}, EnglishOutline{0.2f};

class Localization : public testing::Test {
 protected:
  Localization() {
    rig.Assets.Replaced["english.json"] = R"({"HELLO": "Hello", "COUNT": "{0} of {1}"})";
    // The placeholders stand in reverse order here, so filling them by position instead of by
    // number would show.
    rig.Assets.Replaced["korean.json"] = R"({"HELLO": "안녕", "COUNT": "{1} 중 {0}"})";
  }

  ZELKLocalizationManager& AddManager() {
    return rig.World.Root()->Instantiate<ZELKLocalizationManager>([](Node root) {
      auto& manager = root->Add<ZELKLocalizationManager>();
      manager.LanguagePacks = {{English, "english.json"}, {Korean, "korean.json"}};
      manager.FontData = {
          .Fonts = {{Korean, "hangul", {Plain, KoreanOutline}}, {English, "latin", {Plain, EnglishOutline}}}};
    });
  }

  ui::Label& AddLabel(const std::string& key, const ui::TextMaterial& material = KoreanOutline) {
    return rig.World.Root()->Instantiate<ui::Label>([&](Node object) {
      auto& label = object->Add<ui::Label>();
      label.Text = "authored";
      label.Font = "hangul";
      label.Material = material;
      object->Add<ZELKLocalizer>().KEY = key;
    });
  }

  Rig rig;
};

TEST_F(Localization, TheStoredLanguageGoesBeforeTheDefaultRule) {
  // A stored name that is no language, such as "Elvish", leaves the choice to the rule. A device
  // language without a pack, such as "fr", ends in Korean.
  const struct {
    const char* Stored;
    Rule Default;
    const char* Device;
    ESystemLanguage Chosen;
  } cases[] = {
      {"", Rule::FirstLanguagePack, "ko", English},       {"Korean", Rule::FirstLanguagePack, "en", Korean},
      {"Elvish", Rule::FirstLanguagePack, "ko", English}, {"", Rule::ApplicationLanguage, "en", English},
      {"", Rule::ApplicationLanguage, "fr", Korean},      {"", Rule::English_International, "ko", English},
      {"", Rule::FallbackLanguage, "en", Korean},
  };
  auto& manager = AddManager();
  for (const auto& c : cases) {
    SCOPED_TRACE(&c - cases);
    // Initialize stores its choice, so each round must overwrite what the one before left there.
    rig.Store.SetString("ZELKLanguage", c.Stored);
    rig.Device.SystemLanguage = c.Device;
    manager.Default = c.Default;
    manager.Initialize();
    EXPECT_EQ(ZELKLocalizer::CurrentLanguage, c.Chosen);
    EXPECT_EQ(rig.Store.GetString("ZELKLanguage"), c.Chosen == English ? "English" : "Korean");
  }
}

TEST_F(Localization, LabelsFollowTheLanguageWithTheirFontsAndHiddenOnesCatchUp) {
  auto& early = AddLabel("HELLO");
  EXPECT_EQ(early.Text, "authored");
  auto& manager = AddManager();
  auto& hidden = AddLabel("HELLO");
  EXPECT_EQ(std::tie(early.Text, early.Font, early.Material), std::tuple("Hello", "latin", EnglishOutline));

  // An inactive label misses the switch and keeps the English text until it is activated.
  hidden.SetActive(false);
  manager.SetLanguage(Korean);
  EXPECT_EQ(std::tie(early.Text, early.Font, early.Material), std::tuple("안녕", "hangul", KoreanOutline));
  EXPECT_EQ(hidden.Text, "Hello");
  hidden.SetActive(true);
  EXPECT_EQ(hidden.Text, "안녕");
}

TEST_F(Localization, ALabelWhoseFontCannotBeMatchedStillTakesItsText) {
  auto& manager = AddManager();
  // 0.7 matches no material of "hangul", so there is no index to carry over and the font stays.
  const auto& odd = AddLabel("HELLO", {0.7f});
  EXPECT_EQ(std::tie(odd.Text, odd.Font), std::tuple("Hello", "hangul"));
  EXPECT_EQ(rig.CountLogged("Matching Material Index Not Found"), 1);

  manager.FontData.reset();
  const auto& bare = AddLabel("HELLO");
  EXPECT_EQ(std::tie(bare.Text, bare.Font), std::tuple("Hello", "hangul"));
}

TEST_F(Localization, ParametersLastUntilTheyAreDropped) {
  auto& manager = AddManager();
  auto& label = AddLabel("HELLO");
  auto& localizer = *label.Object().Get<ZELKLocalizer>();

  localizer.SetKeyParameter("COUNT", 5, "many");
  EXPECT_EQ(label.Text, "5 of many");
  manager.SetLanguage(Korean);
  localizer.SetKey("COUNT", true);
  EXPECT_EQ(label.Text, "many 중 5");
  // The new set replaces both old values, so {1} has nothing to fill it and stays in the text.
  localizer.SetParameter(7);
  EXPECT_EQ(label.Text, "{1} 중 7");
  localizer.SetKey("COUNT", false);
  EXPECT_EQ(label.Text, "{1} 중 {0}");
}

TEST_F(Localization, ABlankKeyShowsNothingAndAMissingOneAnError) {
  AddManager();
  EXPECT_EQ(AddLabel(" ").Text, "");
  EXPECT_EQ(AddLabel("NOPE").Text, "KEY_ERROR");
  EXPECT_EQ(rig.CountLogged("<ZELK> Localization Key [ NOPE ] not found."), 1);
}

TEST_F(Localization, APackThatCannotBeLoadedChangesNothing) {
  auto& manager = AddManager();
  const auto expectRefused = [&](ESystemLanguage language) {
    // The log accumulates, so only the difference counts.
    const int errors = rig.CountLogged("Language Pack");
    manager.SetLanguage(language);
    EXPECT_EQ(rig.CountLogged("Language Pack"), errors + 1);
    EXPECT_EQ(AddLabel("HELLO").Text, "Hello");
    EXPECT_EQ(ZELKLocalizer::CurrentLanguage, English);
    EXPECT_EQ(rig.Store.GetString("ZELKLanguage"), "English");
  };
  // Empty, cut off in the middle, a value that is no string, and a root that is no object.
  for (const char* text : {"", R"({"HELLO": "안녕", "COUNT")", R"({"HELLO": 3})", "[]"}) {
    SCOPED_TRACE(text);
    rig.Assets.Replaced["korean.json"] = text;
    expectRefused(Korean);
  }
  rig.Assets.Replaced.erase("korean.json");
  expectRefused(Korean);
  // Unknown has no row in LanguagePacks.
  expectRefused(Unknown);
}

}  // namespace
}  // namespace glimmora
