/*
 * Feeds saved games, sound and damaged, to PlayerManager and checks what a load leaves in memory,
 * in the store and in the log. SoundSave is the base of the damaged saves: Edited swaps one piece
 * of one record, a Rig or GameRig opens over the result, and PlayerManager::Load reads it. Many
 * tests then call ForceSave and compare the whole store with the sound save edited to the expected
 * repair, so a change to an unrelated record fails as well. PlayerManager's state is static, so
 * the rig has to be opened before Load, and a second rig is opened once the first has gone out of
 * scope. The later tests boot the whole game over such saves, or look at how changes are grouped
 * into commits.
 */
#include <gmock/gmock.h>

#include <array>
#include <functional>
#include <random>
#include <regex>
#include <set>
#include <sstream>

#include "engine/services/Log.h"
#include "game/common/BlackBoard.h"
#include "game/progress/PlayerManager.h"
#include "support/GameRig.h"
#include "support/RepeatedText.h"

namespace glimmora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Key;

// Written out by hand, so that a change to a record's fields or to the writer cannot pass unnoticed.
Store::Values SoundSave() {
  // Each row starts with a comma, and substr(1) below drops the one before the first row. The
  // texts are compared byte for byte, so spacing and member order have to be the writer's.
  std::string cats, items;
  // The elements run outside and the tiers inside, which gives 6 * 4 = 24 rows from FireNormalCat
  // to DarkLegendCat. Cases below rely on that order: an edit of the first match in the record
  // lands on FireNormalCat, and the last row is DarkLegendCat's.
  for (std::string element : {"Fire", "Toxic", "Ice", "Wind", "Light", "Dark"}) {
    for (std::string tier : {"Normal", "Rare", "Epic", "Legend"}) {
      cats += R"(,{"Cat":")" + element + tier +
              R"(Cat","SelectedSkill":"Freeze","Status":{"Known":true,"Level":3,"Stack":12}})";
    }
  }
  // Ten items, with Dice last. Cases that damage the last row therefore expect Dice to leave the
  // deck too.
  for (std::string item :
       {"Ribbon", "Poison", "Gun", "Flame", "Battery", "Arrow", "Stamp", "Paint", "Charger", "Dice"}) {
    items += R"(,{"Equipment":")" + item + R"(","Status":{"Known":true,"Level":2,"Stack":5}})";
  }
  return {
      {"STAR", 1200},
      {"RUBY", 35},
      {"RKEY", 2},
      {"ROYALOPEN", 4},
      {"Cats", R"({"<SaveFileName>k__BackingField":"Cats","Rows":[)" + cats.substr(1) + "]}"},
      {"Equipments", R"({"Rows":[)" + items.substr(1) + "]}"},
      {"Deck", R"({"SelectedCats":["DarkEpicCat","FireRareCat","IceNormalCat","LightLegendCat"],)"
               R"("EquippedEquipments":["Gun","Dice","Paint"],"AvailableEquipmentSlotCount":3,)"
               R"("ListCheckedCat":["IceRareCat"],"ListCheckedEquipment":["Arrow"]})"},
      {"Shop",
       R"({"LimitedSoldOut":["GoldPackage"],"ChestCoolTimeString":"2024-05-01 \uC624\uD6C4 3:04:05",)"
       R"("DailyShopRefreshCoolTimeString":"5\/1\/2024 9:00:00 AM",)"
       R"("DailyShopSaveData":{"LastStoredDate":"2024-05-01 00:00:00",)"
       R"("Free":{"Index":0,"ItemType":"Currency","ParseName":"Ruby","Amount":8,"Price":null,"IsSoldOut":true},"Item":[)"
       R"({"Index":0,"ItemType":"Cat","ParseName":"WindRareCat","Amount":3,"Price":null,"IsSoldOut":false},)"
       R"({"Index":1,"ItemType":"Equipment","ParseName":"Gun","Amount":1,"Price":null,"IsSoldOut":true},)"
       R"({"Index":2,"ItemType":"Cat","ParseName":"IceEpicCat","Amount":1,"Price":null,"IsSoldOut":false},)"
       R"({"Index":3,"ItemType":"Cat","ParseName":"IceEpicCat","Amount":2,"Price":null,"IsSoldOut":false},)"
       R"({"Index":4,"ItemType":"Equipment","ParseName":"Dice","Amount":2,)"
       R"("Price":{"Currency":"Star","Amount":90},"IsSoldOut":false}]},"CheckedDailyShop":true})"},
      {"Stage", R"({"CurrentStageNumber":22,"HighestStageNumber":23,"ListStageSetupData":[)"
                R"({"StageNumber":21,"EnemyType":"None"},{"StageNumber":22,"EnemyType":"Dark"},)"
                R"({"StageNumber":23,"EnemyType":"Ice"},{"StageNumber":24,"EnemyType":"None"},)"
                R"({"StageNumber":25,"EnemyType":"Wind"}],"DicStageEnemyCount":{21:0,22:40}})"},
  };
}

// The reference points into `save`, so it holds only while that map lives and the value stays
// text. An unknown key or a value of another type throws.
std::string& TextOf(Store::Values& save, const std::string& key) { return std::get<std::string>(save.at(key)); }

// The sound save with the first `part` of one record replaced.
Store::Values Edited(const std::string& key, const std::string& part, const std::string& replacement) {
  // Only the first match changes: replacing "Level":3 in Cats touches FireNormalCat's row and no
  // other. A part that is not in the text makes find return npos, and replace then throws, so a
  // case that no longer fits the sound save cannot pass by doing nothing.
  Store::Values save = SoundSave();
  std::string& text = TextOf(save, key);
  text.replace(text.find(part), part.size(), replacement);
  return save;
}

// The deck, when what it holds is no longer the player's.
std::string DeckWith(const std::string& part, const std::string& replacement) {
  // TextOf refers into the local save, so the text is copied out by the return type before the
  // save goes.
  Store::Values save = Edited("Deck", part, replacement);
  return TextOf(save, "Deck");
}

// Loads over an empty store and forces the write, because a plain Save writes nothing for an
// unchanged new player. The store shows the written values without a Step; that is needed only for
// them to appear among the commits.
Store::Values NewPlayerSave() {
  Rig rig;
  PlayerManager::Load();
  PlayerManager::ForceSave();
  return rig.Store.All();
}

// Every line that loading writes, with its level's prefix, as the terminal shows it.
std::vector<std::string> LinesOfLoad() {
  // With an empty sink the log goes to stderr, where it can be captured with its prefixes.
  // Capturing has to start before Load, and anything else written to stderr meanwhile would count
  // as a line too.
  Log::SetSink({});
  testing::internal::CaptureStderr();
  PlayerManager::Load();
  std::istringstream text(testing::internal::GetCapturedStderr());
  std::vector<std::string> lines;
  for (std::string line; std::getline(text, line);) lines.push_back(line);
  return lines;
}

