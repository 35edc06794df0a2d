/*
 * Damages the real game tables one edit at a time and checks that loading refuses each wrong edit
 * with a message naming the place and the reason. Two lists, of wrong edits and of edits at the
 * limits, feed two tests that go the same way: clear the rig's replacements, put in the edited
 * text of one file, then run GameTables::Load. Load takes no argument and finds the edited text
 * through the rig, so the rig must outlive the call.
 */
#include <gmock/gmock.h>

#include <regex>

#include "game/data/GameTables.h"
#include "support/Rig.h"

namespace glimmora {
namespace {

// One edit to a real file, most often a wrong one. Patterns leave the tuned numbers open, so that tuning does not
// break them.
struct Damage {
  std::string File;
  // An ECMAScript regular expression, searched for anywhere in the text. A dot does not match a
  // line end, so a pattern that ends in .* takes the rest of one line and no more.
  std::string Pattern;
  // Captured groups come back as $1. In "$1 2" the space ends the group number, which would
  // otherwise be read as $12, and JSON allows the extra space.
  std::string Replacement;
  // A pattern for the message, of a wrong edit.
  std::string Complaint;
  // Needed where the complaint is about a whole set of rows. With UnlockStage raised to 2 in one
  // row alone, another row could still be unlocked from stage 1 and the table would load.
  bool Everywhere = false;
};

// Complaints are regular expressions too, matched anywhere in the message, so brackets are escaped
// and a row's index is part of what is checked. Several edits stop one step past a limit:
// MaximumDrawCount 13 where 12 is the highest, CoolTimeSeconds 3600 where 3599 is, MaxLevel 49
// where the bands have to reach 50.
const Damage Damages[] = {
    {"tables/cats.json", "UnlockStage", "UnlokStage", R"(cats.json: DB\[0\].*UnlokStage)"},
    {"tables/cats.json", "cats/fire_rare", "cats/nobody", R"(cats.json: DB\[1\].PortraitSprite: .*cats/nobody)"},
    {"tables/cats.json", R"("PortraitSprite": "cats/fire_epic",)", "",
     R"(DB\[2\].PortraitSprite: must name a picture)"},
    {"tables/cats.json", "FireRareCat", "FireNormalCat", R"(cats.json: DB\[1\]: repeats an earlier row)"},
    {"tables/cats.json", R"("Tier": "Rare")", R"("Tier": "Epic")", R"(DB\[1\].Cat: is not of this Type and Tier)"},
    {"tables/cats.json", R"("SP")", R"("LinkAttack")", R"(cats.json: DB\[0\].Abilities: no row for SP)"},
    {"tables/cats.json", R"((LegendCat", "UnlockStage": )\d+)", "$1 2",
     R"(balance.json: ChestValues\[.\]: no LegendCat is unlocked from stage 1)", true},
    {"text/korean.json", "CAT_NAME_FIRE_NORMAL", "UNUSED",
     R"(cats.json: DB\[0\].NameTextKey: text/korean.json has no)"},
    {"text/english.json", "EQUIPMENT_BOOK_GUN", "UNUSED", R"(equipment.json: DB\[2\].*EQUIPMENT_BOOK_GUN)"},
    {"tables/tiers.json", R"(\{"Tier": "Rare".*)", "", "tiers.json: DB: no row for Rare"},
    {"tables/types.json", R"(\{"TargetType": "None".*)", "", R"(types.json: DB\[0\].Weights: no row for None)"},
    {"tables/skills.json", R"(\{"Tier": "Epic".*)", "", R"(skills.json: DB\[0\].TierValues: no row for Epic)"},
    {"tables/skills.json", R"(("Cloud"[^\]]*?"Counter": )\d+)", "$1 1",
     R"(DB\[1\].TierValues\[0\].Counter: .* least 2)"},
    {"tables/equipment.json", R"((UnlockStage": )\d+)", "$1 2", "equipment.json: DB: no Equipment is unlocked", true},
    {"tables/equipment.json", R"((StartValue": )[\d.]+)", "$1 0.2", R"(DB\[0\].StartValue: must be at least 1)"},
    {"tables/equipment.json", R"("MaxLevel": 50)", R"("MaxLevel": 49)", "BackSprites: no band for level 50"},
    {"tables/stages.json", R"((EnemyStartHP": )\d+)", "$1 0", "stages.json: EnemyStartHP: must be positive"},
    {"tables/enemies.json", R"(\{"Type": "None", "Value".*)", "", "enemies.json: Boss: no row for None"},
    {"tables/enemies.json", R"("Elite")", R"("BossSub")", R"(enemies.json: DB\[0\].Sprites: no row for Elite)"},
    {"tables/enemies.json", R"((HPWeight": )[\d.]+)", "$1 0", R"(Boss\[0\].Value.HPWeight: must be positive)"},
    {"tables/enemies.json", R"(\[\[0,)", "[[1,", R"(Boss\[0\].Value.MoveOrder\[0\]: must be)"},
    {"tables/enemies.json", R"(\[\[)", "[[0, -3], [", R"(Boss\[0\].Value.MoveOrder\[0\]: must be)"},
    {"tables/enemies.json", R"(\[\[.*\]\])", "[[0, 0]]", R"(Boss\[0\].Value.MoveOrder: never advances)"},
    {"tables/enemies.json", R"((IgnoreAttackCount": \[))", "$1 6, ", R"(IgnoreAttackCount\[0\]: must be from 0 to 5)"},
    {"tables/enemies.json", R"((SustainTurn": )\d+)", "$1 1", "SustainTurn: must be 0 or at least 2"},
    {"tables/puzzles.json", R"("Paw")", R"("Linker")", "puzzles.json: PuzzleSkins: no row for Paw"},
    {"tables/puzzles.json", "DarkEpicCat", "DarkRareCat", "PuzzleSkins: no row for DarkEpicCat"},
    {"tables/puzzles.json", "SideAndCross", "Cross", "PuzzleSkins: no row for Fire SideAndCross"},
    {"tables/balance.json", R"((OnFailed": )\[.*\])", "$1[]", "RandomizedRewardRatesOnFailed: must not be empty"},
    {"tables/balance.json", R"((RoyalChest": \[))", "$1 0, ", R"(KeyCountToOpenRoyalChest\[0\]: must be positive)"},
    {"tables/balance.json", R"(("Minimum": )\d+)", "$1 2", R"(LinkedLengthSpecial\[1\].Minimum: must be below)"},
    {"tables/balance.json", R"((EachStepCount": )\d+)", "$1 0", "EachStepCount: must be at least 1"},
    {"tables/balance.json", R"((MinimumDrawCount": )\d+)", "$1 0", R"(\[0\].MinimumDrawCount: must be at least 1)"},
    {"tables/balance.json", R"((MaximumDrawCount": )\d+)", "$1 13", R"(\[0\].MaximumDrawCount: must be from . to 12)"},
    {"tables/balance.json", R"((RubyCount": )\[.*\])", "$1[]", R"(\[0\].RestCount.RubyCount: must not be empty)"},
    {"tables/balance.json", R"((RubyRate": )[\d.]+)", "$1 1", R"(\[0\].RestRate: the rates total more than 1)"},
    {"tables/balance.json", R"(("Gold", "HitRate": )[\d.]+)", "$1 0",
     "ClearBossRewardData: the hit rates must total 1"},
    {"tables/balance.json", R"((RandomValues": )\[.*\])", "$1[1]", "ClearCurrencyRewardData: three different", true},
    {"tables/balance.json", R"((ClearCatRewardData": \[)[^\]]*)",
     R"($1{"Item": "LegendCat", "HitRate": 1, "MinCount": 1, "MaxCount": 1})", "ClearCatRewardData: three different"},
    {"tables/chests.json", R"(\{"Chest": "Gold".*)", "", "chests.json: DB: no row for Gold"},
    {"tables/prices.json", R"("Index": 3)", R"("Index": 4)", "prices.json: EquipmentSlot.Prices: no row for index 3"},
    {"tables/prices.json", R"("Diamond")", R"("Royal")", "ChestShopItem.Prices: no row for Diamond"},
    {"tables/prices.json", R"("Ruby")", R"("Star")", R"(EquipmentSlot.Prices\[0\].Price.Currency: must be Ruby)"},
    {"tables/shop.json", R"((CoolTimeSeconds": )\d+)", "$1 3600", "CoolTimeSeconds: must be from 1 to 3599"},
    {"tables/shop.json", R"(("Rates": )\[.*\])", "$1[]", "StarShopItemDisplayRate.Rates: must not be empty"},
    {"tables/shop.json", R"("RareCat")", R"("GoldChest")", R"(\[1\].ShopItem: must be a tier of cat or Equipment)"},
    {"tables/shop.json", R"((ChestItem": ).GoldPackage.)", R"($1"Star")", R"(PackagesDB\[0\]: no product)"},
};

