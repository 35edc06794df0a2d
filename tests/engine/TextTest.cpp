/*
 * Checks how text is broken into lines, how tags mark letters, and how a label picks its font
 * size. LinesOf turns a layout back into plain strings, which shows the letters that are left once
 * the tags are taken out.
 */
#include <gmock/gmock.h>

#include "engine/text/Utf8.h"
#include "engine/ui/Label.h"
#include "support/Rig.h"

namespace glimmora {
namespace {

std::vector<std::string> LinesOf(const TextLayout& layout) {
  std::vector<std::string> lines;
  for (const auto& line : layout.Lines) {
    lines.emplace_back();
    for (const auto& letter : line.Letters) AppendUtf8(lines.back(), letter.Character);
  }
  return lines;
}

TEST(Text, BreaksIntoLinesOfTenLetters) {
  Rig rig;
  // A break at a space drops the space, and a word that is too long is cut after ten letters. The
  // nine Korean characters, spaces included, do not fit on one line. A malformed tag stays as
  // text, and each unreadable byte becomes one replacement character.
  const std::pair<std::string, std::vector<std::string>> cases[] = {
      {"one two three four", {"one two", "three four"}},
      {"unbreakableword", {"unbreakabl", "eword"}},
      {"a\n\nb", {"a", "", "b"}},
      {"고양이 퍼즐 전투", {"고양이 퍼즐", "전투"}},
      {"<s>1</s> > <b>", {"1 > <b>"}},
      {"<color=#12>", {"<color=#12", ">"}},
      {"<color=#12345G>", {"<color=#12", "345G>"}},
      {"\xff\xea\xb3", {"\uFFFD\uFFFD\uFFFD"}},
  };
  for (const auto& [text, lines] : cases) EXPECT_EQ(LinesOf(TextLayout::Of(text, "", 5)), lines) << text;
}

TEST(Text, TagsMarkOnlyTheLettersBetweenThem) {
  Rig rig;
  // Tags take no index, so a, b, c and d are letters 0 to 3. The two tags overlap instead of
  // nesting: c is still struck but has lost its colour.
  const auto letters = TextLayout::Of("<color=#FF0000>a<s>b</color>c</s>d", "", {}).Lines.at(0).Letters;
  EXPECT_EQ(letters.at(0).Tint, Color::Red);
  EXPECT_TRUE(letters.at(2).Struck && !letters.at(2).Tint);
  EXPECT_FALSE(letters.at(3).Struck);
}

TEST(Text, ALabelShrinksUntilItFits) {
  Rig rig;
  auto& label = rig.World.Root()->AddChild("label")->Add<ui::Label>();
  label.Text = "ten letter";
  label.Object().SizeDelta = {300, 100};
  EXPECT_EQ(label.FittedFontSize(), 60);
  label.Object().SizeDelta = {150, 100};
  // Halving the width from 300 to 150 halves the size from 60 to 30.
  EXPECT_EQ(label.TextSize(), Vec2(150, 30));
}

}  // namespace
}  // namespace glimmora