// The message is cut as well, so that a line grown to thousands of characters does not flood the
// test's output.
void ExpectShort(const std::vector<std::string>& lines) {
  for (const std::string& line : lines) EXPECT_LT(line.size(), 200u) << line.substr(0, 200);
}

// Loading an empty store is no change in itself, so the Save that follows has nothing to write.
TEST(SavedProgress, ANewPlayerStartsWithFourCatsAndNothingWritten) {
  Rig rig;
  PlayerManager::Load();
  PlayerManager::Save();
  EXPECT_THAT(rig.Store.All(), IsEmpty());

  // Known and selected have to agree for each cat: the four starting cats are both, and the others
  // are neither.
  for (ECat cat : AllOf<ECat>()) EXPECT_EQ(PlayerManager::Cat.IsKnown(cat), PlayerManager::Deck.IsSelectedCat(cat));
  // A new row's skill depends on its cat, so it is not one default shared by the rows. The repairs
  // below fall back to the same skill when a stored one cannot be used.
  EXPECT_EQ(PlayerManager::Cat.GetRow(ECat::ToxicLegendCat)->SelectedSkill, ESkill::Cloud);
  EXPECT_EQ(PlayerManager::Cat.GetRow(ECat::DarkNormalCat)->SelectedSkill, ESkill::Minebomb);
  EXPECT_EQ(
      PlayerManager::Deck.ToText(),
      R"({"SelectedCats":["FireNormalCat","ToxicNormalCat","IceNormalCat","WindNormalCat"],)"
      R"("EquippedEquipments":[],"AvailableEquipmentSlotCount":2,"ListCheckedCat":[],"ListCheckedEquipment":[]})");
  EXPECT_EQ(PlayerManager::Shop.ToText(), R"({"LimitedSoldOut":[],"ChestCoolTimeString":"",)"
                                          R"("DailyShopRefreshCoolTimeString":"","DailyShopSaveData":null,)"
                                          R"("CheckedDailyShop":false})");
  EXPECT_EQ(PlayerManager::Stage.ToText(),
            R"({"CurrentStageNumber":1,"HighestStageNumber":1,"ListStageSetupData":[],"DicStageEnemyCount":{}})");
}

// First a plain Save has to find nothing to write, which shows that loading made no repair. Then
// ForceSave writes regardless, and the single commit has to equal the input, which shows that
// reading and writing lose nothing.
TEST(SavedProgress, ASoundSaveIsLeftAloneAndWrittenBackTheSame) {
  Rig rig({.Saved = SoundSave()});
  PlayerManager::Load();
  PlayerManager::Save();
  rig.Step();
  EXPECT_THAT(rig.Store.Commits, IsEmpty());

  PlayerManager::ForceSave();
  rig.Step();
  EXPECT_THAT(rig.Store.Commits, ElementsAre(SoundSave()));
}

TEST(SavedProgress, AByteOrderMarkBeforeARecordIsPassedOver) {
  for (const std::string key : {"Cats", "Equipments", "Deck", "Shop", "Stage"}) {
    Store::Values save = SoundSave();
    // The mark is the three bytes EF BB BF. Skipping it is no repair: nothing is logged or
    // committed, and it goes from the store only when ForceSave writes the record again.
    TextOf(save, key).insert(0, "\xEF\xBB\xBF");
    Rig rig({.Saved = save});
    PlayerManager::Load();
    rig.Step();
    EXPECT_THAT(rig.Store.Commits, IsEmpty()) << key;
    EXPECT_THAT(rig.Logged(), IsEmpty()) << key;
    PlayerManager::ForceSave();
    rig.Step();
    EXPECT_EQ(rig.Store.All(), SoundSave()) << key;
  }
}

// The deck then holds only what the new player has.
TEST(SavedProgress, AnUnreadableRecordIsSetAsideAndStartsAfreshAlone) {
  // Taken before the loop opens rigs of its own, since this call opens one and loads into the same
  // static state.
  const Store::Values fresh = NewPlayerSave();
  // Losing Cats leaves only the four starting cats known, so the deck falls back to them. Losing
  // Equipments leaves no item known, so the equipped list empties while its three slots stay.
  const std::map<std::string, std::string> deckAfter = {
      {"Cats", DeckWith(R"("DarkEpicCat","FireRareCat","IceNormalCat","LightLegendCat")",
                        R"("FireNormalCat","ToxicNormalCat","IceNormalCat","WindNormalCat")")},
      {"Equipments", DeckWith(R"("Gun","Dice","Paint")", "")},
  };
  for (const std::string key : {"Cats", "Equipments", "Deck", "Shop", "Stage"}) {
    Store::Values save = SoundSave();
    const std::string sound = TextOf(save, key);
    // The last brace is dropped and a member x begun, so the brackets that follow sit inside a
    // record that is sound up to there. At 400000 levels, a reader that called itself once for
    // each bracket would run out of stack.
    const std::string unclosed = sound.substr(0, sound.size() - 1) + R"(,"x":)";
    // The list is built once, from the sound texts, before the body first overwrites save[key]. It
    // covers text cut short, a bare null, empty text, values that are not text, deep nesting, and
    // a readable record of the wrong kind.
    for (const Store::Value& damaged :
         {Store::Value(sound.substr(0, sound.size() - 1)), Store::Value("null"), Store::Value(""),
          Store::Value(int64_t{7}), Store::Value(0.5), Store::Value(unclosed + std::string(22, '[')),
          Store::Value(unclosed + std::string(400000, '[')), Store::Value(unclosed + Repeated(400000, R"({"x":)")),
          // Another record's text, which names none of this one's members.
          Store::Value(TextOf(save, key == "Cats" ? "Deck" : "Cats"))}) {
      save[key] = damaged;
      Rig rig({.Saved = save});
      PlayerManager::Load();
      PlayerManager::ForceSave();

      // The damaged value has to be found under the key with ".damaged" added, unchanged in type
      // as well as content, while the record itself equals a new player's. The other records must
      // stay as they were, apart from a deck that depended on the lost one.
      Store::Values expected = save;
      expected[key] = fresh.at(key);
      expected[key + ".damaged"] = damaged;
      if (deckAfter.contains(key)) expected["Deck"] = deckAfter.at(key);
      EXPECT_EQ(rig.Store.All(), expected) << key << ": " << testing::PrintToString(damaged).substr(0, 100);
      EXPECT_EQ(rig.CountLogged(key + " is damaged"), 1);
    }
  }
}

