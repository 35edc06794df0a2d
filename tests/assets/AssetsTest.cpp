/*
 * Runs the game's own pictures, sounds, texts and font through its loaders and checks that each
 * yields something usable. Pictures, sounds and the packs for the font test are found by listing
 * the asset folders, so a new file is covered without a change here. Only the comparison of the
 * two packs names its files. The picture test leans on `UnsupportedIn`, which therefore has a test
 * of its own.
 */
#include <gmock/gmock.h>

#include <regex>

#include "engine/text/Utf8.h"
#include "framework/save/JsonTable.h"
#include "platform/graphics/Font.h"
#include "platform/graphics/Svg.h"
#include "platform/sound/Speaker.h"
#include "support/Rig.h"

namespace glimmora {
namespace {

using testing::IsEmpty;
using Pack = std::map<std::string, std::string>;

// A set, so the order and number of the matches do not count: "{0} of {1}" and "{1}: {0}, {0}" are
// equal here, as translations may reorder their placeholders.
std::set<std::string> Matches(const std::string& text, const std::regex& pattern) {
  return {std::sregex_token_iterator(text.begin(), text.end(), pattern), {}};
}

// The loader skips in silence whatever it does not know.
std::vector<std::string> UnsupportedIn(const std::string& svg) {
  static const std::set<std::string> Elements{"svg",     "defs",           "g",    "path",           "rect",   "circle",
                                              "ellipse", "linearGradient", "stop", "radialGradient", "polygon"};
  static const std::regex Attributes(
      "xmlns|viewBox|data-border|id|width|height|[cr]?[xy]|[xy][12]|r|d|points|transform|opacity|offset|gradientUnits|"
      "fill(-rule|-opacity)?|stroke(-width|-linecap|-linejoin|-opacity)?|stop-(color|opacity)");
  // Colours must be six lower-case digits; a named colour or a short form is reported.
  static const std::regex Paint("none|#[0-9a-f]{6}");
  // Each distinct text is matched once, which keeps the test quick.
  static std::set<std::string> passed;
  const auto passes = [](const std::string& text, const std::regex& pattern) {
    // The insertion is reached only for a text that is not in the set yet, so its `second` is true
    // and it merely records the text.
    return passed.contains(text) || (std::regex_match(text, pattern) && passed.insert(text).second);
  };

  std::vector<std::string> unsupported;
  std::set<std::string> gradients;
  // A scan rather than a parser: '<' starts an element and '=' parts a name from its value. It
  // relies on a space before each attribute and on double quotes right after the '='.
  for (size_t at = 0; (at = svg.find_first_of("<=", at)) != svg.npos; ++at) {
    const auto upTo = [&](size_t from, const char* ends) {
      return svg.substr(from, svg.find_first_of(ends, from) - from);
    };
    if (svg[at] == '<') {
      const std::string element = upTo(at + 1, " />");
      // A closing tag such as `</g>` gives an empty name, because the slash itself ends it.
      if (!element.empty() && !Elements.contains(element)) unsupported.push_back(element);
      continue;
    }
    const std::string name = upTo(svg.rfind(' ', at) + 1, "="), value = upTo(at + 2, "\"");
    // A gradient counts from its id onwards, so a paint that refers to one further down is
    // reported, like `url(#late)` in the test below.
    if (name == "id") gradients.insert("url(#" + value + ")");
    const bool isPaint = name == "fill" || name == "stroke" || name == "stop-color";
    if (!passes(name, Attributes) || (isPaint && !gradients.contains(value) && !passes(value, Paint))) {
      unsupported.push_back(name + "=" + value);
    }
  }
  return unsupported;
}

TEST(Assets, TheSvgCheckKnowsWhatTheLoaderSkips) {
  EXPECT_THAT(UnsupportedIn(R"x(<text/><g filter="f" fill="red" stroke="url(#late)"/><radialGradient id="late"/>)x"),
              testing::ElementsAre("text", "filter=f", "fill=red", "stroke=url(#late)"));
}

TEST(Assets, EveryPictureIsSupportedAndDrawsSomething) {
  Rig rig;
  for (const std::string& name : rig.Assets.List("art", ".svg")) {
    const Sprite sprite(name);
    const std::string svg = rig.Assets.Read(sprite.Path());
    const std::string size = std::to_string(RoundTo(sprite.Size().x)) + " " + std::to_string(RoundTo(sprite.Size().y));
    EXPECT_NE(svg.find("viewBox=\"0 0 " + size + '"'), svg.npos) << name;
    EXPECT_THAT(UnsupportedIn(svg), IsEmpty()) << name;
    // A picture can pass the check above and still leave the bitmap blank.
    EXPECT_GT(Bitmap::Of(*RasteriseSvg(sprite, {48, 48})).Ink().w, 0) << name;
  }
}

TEST(Assets, EverySoundDecodesAndCanBeHeard) {
  Rig rig;
  // SDL reads the hint when it starts its audio, so it is set before the `Speaker` is made. The
  // override priority also beats an environment variable.
  SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
  Speaker speaker;
  for (const std::string& name : rig.Assets.List("audio", ".ogg")) {
    const auto& samples = speaker.Decode(AudioClip(name)).Samples;
    EXPECT_TRUE(std::ranges::any_of(samples, [](int sample) { return sample > 500; })) << name;
  }
}

TEST(Assets, BothPacksHaveTheSameKeysAndPlaceholders) {
  Rig rig;
  const std::regex placeholder(R"(\{[^}]*\})");
  const auto english = ReadTable<Pack>("text/english.json"), korean = ReadTable<Pack>("text/korean.json");
  for (const auto& [key, text] : korean) EXPECT_TRUE(english.contains(key)) << key << " has no English text";
  for (const auto& [key, text] : english) {
    // Stops the test here, as `at` below would throw for a missing key.
    ASSERT_TRUE(korean.contains(key)) << key << " has no Korean text";
    EXPECT_EQ(Matches(text, placeholder), Matches(korean.at(key), placeholder)) << key;
  }
}

TEST(Assets, TheFontDrawsEveryCharacterOfThePacks) {
  Rig rig;
  Font font("jua");
  // The font lists many syllables for which it has only an empty shape.
  const auto draws = [&](char32_t letter) {
    return font.Has(letter) && !font.Rasterise(letter, 12, 0).Bounds.IsEmpty();
  };
  // These two have no shape, so `draws` would reject them; they count as seen from the start.
  std::set<char32_t> seen{' ', '\n'};
  for (const std::string& pack : rig.Assets.List("text", ".json")) {
    for (const auto& [key, text] : ReadTable<Pack>("text/" + pack + ".json")) {
      for (std::string_view rest = text; !rest.empty();) {
        const char32_t letter = TakeUtf8(rest);
        // `TakeUtf8` has already cut the letter off `rest`, which is what ends the loop. A letter
        // seen before passes without being drawn, so a missing one is reported once, where it
        // first occurs.
        EXPECT_TRUE(!seen.insert(letter).second || draws(letter)) << pack << " " << key << ", before '" << rest << "'";
      }
    }
  }
}

}  // namespace
}  // namespace glimmora