// Edits that take a value to an end of what its table allows. Each loads as it is.
const Damage Ends[] = {
    {"tables/balance.json", R"((MinimumDrawCount": )\d+)", "$1 1"},
    {"tables/balance.json", R"((MaximumDrawCount": )\d+)", "$1 12"},
    {"tables/balance.json", R"((PawPuzzleSpawnPercentage": )[\d.]+)", "$1 0"},
    {"tables/balance.json", R"((PawPuzzleSpawnPercentage": )[\d.]+)", "$1 99"},
    {"tables/balance.json", R"((EachStepCount": )\d+)", "$1 1"},
    {"tables/balance.json", R"((MaxBuffPercent": )\d+)", "$1 10"},
    {"tables/enemies.json", R"((SustainTurn": )\d+)", "$1 0"},
    {"tables/enemies.json", R"((SustainTurn": )\d+)", "$1 2"},
    {"tables/shop.json", R"((CoolTimeSeconds": )\d+)", "$1 1"},
    {"tables/shop.json", R"((CoolTimeSeconds": )\d+)", "$1 3599"},
};

// The table's text with the edit made.
std::string Edited(Rig& rig, const Damage& edit) {
  const auto extent = edit.Everywhere ? std::regex_constants::format_default : std::regex_constants::format_first_only;
  const std::string text = rig.Assets.Read(edit.File);
  const std::string edited = std::regex_replace(text, std::regex(edit.Pattern), edit.Replacement, extent);
  // Catches a pattern that no longer fits its table, with which an edit at a limit would load and
  // prove nothing. The check does not stop the test: the unchanged text is still returned and
  // loaded.
  EXPECT_NE(edited, text) << "The edit found nothing to change";
  return edited;
}