// What was set aside earlier is kept as it is, and a copy that is there already is not taken again.
TEST(SavedProgress, ALaterDamageIsKeptBesideTheEarlierOnes) {
  Store::Values sound = SoundSave();
  // Without its opening brace the text cannot be read as a record, so the whole value is set
  // aside.
  const std::string unclosed = TextOf(sound, "Cats").substr(1);
  // Kept is what the store holds beforehand and Expected is what it must hold after. A taken name
  // moves the copy on: with "Cats.damaged" and "Cats.damaged2" filled, the new one goes to
  // "Cats.damaged3". If an earlier copy equals the damaged value, no further one is made. Counts
  // and debts follow the same rule as records.
  const struct {
    std::string Key;
    Store::Value Damaged;
    Store::Values Kept, Expected;
  } cases[] = {
      {"Cats", unclosed, {{"Cats.damaged", "first"}}, {{"Cats.damaged", "first"}, {"Cats.damaged2", unclosed}}},
      {"Cats",
       unclosed,
       {{"Cats.damaged", "first"}, {"Cats.damaged2", int64_t{2}}},
       {{"Cats.damaged", "first"}, {"Cats.damaged2", int64_t{2}}, {"Cats.damaged3", unclosed}}},
      {"Cats", unclosed, {{"Cats.damaged", unclosed}}, {{"Cats.damaged", unclosed}}},
      {"STAR", "many", {{"STAR.damaged", "few"}}, {{"STAR.damaged", "few"}, {"STAR.damaged2", "many"}}},
      {"OWEDBOSSCHESTS",
       int64_t{3},
       {{"OWEDBOSSCHESTS.damaged", int64_t{3}}},
       {{"OWEDBOSSCHESTS.damaged", int64_t{3}}}},
  };
  for (const auto& [key, damaged, kept, expected] : cases) {
    SCOPED_TRACE(key + " " + testing::PrintToString(kept).substr(0, 100));
    Store::Values save = SoundSave();
    save[key] = damaged;
    save.insert(kept.begin(), kept.end());
    Rig rig({.Saved = save});
    LinesOfLoad();
    for (const auto& [name, value] : expected) EXPECT_EQ(rig.Store.All().at(name), value) << name;
    // The loop above would not notice a surplus copy, so the names that start with the key and a
    // dot are counted too.
    EXPECT_EQ(
        std::ranges::count_if(rig.Store.All(), [&](const auto& entry) { return entry.first.starts_with(key + "."); }),
        std::ssize(expected));
  }
}

