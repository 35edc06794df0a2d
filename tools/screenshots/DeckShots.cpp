/*
 * Pictures the deck tab: the cat list, the equipment list, their info, level-up and exchange
 * popups, and one expanded card per list on four screen shapes. Each scenario makes its own
 * GameRig from the studio's options and calls OpenDeck, which writes the player's progress
 * straight into PlayerManager and then opens the tab. The helpers take slot paths as strings and
 * add child names to them, so they work for cats and equipment alike. The steps of a script depend
 * on the state that the steps before them left behind.
 */
#include "Studio.h"
#include "game/data/DataManager.h"
#include "game/debug/TestManager.h"
#include "game/progress/PlayerManager.h"
#include "support/GameRig.h"

namespace glimmora {
namespace {

// A player some way into the game, with a slot in every state.
void OpenDeck(GameRig& game) {
  game.Boot();
  // The progress is written after Boot and before DeckTab is tapped, so the tab opens on it.
  PlayerManager::Stage.HighestStageNumber = 14;
  PlayerManager::UpdateStar(20000);
  TestManager::OnAddStar();
  // Read from the price table, so that FireRareCat still stands at the last level when the table
  // grows.
  const int lastLevel = DataManager::Price().GetCatLevelUp(ETier::Rare).HighestLevel();
  // The second value is the level. Cats that are not listed keep what Boot gave them, as
  // FireLegendCat does for the picture of an unknown cat.
  const std::pair<ECat, InventoryItemStatus> cats[] = {
      {ECat::FireNormalCat, {true, 7, 3}},  {ECat::FireRareCat, {true, lastLevel, 12}},
      {ECat::FireEpicCat, {true, 1, 0}},    {ECat::ToxicNormalCat, {true, 5, 1}},
      {ECat::ToxicRareCat, {true, 24, 31}}, {ECat::IceEpicCat, {true, 2, 1}},
      {ECat::DarkNormalCat, {true, 3, 2}}};
  for (const auto& [cat, status] : cats) PlayerManager::Cat.GetRow(cat)->Status = status;
  for (ECat cat : DeckPlayData::StartingCats) PlayerManager::Deck.AddChecked(cat);

  const std::pair<EEquipment, InventoryItemStatus> items[] = {{EEquipment::Gun, {true, 12, 2}},
                                                              {EEquipment::Battery, {true, 6, 1}},
                                                              {EEquipment::Dice, {true, 21, 4}},
                                                              {EEquipment::Arrow, {true, 1, 1}},
                                                              {EEquipment::Flame, {true, 4, 9}}};
  for (const auto& [item, status] : items) PlayerManager::Equipment.GetRow(item)->Status = status;
  // Only these two are equipped. Flame stays owned but out of use, and the equipment script later
  // presses Use for it.
  for (EEquipment item : {EEquipment::Gun, EEquipment::Battery}) {
    PlayerManager::Deck.AddChecked(item);
    PlayerManager::Deck.Equip(item);
  }
  game.TapWhenReady("DeckTab");
  game.Wait(1);
}

void Expand(GameRig& game, const std::string& slot) {
  // Scrolls only when the card cannot be tapped where it is, so a list that already shows it keeps
  // its position.
  if (!game.CanTap(game.Find(slot + "/Card"))) game.ScrollTo(slot + "/Card");
  game.Tap(slot + "/Card");
  game.Wait(0.6);
}

// Leaves the popup open.
void ShootPopup(Studio& studio, GameRig& game, const std::string& button, const std::string& name) {
  game.TapWhenReady(button);
  game.Wait(1);
  studio.SaveEveryWay(game, "deck_" + name);
}

// One press of back closes one popup. After CATINFO/LevelUp, CATINFO is still open and must be
// closed by itself.
void ShootAndClose(Studio& studio, GameRig& game, const std::string& button, const std::string& name) {
  ShootPopup(studio, game, button, name);
  game.PressBack();
  game.Wait(0.4);
}

const Scenario cats("deck_cats", [](Studio& studio) {
  GameRig game(studio.Options());
  OpenDeck(game);
  studio.SaveInBothLanguages("deck_cats");
  Expand(game, "FireRareCat");
  ShootAndClose(studio, game, "FireRareCat/Info", "cat_info_last_level");
  Expand(game, "FireLegendCat");
  ShootAndClose(studio, game, "FireLegendCat/Info", "cat_info_unknown");
  Expand(game, "FireNormalCat");
  ShootAndClose(studio, game, "FireNormalCat/Info", "cat_info_in_use");
  Expand(game, "ToxicRareCat");
  studio.SaveInBothLanguages("deck_cat_expanded");
  ShootPopup(studio, game, "ToxicRareCat/LevelUp", "cat_info");
  ShootAndClose(studio, game, "CATINFO/LevelUp", "cat_level_up");
  game.TapWhenReady("CATINFO/Close");
  // An empty name waits until no popup is open, so that the next card can be tapped.
  game.AwaitPopup("");
  Expand(game, "DarkNormalCat");
  ShootPopup(studio, game, "DarkNormalCat/Use", "cat_exchange");
});

const Scenario equipment("deck_equipment", [](Studio& studio) {
  GameRig game(studio.Options());
  OpenDeck(game);
  game.Tap("EquipmentTab");
  game.Wait(0.3);
  studio.SaveInBothLanguages("deck_equipment");
  Expand(game, "Items/Paint");
  ShootAndClose(studio, game, "Paint/Info", "equipment_info_unknown");
  Expand(game, "Items/Flame");
  ShootPopup(studio, game, "Flame/LevelUp", "equipment_info");
  // This leaves EQUIPINFO open, and the next line needs its Use button.
  ShootAndClose(studio, game, "EQUIPINFO/LevelUp", "equipment_level_up");
  ShootPopup(studio, game, "EQUIPINFO/Use", "equipment_exchange");
});

Scenario LastRowsOn(const std::string& screen, Vec2 size, float notch = 0) {
  // The script runs long after this function has returned, so it captures its arguments by copy.
  // For "notch" it writes deck_notch_cats.png and deck_notch_equipment.png.
  return {"deck_" + screen, [=](Studio& studio) {
            GameRig game(studio.Options(size));
            game.Device.TopInset = notch;
            OpenDeck(game);
            Expand(game, "DarkLegendCat");
            studio.Save("deck_" + screen + "_cats");
            game.Tap("EquipmentTab");
            Expand(game, "Items/Paint");
            studio.Save("deck_" + screen + "_equipment");
          }};
}

const Scenario screens[] = {LastRowsOn("full", {1440, 2880}), LastRowsOn("notch", {1080, 2400}, 110),
                            LastRowsOn("wide", {1080, 1920}), LastRowsOn("tablet", {1536, 2048})};

}  // namespace
}  // namespace glimmora
