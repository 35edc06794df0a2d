#include "DamagedSave.h"

#include "support/RepeatedText.h"

namespace glimmora::figures {
namespace {

// As deep as the parts that damaged saves were seen to hold: one never closed crashed a start, one closed gave a
// logged line of thousands of characters.
constexpr int UnclosedDepth = 400'000, ClosedDepth = 1'000;
constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

// An unknown member in place of the closing brace, with lists that open again and again.
std::string NeverClosed(const std::string& text) {
  return std::string(ByteOrderMark) + text.substr(0, text.size() - 1) + R"(,"x":)" + Repeated(UnclosedDepth, "[");
}

// `repeated` names a member of the record, which is given again after it.
std::string DamagedWithin(std::string text, const std::string& repeated) {
  // The first letter of the last text, with its top bit flipped.
  const size_t lastText = text.rfind('"', text.rfind('"') - 1) + 1;
  text[lastText] = static_cast<char>(text[lastText] ^ 0x80);
  text.insert(text.size() - 1, ",\"" + repeated + "\":[]");
  text.insert(1, R"("x":)" + Nested(ClosedDepth, "[", "]") + R"(,"y":)" + Nested(ClosedDepth, R"({"a":)", "}") + ",");
  return std::string(ByteOrderMark) + text;
}

}  // namespace

Store::Values Damaged(Store::Values save) {
  const std::pair<const char*, const char*> records[] = {
      {"Cats", "Rows"}, {"Equipments", "Rows"}, {"Deck", "SelectedCats"}, {"Stage", "ListStageSetupData"}};
  for (const auto& [key, repeated] : records) {
    std::string& text = std::get<std::string>(save.at(key));
    text = DamagedWithin(text, repeated);
  }
  std::string& shop = std::get<std::string>(save.at("Shop"));
  shop = NeverClosed(shop);
  return save;
}

}  // namespace glimmora::figures