// A part that cannot be read is set aside alone, and the stored text is kept beside the record.
TEST(SavedProgress, AnUnplayableRecordIsRepairedTheLeast) {
  // The last row, without a comma before it, so that it can be replaced by null or by another row
  // and leave the list readable.
  const std::string lastCat = R"({"Cat":"DarkLegendCat","SelectedSkill":"Freeze",)"
                              R"("Status":{"Known":true,"Level":3,"Stack":12}})";
  // What a row becomes when nothing of it can be used: not known, level 1, no stack, and the cat's
  // own skill.
  const std::string newLastCat = R"({"Cat":"DarkLegendCat","SelectedSkill":"Minebomb",)"
                                 R"("Status":{"Known":false,"Level":1,"Stack":0}})";
  // A level that cannot be read becomes 1, and the rest of the row, with its stack of 12 and its
  // skill, is kept.
  const std::string levelOne = R"({"Cat":"DarkLegendCat","SelectedSkill":"Freeze",)"
                               R"("Status":{"Known":true,"Level":1,"Stack":12}})";
  const std::string ownSkill = R"({"Cat":"DarkLegendCat","SelectedSkill":"Minebomb",)"
                               R"("Status":{"Known":true,"Level":3,"Stack":12}})";
  // Takes the comma before the row with it, so that replacing it by nothing still leaves a
  // readable list.
  const std::string lastItem = R"(,{"Equipment":"Dice","Status":{"Known":true,"Level":2,"Stack":5}})";
  // Paint is part of this piece because a slot count that cannot be used falls back to 2. Gun and
  // Dice then fill both slots, and the third item has to go.
  const std::string slots = R"(,"Paint"],"AvailableEquipmentSlotCount":3)";
  const std::string cycle = R"([{"StageNumber":21,"EnemyType":"None"},{"StageNumber":22,"EnemyType":"Dark"},)"
                            R"({"StageNumber":23,"EnemyType":"Ice"},{"StageNumber":24,"EnemyType":"None"},)"
                            R"({"StageNumber":25,"EnemyType":"Wind"}])";
  // Works on a copy and changes the first match. In lastCat the first "3" is the level, so editing
  // "3" to "2.0" gives "Level":2.0 and leaves the stack of 12 alone.
  const auto edit = [](std::string text, const std::string& part, const std::string& replacement) {
    return text.replace(text.find(part), part.size(), replacement);
  };
  // Gives a name to the flag in the cases. With it, the stored text must be kept beside the record
  // and an error logged; without it, the value could be read but not played, and is mended with no
  // copy kept.
  constexpr bool SetAside = true;
  // When Dice is no longer the player's, the items around it keep their order and the slot count
  // does not change.
  const std::string equipped = R"(["Gun","Dice","Paint"])";
  // A place that loses its cat goes to the first starting cat whose element the deck lacks.
  // Without DarkEpicCat the deck has Fire, Ice and Light; of the starting Fire, Toxic, Ice and
  // Wind, Toxic is the first one free, so ToxicNormalCat takes the place.
  const std::string deckCats = R"(["DarkEpicCat","FireRareCat","IceNormalCat","LightLegendCat"])";
  // Sound is looked up in the sound record; Damaged stands in its place in the input, and Repaired
  // in the expected result. For example, a slot count of 5 must come back as 4, a level of
  // 2147483647 as 999, and a highest stage of 20 under a current stage of 22 as 22. An empty
  // Repaired means that the piece is dropped.
  const struct {
    std::string Key, Sound, Damaged, Repaired;
    bool SetAside = false;
    // What the deck loses with it: it holds only what the player has.
    std::string DeckSound, DeckRepaired;
  } cases[] = {
      {"Cats", lastCat, edit(lastCat, "DarkLegendCat", "SuperCat"), newLastCat, SetAside},
      // A member of a row is set aside alone, and takes what the repair gives it: the row keeps the rest.
      {"Cats", lastCat, edit(lastCat, "3", "99999999999"), levelOne, SetAside},
      {"Cats", lastCat, edit(lastCat, "3", "2.0"), levelOne, SetAside},
      {"Cats", lastCat, edit(lastCat, "3", std::string(400, '7')), levelOne, SetAside},
      {"Cats", lastCat, edit(lastCat, "Freeze", "Boom"), ownSkill, SetAside},
      {"Cats", lastCat, edit(lastCat, "Freeze", std::string("Fre\0eze", 7)), ownSkill, SetAside},
      {"Cats", lastCat, edit(lastCat, "true", "\"yes\""), lastCat, SetAside},
      {"Equipments", lastItem, edit(lastItem, "Dice", "Sword"),
       R"(,{"Equipment":"Dice","Status":{"Known":false,"Level":1,"Stack":0}})", SetAside, equipped,
       R"(["Gun","Paint"])"},
      {"Deck", R"("LightLegendCat")", R"("SuperCat")", R"("ToxicNormalCat")", SetAside},
      {"Deck", R"("Gun",)", R"("Cannon",)", "", SetAside},
      {"Deck", slots, edit(slots, "3", "9999999999"), R"(],"AvailableEquipmentSlotCount":2)", SetAside},
      {"Shop", R"("GoldPackage")", R"("SilverPackage")", "", SetAside},
      {"Shop", R"("CheckedDailyShop":true)", R"("CheckedDailyShop":"yes")", R"("CheckedDailyShop":false)", SetAside},
      {"Stage", ":22,", ":99999999999,", ":1,", SetAside},
      {"Stage", ",22:40}", ",22:99999999999}", "}", SetAside},
      // A cycle that holds an element of no name is drawn again.
      {"Stage", cycle, edit(cycle, "Dark", "Purple"), "[]", SetAside},
      // Deeper than anything that the record holds, of lists and of objects.
      {"Cats", lastCat, edit(lastCat, R"({"Known":true,"Level":3,"Stack":12})", Nested(1000, "[", "]")),
       edit(lastCat, R"({"Known":true,"Level":3,"Stack":12})", R"({"Known":false,"Level":1,"Stack":0})"), SetAside},
      {"Stage", ",22:40}", ",22:" + Nested(1000, "[", "]") + "}", "}", SetAside},
      {"Shop", R"("CheckedDailyShop":true)", R"("CheckedDailyShop":)" + Nested(1000, R"({"a":)", "}"),
       R"("CheckedDailyShop":false)", SetAside},
      // A flipped bit that leaves no UTF-8, in a value and in a key of the record.
      {"Cats", lastCat,
       edit(lastCat, "DarkLegendCat",
            "Dark\xCC"
            "egendCat"),
       newLastCat, SetAside},
      {"Deck", R"("ListCheckedEquipment":["Arrow"])", "\"ListChecked\xC5quipment\":[\"Arrow\"]",
       R"("ListCheckedEquipment":[])", SetAside},
      // Of a member given twice the first is kept.
      {"Cats", "]}", R"(],"Rows":[]})", "]}", SetAside},
      {"Stage", R"("HighestStageNumber":23,)", R"("HighestStageNumber":23,"HighestStageNumber":90,)",
       R"("HighestStageNumber":23,)", SetAside},
      // A row that names no cat or item, which would stand for the first one.
      {"Cats", R"("Rows":[)", R"("Rows":[{"SelectedSkill":"Freeze","Status":{"Known":true,"Level":40,"Stack":0}},)",
       R"("Rows":[)", SetAside},
      {"Cats", lastCat, edit(lastCat, R"("DarkLegendCat")", "null"), newLastCat, SetAside},
      {"Equipments", lastItem, edit(lastItem, R"("Equipment")", R"("Item")"),
       R"(,{"Equipment":"Dice","Status":{"Known":false,"Level":1,"Stack":0}})", SetAside, equipped,
       R"(["Gun","Paint"])"},
      {"Cats", R"("Stack":12)", R"("Stack":-5)", R"("Stack":0)"},
      {"Cats", R"({"Known":true,"Level":3)", R"({"Known":false,"Level":3)", R"({"Known":true,"Level":3)"},
      {"Cats", lastCat, lastCat + "," + edit(lastCat, "3", "5"), lastCat},
      {"Deck", R"(["Gun","Dice","Paint"])", R"(["Gun","Gun","Paint"])", R"(["Gun","Paint"])"},
      {"Deck", R"(["IceRareCat"])", R"(["IceRareCat","IceRareCat"])", R"(["IceRareCat"])"},
      {"Shop", R"(["GoldPackage"])", R"(["GoldPackage","GoldPackage"])", R"(["GoldPackage"])"},
      {"Stage", R"("HighestStageNumber":23)", R"("HighestStageNumber":20)", R"("HighestStageNumber":22)"},
      {"Stage", "{21:0,22:40}", "{0:30,21:0,22:40}", "{21:0,22:40}"},
      {"Cats", lastCat, "null", newLastCat},
      {"Cats", lastCat, R"({"Cat":"24"})", newLastCat},
      {"Cats", R"("Freeze")", R"("6")", R"("Meteor")"},
      {"Cats", R"("Level":3)", R"("Level":0)", R"("Level":1)"},
      {"Cats", R"("Level":3)", R"("Level":2147483647)", R"("Level":999)"},
      // The first row is a starting cat's, which every player has.
      {"Cats", R"({"Known":true,"Level":3,"Stack":12})", "null", R"({"Known":true,"Level":1,"Stack":0})"},
      {"Cats", R"({"Known":true,"Level":3,"Stack":12})", R"({"Known":false,"Level":1,"Stack":0})",
       R"({"Known":true,"Level":1,"Stack":0})"},
      {"Cats", R"(DarkEpicCat","SelectedSkill":"Freeze","Status":{"Known":true,"Level":3,"Stack":12})",
       R"(DarkEpicCat","SelectedSkill":"Freeze","Status":{"Known":false,"Level":1,"Stack":0})",
       R"(DarkEpicCat","SelectedSkill":"Freeze","Status":{"Known":false,"Level":1,"Stack":0})", false, deckCats,
       R"(["ToxicNormalCat","FireRareCat","IceNormalCat","LightLegendCat"])"},
      {"Equipments", lastItem, "", R"(,{"Equipment":"Dice","Status":{"Known":false,"Level":1,"Stack":0}})", false,
       equipped, R"(["Gun","Paint"])"},
      {"Equipments", R"("Level":2)", R"("Level":-2)", R"("Level":1)"},
      {"Deck", R"("DarkEpicCat")", R"("-1")", R"("ToxicNormalCat")"},
      {"Deck", R"("FireRareCat")", R"("DarkRareCat")", R"("FireNormalCat")"},
      {"Deck", R"(,"IceNormalCat","LightLegendCat")", "", R"(,"ToxicNormalCat","IceNormalCat")"},
      {"Deck", R"("LightLegendCat")", R"("LightLegendCat","WindRareCat")", R"("LightLegendCat")"},
      {"Deck", R"(["Gun","Dice","Paint"])", "null", "[]"},
      {"Deck", R"("Gun",)", R"("10","Gun",)", R"("Gun",)"},
      {"Deck", R"("IceRareCat")", R"("99")", ""},
      {"Deck", R"("Arrow")", R"("99")", ""},
      {"Deck", slots, R"(,"Paint"],"AvailableEquipmentSlotCount":-1)", R"(],"AvailableEquipmentSlotCount":2)"},
      {"Deck", R"(Count":3)", R"(Count":5)", R"(Count":4)"},
      {"Shop", R"("GoldPackage")", R"("15")", ""},
      {"Stage", ":22,", ":0,", ":1,"},
      {"Stage", ":22,\"HighestStageNumber\":23,", ":2147483647,\"HighestStageNumber\":2147483647,",
       ":1000000,\"HighestStageNumber\":1000000,"},
      {"Stage", R"("HighestStageNumber":23,)", "", R"("HighestStageNumber":22,)"},
      {"Stage", "{21:0,22:40}", "{21:-1,22:40,23:41}", "{22:40}"},
      {"Stage", "{21:0,22:40}", "null", "{}"},
  };
  // Input and expectation are both built from the sound save with the same Sound piece, so
  // whatever the case does not name has to come through unchanged.
  for (const auto& [key, sound, damaged, repaired, setAside, deckSound, deckRepaired] : cases) {
    SCOPED_TRACE(key + ": " + damaged.substr(0, 100));
    Rig rig({.Saved = Edited(key, sound, damaged)});
    PlayerManager::Load();
    PlayerManager::ForceSave();
    Store::Values expected = Edited(key, sound, repaired);
    // The copy is the whole stored text of the record, not just the part that could not be read.
    if (setAside) expected[key + ".damaged"] = Edited(key, sound, damaged).at(key);
    if (!deckSound.empty()) expected["Deck"] = DeckWith(deckSound, deckRepaired);
    EXPECT_EQ(rig.Store.All(), expected);
    // The flag is compared as a number: exactly one such error when the text is set aside, and
    // none when it is not. The line about the repair itself must appear in both cases.
    EXPECT_EQ(rig.CountLogged(key + " is damaged"), setAside);
    EXPECT_GT(rig.CountLogged("saved record"), 0);
  }
}