TEST(TableChecks, ABrokenTableIsRefusedWithItsFileRowAndReason) {
  Rig rig;
  for (const Damage& damage : Damages) {
    SCOPED_TRACE(damage.File + " " + damage.Pattern);
    // Without this the edits of earlier rows would pile up, and a complaint could come from
    // another row's file.
    rig.Assets.Replaced.clear();
    // The right side of an assignment is evaluated first, so Edited reads the file before its
    // entry exists in Replaced. Taking a reference to the entry beforehand would put an empty text
    // there during the read.
    rig.Assets.Replaced[damage.File] = Edited(rig, damage);
    // The type counts as well as the text: another kind of exception, or none, fails the row.
    EXPECT_THAT([] { GameTables::Load(); },
                testing::ThrowsMessage<AssetError>(testing::ContainsRegex(damage.Complaint)));
  }
}

TEST(TableChecks, EachEndOfWhatATableAllowsIsTaken) {
  Rig rig;
  // These are the near side of limits that Damages crosses: SustainTurn loads with 0 and with 2
  // but not with 1, and EachStepCount with 1 but not with 0.
  for (const Damage& end : Ends) {
    // The replacement is named too, because some ends share file and pattern, as the 0 and 99 of
    // PawPuzzleSpawnPercentage do.
    SCOPED_TRACE(end.File + " " + end.Pattern + " " + end.Replacement);
    rig.Assets.Replaced.clear();
    rig.Assets.Replaced[end.File] = Edited(rig, end);
    EXPECT_NO_THROW(GameTables::Load());
  }
}

}  // namespace

}  // namespace glimmora