// Whatever a load leaves is what play can make.
void ExpectPlayable() {
  // A value read from a number or an odd name could lie outside its enum, so membership is checked
  // before anything is looked up by it.
  for (const auto& row : PlayerManager::Cat.Rows) {
    EXPECT_TRUE(IsMember(row.Cat) && IsMember(row.SelectedSkill));
    EXPECT_GE(row.Status.Level, 1);
    EXPECT_GE(row.Status.Stack, 0);
  }
  // One row for each cat and item, however many the text held: rows given twice are dropped and
  // absent ones added.
  EXPECT_EQ(PlayerManager::Cat.Rows.size(), AllOf<ECat>().size());
  EXPECT_EQ(PlayerManager::Equipment.Rows.size(), AllOf<EEquipment>().size());
  const DeckPlayData& deck = PlayerManager::Deck;
  // insert reports false for an element that is there already. With no such failure and four
  // elements in the set, the deck has exactly four cats, each of a different element.
  std::set<EType> elements;
  for (ECat cat : deck.SelectedCats) EXPECT_TRUE(IsMember(cat) && elements.insert(TypeOf(cat)).second);
  EXPECT_EQ(elements.size(), 4u);
  // A set drops repeats, so equal sizes mean that no item is equipped twice.
  const std::set<EEquipment> equipped(deck.EquippedEquipments.begin(), deck.EquippedEquipments.end());
  EXPECT_EQ(equipped.size(), deck.EquippedEquipments.size());
  EXPECT_LE(std::ssize(deck.EquippedEquipments), deck.AvailableEquipmentSlotCount);
  EXPECT_LE(deck.AvailableEquipmentSlotCount, DeckPlayData::MaxSlotCount);
  const StagePlayData& stage = PlayerManager::Stage;
  EXPECT_TRUE(1 <= stage.CurrentStageNumber && stage.CurrentStageNumber <= stage.HighestStageNumber);
  // No stock is fine here, since a malformed one is dropped at loading; one that is kept has to be
  // well formed.
  const auto& stock = PlayerManager::Shop.DailyShopSaveData;
  EXPECT_TRUE(!stock || stock->IsWellFormed());
  for (int count : {PlayerManager::Star, PlayerManager::Ruby, PlayerManager::RoyalKey, PlayerManager::RoyalOpenCount}) {
    EXPECT_GE(count, 0);
  }
}

// Damages a record's text, with the draws that it is given.
using TextDamage = std::function<void(std::string& text, std::mt19937& draw)>;

// Returns a reference into `options`, so a temporary may be passed only if the result is used or
// copied within the same expression. The options must not be empty, or the remainder would divide
// by zero.
template <class Options>
const auto& Pick(const Options& options, std::mt19937& draw) {
  return options[draw() % std::size(options)];
}

// A token is replaced by one of its kind, or by anything.
TextDamage ReplaceToken(const std::string& token, std::vector<std::string> replacements) {
  // The expression is compiled once and kept in the returned function, which finds its matches
  // anew in each text. The token has to occur at least once, since Pick needs something to choose
  // from. The matches hold iterators into the text, so position and length are taken before
  // replace changes it.
  return [token = std::regex(token), replacements](std::string& text, std::mt19937& draw) {
    const std::vector matches(std::sregex_iterator(text.begin(), text.end(), token), std::sregex_iterator());
    const std::smatch& match = Pick(matches, draw);
    text.replace(match.position(), match.length(), Pick(replacements, draw));
  };
}

// Lists and objects inside each other, closed or not.
std::string BracketRun(std::mt19937& draw) {
  const int depth = Pick(std::array{1, 22, 65, 1000, 100000}, draw);
  // The first two shapes close what they open: a depth of 2 gives [[]] for the first. The others
  // stay open, and the last alternates lists and objects with no member name between them.
  switch (draw() % 5) {
    case 0: return Repeated(depth, "[") + Repeated(depth, "]");
    case 1: return Nested(depth, R"({"a":)", "}");
    case 2: return Repeated(depth, "[");
    case 3: return Repeated(depth, R"({"a":)");
    default: return Repeated(depth, "[{");
  }
}

// The tests pick a kind by its place here. The kinds swap numbers, strings, punctuation or
// innermost objects, put in deep nesting, change one byte, add a byte order mark, or repeat a
// member.
const TextDamage TextDamages[] = {
    ReplaceToken(R"(-?\d+)", {"-5", "0", "2147483647", "99999999999", "\"3\"", "null", "3.5", "1e3", "03"}),
    ReplaceToken(R"("[^"]*")", {"\"SuperCat\"", "\"\"", "\"Gun\"", "\"IceRareCat\"", "\"7\"", "7", "null", "yes"}),
    ReplaceToken(R"([{}\[\],:])", {"", "{", "}", "[", "]", ",", ":", "\"", "null,"}),
    ReplaceToken(R"(\{[^{}]*\},?)", {"", "{},", "null,"}),
    [](std::string& text, std::mt19937& draw) {
      // The last pattern is the record's closing brace. If that is replaced by the second text,
      // the record stays closed around a new member x holding the run; with the first text, the
      // run follows the record's content directly.
      const std::vector<std::string> values = {R"(-?\d+)", R"("[^"]*")", R"(\}$)"};
      ReplaceToken(Pick(values, draw), {BracketRun(draw), R"(,"x":)" + BracketRun(draw) + "}"})(text, draw);
    },
    [](std::string& text, std::mt19937& draw) { text[draw() % text.size()] = static_cast<char>(draw() % 256); },
    [](std::string& text, std::mt19937&) { text.insert(0, "\xEF\xBB\xBF"); },
    [](std::string& text, std::mt19937& draw) {
      const std::regex member(R"("\w+":)");
      const std::vector matches(std::sregex_iterator(text.begin(), text.end(), member), std::sregex_iterator());
      const std::smatch& match = Pick(matches, draw);
      const std::vector<std::string> values = {"null", "[]", "{}", "0", "\"x\"", "true"};
      const std::string repeat = match.str() + Pick(values, draw);
      // Of a member given twice the first is kept, so the place matters: put before the original,
      // the new value is the one that counts, and put at the record's end it comes later. The
      // second insertion goes just before the closing brace.
      if (draw() % 2 == 0) {
        text.insert(match.position(), repeat + ",");
      } else {
        text.insert(text.size() - 1, "," + repeat);
      }
    },
};

TEST(SavedProgress, AnyDamageLeavesAPlayableSaveThatTheNextLoadTakesAsItIs) {
  // The fixed seed repeats the same draws on each run, so a failing save can be produced again.
  // Eight kinds, five records and ten rounds make 400 saves.
  std::mt19937 draw(7);
  constexpr int Rounds = 10;
  for (const std::string key : {"Cats", "Equipments", "Deck", "Shop", "Stage"}) {
    for (size_t kind = 0; kind < std::size(TextDamages); ++kind) {
      for (int round = 0; round < Rounds; ++round) {
        Store::Values save = SoundSave();
        std::string& text = TextOf(save, key);
        TextDamages[kind](text, draw);
        // The start of the damaged text goes into the failure message, as the draws alone would
        // not show what was loaded.
        SCOPED_TRACE(key + " " + std::to_string(kind) + ": " + text.substr(0, 1000));

        Store::Values loaded;
        {
          // This rig has to close before the next one opens, so only its store's contents are
          // carried out of the block.
          Rig rig({.Saved = save});
          rig.ExpectError("is damaged");
          PlayerManager::Load();
          ExpectPlayable();
          PlayerManager::ForceSave();
          loaded = rig.Store.All();
          for (const std::string& line : rig.Logged()) EXPECT_LT(line.size(), 200u) << line.substr(0, 200);
        }
        // The second load starts from what the first one wrote, set-aside copies included. It must
        // log no repair and leave the store equal, so repairing once is enough and the copies are
        // not taken for new damage.
        Rig rig({.Saved = loaded});
        PlayerManager::Load();
        PlayerManager::ForceSave();
        EXPECT_EQ(rig.CountLogged("saved record"), 0);
        EXPECT_EQ(rig.Store.All(), loaded);
        // Stops at the first save that fails, since hundreds of further reports would hide it.
        if (HasFailure()) return;
      }
    }
  }
}

TEST(SavedProgress, WhatWasRepairedIsToldInOneShortLine) {
  {
    // Each of the 20000 rounds adds a row for no cat and a second row for FireNormalCat. Both
    // kinds must be summed up in one line with their count, not told row by row. The added rows
    // follow the sound ones, so the first FireNormalCat row, at level 3, is the one kept.
    std::string manyRows;
    for (int row = 0; row < 20000; ++row) manyRows += R"(,{"Cat":"SuperCat"},{"Cat":"FireNormalCat"})";
    Rig rig({.Saved = Edited("Cats", "]}", manyRows + "]}")});
    rig.ExpectError("Cats is damaged");
    PlayerManager::Load();

    EXPECT_EQ(PlayerManager::Cat.GetRow(ECat::FireNormalCat)->Status.Level, 3);
    EXPECT_EQ(PlayerManager::Cat.Rows.size(), AllOf<ECat>().size());
    EXPECT_EQ(rig.CountLogged("Repaired the saved record Cats: rows given twice: 20000"), 1);
    EXPECT_EQ(rig.CountLogged("Cats is damaged; 20000 of its parts are set aside"), 1);
    for (const std::string& line : rig.Logged()) EXPECT_LT(line.size(), 200u) << line.substr(0, 200);
  }

  // However long the names, and however deep the part, that a damaged text holds.
  const std::string status = R"({"Known":true,"Level":2,"Stack":5})";
  // Damage whose own text is huge: a name of 50000 characters, a status 1000 lists or objects
  // deep, and quotes that break the string open. A log line that quoted the damaged part whole
  // would pass the limit of 200.
  const Store::Values saves[] = {
      Edited("Equipments", "Ribbon", Repeated(10000, "Sword")),
      Edited("Equipments", status, Nested(1000, "[", "]")),
      Edited("Equipments", status, Nested(1000, R"({"Known":)", "}")),
      Edited("Equipments", "Ribbon", Repeated(10000, "\"Sword\":")),
  };
  for (const Store::Values& save : saves) {
    Rig damaged({.Saved = save});
    damaged.ExpectError("Equipments is damaged");
    PlayerManager::Load();
    EXPECT_EQ(damaged.CountLogged("Equipments is damaged"), 1);
    for (const std::string& line : damaged.Logged()) EXPECT_LT(line.size(), 200u) << line.substr(0, 200);
  }

  // As the terminal shows them, with their prefixes.
  Store::Values counts = Edited("Deck", "LightLegendCat", std::string(300, 'L'));
  for (const char* key : {"STAR", "RUBY", "RKEY", "ROYALOPEN"}) counts[key] = "-1";
  Rig rig({.Saved = counts});
  const std::vector<std::string> lines = LinesOfLoad();
  EXPECT_EQ(lines.size(), 3u);
  ExpectShort(lines);
}

TEST(SavedProgress, AMalformedDailyStockIsDropped) {
  // Each edit breaks one rule of the stock. "Old" takes over the sound value under a name that the
  // stock does not have, so the text stays readable while Free or Item is null. The entries'
  // indexes run from 0 to 4, so changing the last to 5 leaves a gap and to 3 a repeat.
  const std::pair<const char*, const char*> cases[] = {
      {R"("Free":)", R"("Free":null,"Old":)"}, {R"("Item":)", R"("Item":null,"Old":)"},
      {R"("Item":[)", R"("Item":[{},)"},       {R"("Index":4)", R"("Index":5)"},
      {R"("Index":4)", R"("Index":3)"},        {R"("Ruby")", R"("Gold")"},
      {R"("WindRareCat")", R"("Gun")"},        {R"("Equipment")", "null"},
      {R"("Amount":3)", R"("Amount":-3)"},     {R"("Amount":8)", R"("Amount":2000000000)"},
      {"2024-05-01 00", "yesterday"},          {R"("IsSoldOut":true)", R"("IsSoldOut":1)"},
  };
  for (const auto& [sound, damaged] : cases) {
    Rig rig({.Saved = Edited("Shop", sound, damaged)});
    PlayerManager::Load();
    // The stock is dropped whole, even for one bad entry, while the rest of the shop's record
    // stays: the package already sold out must not come on sale again.
    EXPECT_FALSE(PlayerManager::Shop.DailyShopSaveData) << damaged;
    EXPECT_THAT(PlayerManager::Shop.LimitedSoldOut, ElementsAre(EShopItem::GoldPackage));
  }
}

// One parameter of the tests below. With a Part, Replacement has to be text that goes in its
// place; with an empty Part it becomes the whole value and may be of another type, such as 7 or
// 2.5.
struct Damage {
  std::string Name, Key;
  // What is replaced in the sound save's value; empty for all of it.
  std::string Part;
  Store::Value Replacement;
};

// Found by the test framework when it prints a parameter. The name of each test is made from this
// output too, so it has to be the bare name.
void PrintTo(const Damage& damage, std::ostream* out) { *out << damage.Name; }

// The names become parts of test names, so they must differ from each other and hold only letters,
// digits and underscores.
const Damage Damages[] = {
    {"UnreadableCats", "Cats", "]}", "]"},
    {"UnreadableItems", "Equipments", "true", "yes"},
    {"UnreadableDeck", "Deck", "Gun", "Cannon"},
    {"UnreadableShop", "Shop", "2024-05-01 00", "yesterday"},
    {"UnreadableStage", "Stage", ":22,", ":9999999999,"},
    {"NullRecord", "Deck", "", "null"},
    {"NumberForARecord", "Equipments", "", 7},
    {"NullList", "Cats", "", R"({"Rows":null})"},
    {"NullRow", "Equipments", "[", "[null,"},
    {"MissingRows", "Equipments", "", R"({"Rows":[]})"},
    {"NoSuchCat", "Cats", "DarkEpicCat", "24"},
    {"CatOfAnotherBuild", "Cats", "DarkEpicCat", "SuperCat"},
    {"NoSuchSkill", "Cats", R"(DarkEpicCat","SelectedSkill":"Freeze)", R"(DarkEpicCat","SelectedSkill":"6)"},
    {"NoSuchItem", "Deck", "Gun", "10"},
    {"NoSuchPackage", "Shop", "GoldPackage", "15"},
    {"NoSuchElement", "Stage", "Dark", "7"},
    {"ShortDeck", "Deck", R"(,"IceNormalCat","LightLegendCat")", ""},
    {"ElementTwice", "Deck", "FireRareCat", "DarkRareCat"},
    {"TooFewSlots", "Deck", R"(Count":3)", R"(Count":0)"},
    {"TooManySlots", "Deck", R"(Count":3)", R"(Count":9)"},
    {"TooManyItems", "Deck", R"("Gun")", R"("Gun","Flame","Arrow")"},
    {"LevelBelowOne", "Equipments", "", R"({"Rows":[{"Equipment":"Gun","Status":{"Known":true,"Level":0}}]})"},
    {"HugeLevel", "Cats", "", R"({"Rows":[{"Cat":"FireRareCat","Status":{"Known":true,"Level":2147483647}}]})"},
    {"StageBelowOne", "Stage", "", R"({"CurrentStageNumber":-4,"HighestStageNumber":0})"},
    {"HugeStage", "Stage", "", R"({"CurrentStageNumber":2147483647,"HighestStageNumber":2147483647})"},
    {"TooManyEnemies", "Stage", "22:40", "22:41"},
    {"MalformedStock", "Shop", "WindRareCat", "Gun"},
    {"NegativeRoyalCount", "ROYALOPEN", "", -1},
    {"NegativeStars", "STAR", "", -500},
    {"NegativeRubies", "RUBY", "", -35},
    {"NegativeKeys", "RKEY", "", -2},
    {"FloatForARecord", "Stage", "", 2.5},
};

class DamagedSave : public testing::TestWithParam<Damage> {};

TEST_P(DamagedSave, ReachesEveryLobbyPageAndABattleWithTheRestKept) {
  const auto& [name, key, part, replacement] = GetParam();
  // The replacement is read as text only when a part is given. For a whole value it may be a
  // number, and std::get would throw.
  Store::Values save = part.empty() ? SoundSave() : Edited(key, part, std::get<std::string>(replacement));
  if (part.empty()) save[key] = replacement;

  GameRig game({.Saved = save});
  game.ExpectError(key + " is damaged");
  game.Boot();
  // MainTab comes last because the battle is started from there below.
  for (const char* tab : {"ShopTab", "DeckTab", "EquipmentTab", "MainTab"}) {
    game.TapWhenReady(tab);
    game.Wait(0.5);
  }
  // What was damaged may change, so it leaves the expectation; the other values must be in the
  // store as they were. The superset check allows for further entries, such as the copy set aside.
  save.erase(key);
  // The deck holds only what the player has.
  if (key == "Cats" || key == "Equipments") save.erase("Deck");
  EXPECT_THAT(game.Store.All(), testing::IsSupersetOf(save));
  for (const char* counter : {"StarCounter", "RubyCounter"}) EXPECT_GE(std::stoi(game.TextOf(counter)), 0) << counter;
  EXPECT_GE(PlayerManager::RoyalKey, 0);
  // Loading drops a malformed stock, so by now the game must have made a new one; value() throws
  // if there is none.
  EXPECT_TRUE(PlayerManager::Shop.DailyShopSaveData.value().IsWellFormed());

  game.TapWhenReady("Play");
  // Reaching the player's turn shows that the repaired cats, deck and stage are enough to set up a
  // battle.
  game.StepUntil(BlackBoard::AllowPuzzleLinkInput, "the player's turn");
}

// The empty first argument leaves the tests without a prefix, and the last one names them through
// PrintTo.
INSTANTIATE_TEST_SUITE_P(, DamagedSave, testing::ValuesIn(Damages), testing::PrintToStringParamName());

TEST(SavedProgress, WhatWasMendedIsStoredAndNothingElse) {
  // No element has the name "7", so the cycle is emptied. Cats with null for its rows starts
  // afresh, which takes cats from the deck, and that is why Deck is written below although its own
  // text was sound.
  Store::Values save = Edited("Stage", R"("Dark")", R"("7")");
  save["ROYALOPEN"] = -1;
  save["STAR"] = -500;
  save["Cats"] = R"({"Rows":null})";
  Rig rig({.Saved = save});
  PlayerManager::Load();
  // No Save is called: loading itself hands over the repairs, and the step commits them.
  rig.Step();

  EXPECT_THAT(PlayerManager::Stage.ListStageSetupData, IsEmpty());
  EXPECT_TRUE(PlayerManager::Cat.IsKnown(ECat::FireNormalCat));
  EXPECT_EQ(PlayerManager::RoyalOpenCount, 0);
  EXPECT_EQ(PlayerManager::Star, 0);
  // One commit with just the changed keys: Equipments, Shop and the sound counts are not written
  // again. No ".damaged" key is among them, as these values could be read. The keys come in byte
  // order, capitals first, so STAR stands before Stage.
  EXPECT_THAT(rig.Store.Commits,
              ElementsAre(ElementsAre(Key("Cats"), Key("Deck"), Key("ROYALOPEN"), Key("STAR"), Key("Stage"))));
}

// As a spreadsheet, a hand-written update or another program leaves them: the currencies, and the debts of rewards
// owed across a restart.
TEST(SavedProgress, ACountStoredAsTextIsReadAsItsNumberAndAnythingElseIsKeptAside) {
  const std::string bossChests = "OWEDBOSSCHESTS";
  // Stored is what the save holds and Read is what must replace it in the store. Text such as
  // "+35" is taken as 35, and 99999999999 is held to 2147483647, both with a warning. "620.0" and
  // "1e3" are refused although their values are whole: the count becomes 0 and the text is kept
  // aside. Of the boss chests, the names that the game has are kept in order, so "Gold Purple
  // Royal" gives "Gold Royal".
  const struct {
    std::string Key;
    Store::Value Stored, Read;
    // What the line about it says; an error keeps the value aside.
    std::string Told;
    bool KeptAside = false;
  } cases[] = {
      {"STAR", "620", 620, "STAR written as text"},
      {"RUBY", "+35", 35, "RUBY written as text"},
      {"RKEY", "-2", 0, "RKEY below 0"},
      {"ROYALOPEN", "0", 0, "ROYALOPEN written as text"},
      {"STAR", "99999999999", 2147483647, "STAR written as text"},
      {"RUBY", Store::Bytes{"35"}, 35, "RUBY written as bytes"},
      {"STAR", "620 stars", 0, "STAR is not a number", true},
      {"RUBY", "6.2e2", 0, "RUBY is not a whole number", true},
      {"STAR", "1e3", 0, "STAR is not a whole number", true},
      {"STAR", "620.0", 0, "STAR is not a whole number", true},
      {"STAR", std::string(400, '9'), 0, "STAR is too large a number", true},
      {"RKEY", "", 0, "RKEY is not a number", true},
      {"ROYALOPEN", "\xFF", 0, "ROYALOPEN is not a number", true},
      {"STAR", Repeated(10000, "9") + "x", 0, "STAR is not a number", true},
      {"RKEY", Store::Bytes{std::string("\0\x01", 2)}, 0, "RKEY is not a number", true},
      {"OWEDCHESTS", "2", 2, "OWEDCHESTS written as text"},
      {"OWEDFREECHESTS", Store::Bytes{"1"}, 1, "OWEDFREECHESTS written as bytes"},
      {"OWEDBUFF", "20", 20, "OWEDBUFF written as text"},
      {"OWEDROYALKEYS", "4", 4, "OWEDROYALKEYS written as text"},
      {"OWEDBUFF", "2.5", 0, "OWEDBUFF is not a whole number", true},
      {"OWEDCHESTS", "two", 0, "OWEDCHESTS is not a number", true},
      {bossChests, Store::Bytes{"Gold Royal"}, "Gold Royal", "OWEDBOSSCHESTS written as bytes"},
      {bossChests, int64_t{2}, "", "OWEDBOSSCHESTS is a number", true},
      {bossChests, 2.5, "", "OWEDBOSSCHESTS is a number", true},
      {bossChests, "Gold Purple Royal", "Gold Royal", "OWEDBOSSCHESTS names chests that the game lacks", true},
  };
  for (const auto& [key, stored, read, told, keptAside] : cases) {
    SCOPED_TRACE(key + " " + testing::PrintToString(stored).substr(0, 60));
    Store::Values save = SoundSave();
    save[key] = stored;
    Rig rig({.Saved = save});
    const std::vector<std::string> lines = LinesOfLoad();
    rig.Step();
    save[key] = read;
    if (keptAside) save[key + ".damaged"] = stored;
    // Compares the whole store, so the value's type counts, and a copy set aside without need
    // would fail.
    EXPECT_EQ(rig.Store.All(), save);
    // Ends the test here if there is no line, since the checks below read the first one.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_THAT(lines[0], testing::StartsWith(keptAside ? "error: " : "warning: "));
    EXPECT_THAT(lines[0], testing::HasSubstr(told));
    ExpectShort(lines);
  }
  // Debts below none are their readers' to pass over.
  Rig rig({.Saved = {{"OWEDCHESTS", int64_t{-3}}, {"OWEDBOSSCHESTS", "Gold"}}});
  // A debt of -3 is neither told nor rewritten, unlike a currency below 0, which is raised to 0
  // and logged.
  EXPECT_THAT(LinesOfLoad(), IsEmpty());
  rig.Step();
  EXPECT_THAT(rig.Store.Commits, IsEmpty());
}

TEST(SavedProgress, StarsStoredAsTextAreShownAndKept) {
  Store::Values save = SoundSave();
  save["STAR"] = "620";
  GameRig game({.Saved = save});
  game.Boot();
  EXPECT_EQ(game.TextOf("StarCounter"), "620");
  PlayerManager::UpdateStar(100);
  game.Step();
  // The sum 620 + 100 has to be stored as a number; the text "720" would not be equal.
  EXPECT_EQ(game.Store.All().at("STAR"), Store::Value(int64_t{720}));
}

TEST(SavedProgress, APriceAndItsGoodsAreStoredTogether) {
  Rig rig({.Saved = SoundSave()});
  PlayerManager::Load();
  // Matches the sound stock, whose entry 0 is three of WindRareCat.
  PlayerManager::UpdateStar(-300);
  PlayerManager::Cat.AddCatCount(ECat::WindRareCat, 3);
  PlayerManager::Shop.UpdateDailyShopItemAsSoldOut(0);
  PlayerManager::Save();
  // Save only hands the changes over; they are committed together at the next step.
  EXPECT_THAT(rig.Store.Commits, IsEmpty());
  rig.Step();
  // Nothing has changed since, so this second Save must add no commit.
  PlayerManager::Save();
  rig.Step();
  // Stars, cats and the sold-out mark share one commit. In separate ones, a stop between them
  // could keep the price without the goods, or leave the entry on sale after it was bought.
  EXPECT_THAT(rig.Store.Commits, ElementsAre(ElementsAre(Key("Cats"), Key("STAR"), Key("Shop"))));
}

}  // namespace
}  // namespace glimmora
