/*
 * Drives the lobby's deck page by taps on a booted game and checks what the page shows, what the
 * deck in PlayerManager holds and what has been saved. A test sets the player's rows first, then
 * opens a tab, expands a slot and taps one of its buttons, waiting for a popup before it goes on.
 * Needs and prices are mostly read from the loaded tables, so tuning changes both sides of a
 * comparison alike. DeckOnScreen runs the same fixture at several screen heights.
 */
#include <gmock/gmock.h>

#include "engine/render/Screen.h"
#include "engine/ui/Pointer.h"
#include "framework/core/Format.h"
#include "framework/localization/ZELKLocalizer.h"
#include "game/common/GlimmoraExtensions.h"
#include "game/data/DataManager.h"
#include "game/debug/TestManager.h"
#include "game/progress/PlayerManager.h"
#include "lobby/deck/DeckSlotController.h"
#include "lobby/deck/LobbyDeckPageManager.h"
#include "lobby/main/LobbyMainPageManager.h"
#include "lobby/popups/ExchangePopup.h"
#include "lobby/popups/InfoPopupViewer.h"
#include "lobby/popups/LevelUpPopup.h"
#include "support/GameRig.h"

namespace glimmora {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using enum ECat;
using enum EEquipment;

class Deck : public testing::Test {
 protected:
  explicit Deck(Vec2 screen = {480, 960}) : game({.ScreenSize = screen}) {
    game.Boot();
    LobbyDeckPageManager::CatExchangeFinished.Add([this] { ++catPickerCalls; });
  }

  // The row is dereferenced without a check, so the cat must have one. The result is a reference,
  // through which tests set the player's state without a purchase or a level-up.
  static InventoryItemStatus& StatusOf(ECat cat) { return PlayerManager::Cat.GetRow(cat)->Status; }
  static InventoryItemStatus& StatusOf(EEquipment item) { return PlayerManager::Equipment.GetRow(item)->Status; }
  static const LevelUpTable& NormalCatPrices() { return DataManager::Price().GetCatLevelUp(ETier::Normal); }

  void OpenCats() {
    game.TapWhenReady("DeckTab");
    game.Wait(0.6);
  }

  // The player owns the dice besides those equipped.
  void OpenEquipment(const std::vector<EEquipment>& equipped = {}) {
    StatusOf(Dice).Known = true;
    for (EEquipment item : equipped) {
      StatusOf(item).Known = true;
      // The order of the list is the order of the places: the first item goes to Place0.
      PlayerManager::Deck.Equip(item);
    }
    OpenCats();
    game.Tap("EquipmentTab");
  }

  // Expands a closed slot, but closes one that is open. A test whose slot is already expanded taps
  // its button directly instead.
  void TapSlot(const std::string& slot) {
    // A slot that is out of view or covered cannot take a tap, so the list is scrolled first.
    if (!game.CanTap(game.Find(slot + "/Card"))) game.ScrollTo(slot + "/Card");
    game.Tap(slot + "/Card");
    // Covers the movement of the drawer. Tests that want a slot caught halfway use game.Tap
    // instead.
    game.Wait(0.5);
  }

  // Expands the slot, taps one of its buttons and waits for the popup, if any.
  void Choose(const std::string& slot, const std::string& button, const std::string& popup = "") {
    TapSlot(slot);
    game.Tap(slot + "/" + button);
    game.AwaitPopup(popup);
  }

  void TapAndAwait(const std::string& button, const std::string& popup) {
    game.TapWhenReady(button);
    game.AwaitPopup(popup);
  }

  // Those of the names that are shown below the object.
  std::string Shown(const std::string& path, const std::vector<std::string>& names) {
    std::string shown;
    for (const std::string& name : names) {
      // The names come out in the order asked, one space apart, so an expected text must follow
      // the order of its list.
      if (game.IsShown(path + "/" + name)) shown += (shown.empty() ? "" : " ") + name;
    }
    return shown;
  }

  std::string SpriteOf(const std::string& path) { return game.Find(path)->Get<ui::Image>()->Sprite.Name(); }

  // A value as the info popups colour it, with the next level's when there is one.
  static std::string ValueText(const std::string& current, const std::string& next = "") {
    const std::string text = Format("<color=#FFE45C>{0}</color>", current);
    return next.empty() ? text : text + Format("<color=#7EE787> > {0}</color>", next);
  }

  // Compares the stored text with the deck in memory, so a change that was made but not saved
  // shows as a difference.
  bool IsDeckSaved() { return Store::Get().GetString("Deck") == PlayerManager::Deck.ToText(); }
  // Heard when a tap changes the deck, so the count tells how many such changes there were. The
  // Equip calls in OpenEquipment add nothing to it.
  int DeckSounds() { return game.Audio.Count("ui/deck_in_out"); }

  GameRig game;
  // How often the page has asked for the cat picker.
  int catPickerCalls = 0;
};

TEST_F(Deck, ASlotShowsWhatThePlayerHasOfItsCat) {
  // The need at level 7 is the border: one copy less gives Info, and exactly the need gives Arrow
  // and LevelUp. At the highest level 99 copies offer no further level, though the bar is full.
  const int need = NormalCatPrices().GetPriceTuple(7).Need;
  const struct {
    ECat Cat;
    InventoryItemStatus Status;
    std::string Marks, Copies;
    float Fill;
  } cases[] = {{FireNormalCat,
                {true, 7, need - 1},
                "Selected Level Info DECK_IN_USE",
                Format("{0}/{1}", need - 1, need),
                float(need - 1) / float(need)},
               {IceNormalCat, {true, 7, need}, "Selected Level Arrow LevelUp DECK_IN_USE", Format("{0}/{0}", need), 1},
               {WindNormalCat, {true, NormalCatPrices().HighestLevel(), 99}, "Selected Level Info DECK_IN_USE", "", 1},
               {FireRareCat, {true, 1, 0}, "Level Info Use", "0/2", 0},
               {FireEpicCat, {}, "Padlock Info DECK_NOT_FOUND", "", 0},
               {DarkLegendCat, {}, "Padlock UnlockSign Info DECK_NOT_FOUND", "", 0}};
  for (const auto& row : cases) StatusOf(row.Cat) = row.Status;
  OpenCats();

  for (const auto& row : cases) {
    const std::string slot = ToString(row.Cat);
    SCOPED_TRACE(slot);
    // New is read before the tap, since expanding the slot takes the mark away; it is in none of
    // the Marks compared afterwards.
    EXPECT_EQ(game.IsShown(slot + "/New"), row.Status.Known);
    TapSlot(slot);
    EXPECT_EQ(Shown(slot, {"New", "Selected", "Level", "Padlock", "UnlockSign", "Arrow", "Info", "LevelUp", "Use",
                           "DECK_IN_USE", "DECK_NOT_FOUND"}),
              row.Marks);
    if (row.Status.Known) {
      EXPECT_EQ(game.TextOf(slot + "/Level"), Format("Lv.{0}", row.Status.Level));
      EXPECT_EQ(game.TextOf(slot + "/Copies"), row.Copies);
    }
    const DeckSlotViewer& viewer = *game.Find(slot)->Get<DeckSlotViewer>();
    EXPECT_FLOAT_EQ(viewer.Progress->FillAmount, row.Fill);
    // The bar shines when it is full and a level is to be had, which is when the arrow shows.
    EXPECT_EQ(viewer.Shiny->IsPlaying(), row.Marks.find("Arrow") != std::string::npos);
    EXPECT_EQ(SpriteOf(slot + "/Portrait"), DataManager::Cat().Get(row.Cat).PortraitSprite.Name());
    EXPECT_EQ(game.Find(slot + "/Portrait")->Get<ui::Image>()->Color == Color::Grey, !row.Status.Known);
    // The slot of an unknown cat shows no mark, yet the deck still holds the cat as new after the
    // tap.
    EXPECT_EQ(PlayerManager::Deck.IsNew(row.Cat), !row.Status.Known);
  }
  EXPECT_TRUE(IsDeckSaved());
  EXPECT_EQ(game.TextOf("DarkLegendCat/Stage"), std::to_string(DataManager::Cat().Get(DarkLegendCat).UnlockStage));
}

class DeckOnScreen : public Deck, public testing::WithParamInterface<float> {
 protected:
  DeckOnScreen() : Deck({480, GetParam()}) {}

  // Its lower edge is the last thing that would be clipped or covered.
  void ExpectWholeDrawer(const std::string& slot) {
    TapSlot(slot);
    const Node drawer = game.Find(slot + "/Drawer");
    // The point lies 4 units above the drawer's lower edge. For a drawer 100 high that is 46 below
    // its middle, times the scale to get screen units.
    const Vec2 edge = ui::ScreenPointOf(*drawer) - Vec2(0, drawer->Size().y / 2 - 4) * Screen::Scale();
    // Where the drawer is cut off or lies under a neighbour, something else is hit at this point.
    EXPECT_EQ(ui::ObjectAt(edge), drawer) << slot;
    EXPECT_TRUE(game.CanTap(game.Find(slot + "/Info"))) << slot;
  }
};

TEST_P(DeckOnScreen, AnExpandedSlotIsWholeAndOverItsNeighbours) {
  OpenCats();
  for (EType type : Elements) ExpectWholeDrawer(ToString(type) + "LegendCat");
  game.Tap("EquipmentTab");
  for (EEquipment item : AllOf<EEquipment>()) {
    ExpectWholeDrawer("Items/" + ToString(item));
    // The second tap closes the slot, so the next one is opened with no other expanded. The cats
    // above are opened one after another instead, each tap closing the slot before it.
    TapSlot("Items/" + ToString(item));
  }
}

INSTANTIATE_TEST_SUITE_P(Heights, DeckOnScreen, testing::Values(640, 960, 1100));

TEST_F(Deck, OnlyTheExpandedSlotsButtonsAct) {
  StatusOf(FireRareCat).Known = true;
  OpenCats();
  // It is closed by a tap on itself, or by one on another.
  for (const std::string tapped : {"FireRareCat", "FireLegendCat"}) {
    TapSlot("FireRareCat");
    // Tap and not TapSlot, so there is no wait: the buttons are tried while the drawer may still
    // be moving, and they must stop acting as soon as the closing begins.
    game.Tap(tapped + "/Card");
    game.Tap("FireRareCat/Info");
    game.Tap("FireRareCat/Use");
    game.Wait(0.5);
    EXPECT_EQ(game.Popup(), "");
    EXPECT_FALSE(PlayerManager::Deck.IsSelectedCat(FireRareCat));
    EXPECT_FALSE(game.IsShown("FireRareCat/Drawer"));
  }
  EXPECT_TRUE(game.IsShown("FireLegendCat/Drawer"));
}

TEST_F(Deck, AChangeOfTabLeavesNoSlotOpenOrHalfOpen) {
  OpenCats();
  TapSlot("FireRareCat");
  // No wait follows, so the tab changes while one slot is closing and the other opening. Dice,
  // further down, is fully open when its tab is left. Neither case may leave a drawer behind.
  game.Tap("FireEpicCat/Card");
  game.Tap("EquipmentTab");
  TapSlot("Dice");
  game.Tap("CatsTab");
  game.Wait(1);
  EXPECT_FALSE(game.IsShown("Deck/Drawer"));
  game.Tap("EquipmentTab");
  EXPECT_FALSE(game.IsShown("Deck/Drawer"));
}

TEST_F(Deck, PlayingReturnsToTheTopOfTheCats) {
  OpenCats();
  // TapSlot scrolls to this cat if it is out of view, so FireNormalCat being tappable at the end
  // shows that the list went back to its top.
  TapSlot("DarkRareCat");
  game.Tap("EquipmentTab");
  LobbyMainPageManager::OnPlayGame();
  EXPECT_TRUE(game.CanTap(game.Find("FireNormalCat/Card")));
  EXPECT_FALSE(game.IsShown("Items"));
}

TEST_F(Deck, ACatTakesThePlaceOfItsElementAtOnce) {
  // The deck starts with the Normal cats of Fire, Toxic, Ice and Wind in places 0 to 3, so a Toxic
  // cat has one place to take and no picker is needed.
  StatusOf(ToxicRareCat) = {true, 4, 0};
  OpenCats();
  Choose("ToxicRareCat", "Info", "CATINFO");
  EXPECT_EQ(DeckSounds(), 0);
  // The popup stays open and is redrawn: its Use button gives way to the note that the cat is in
  // use.
  TapAndAwait("CATINFO/Use", "CATINFO");
  EXPECT_THAT(PlayerManager::Deck.SelectedCats, ElementsAre(FireNormalCat, ToxicRareCat, IceNormalCat, WindNormalCat));
  EXPECT_TRUE(IsDeckSaved());
  EXPECT_EQ(Shown("CATINFO", {"Use", "DECK_IN_USE"}), "DECK_IN_USE");
  EXPECT_EQ(game.TextOf("CatBar/Place1"), "Lv.4");
  EXPECT_EQ(SpriteOf("CatBar/Place1/Portrait"), DataManager::Cat().Get(ToxicRareCat).PortraitSprite.Name());
  EXPECT_EQ(DeckSounds(), 1);
  EXPECT_EQ(catPickerCalls, 0);
}

TEST_F(Deck, ACatOfAnotherElementTakesThePlaceThatIsPicked) {
  // No Dark cat is in the deck, so the place is not settled by the element and the picker opens.
  StatusOf(DarkNormalCat) = {true, 4, 0};
  OpenCats();
  Choose("DarkNormalCat", "Use", "CATCHANGE");
  EXPECT_EQ(catPickerCalls, 1);
  EXPECT_EQ(SpriteOf("CATCHANGE/Ready"), DataManager::Cat().Get(DarkNormalCat).PortraitSprite.Name());
  for (int place = 0; place < 4; ++place) {
    const ECat cat = PlayerManager::Deck.SelectedCats[place];
    EXPECT_EQ(SpriteOf(Format("CATCHANGE/Place{0}/Portrait", place)),
              DataManager::Cat().Get(cat).PortraitSprite.Name());
  }
  TapAndAwait("CATCHANGE/Close", "");
  EXPECT_FALSE(PlayerManager::Deck.IsSelectedCat(DarkNormalCat));

  // The slot is still expanded from the Choose above, and another tap on its card would close it.
  TapAndAwait("DarkNormalCat/Info", "CATINFO");
  TapAndAwait("CATINFO/Use", "CATCHANGE");
  // For cats the picker takes the place of the info popup, and a pick leaves no popup open. For
  // items the info popup stays below the picker.
  EXPECT_FALSE(game.IsShown("CATINFO"));
  TapAndAwait("CATCHANGE/Place1", "");
  EXPECT_THAT(PlayerManager::Deck.SelectedCats, ElementsAre(FireNormalCat, DarkNormalCat, IceNormalCat, WindNormalCat));
  EXPECT_TRUE(IsDeckSaved());
  EXPECT_EQ(game.TextOf("CatBar/Place1"), "Lv.4");
  // The picker was opened twice and closed once without a choice, so two calls stand against one
  // sound.
  EXPECT_EQ(DeckSounds(), 1);
  EXPECT_EQ(catPickerCalls, 2);
}

TEST_F(Deck, ItemsFillTheOpenSlotsAndCloseUpWhenOneIsTakenOff) {
  StatusOf(Dice).Level = 6;
  OpenEquipment({Gun});
  // Two places are open at the start. Gun has Place0, so Place1 is open but empty and Place3 is
  // locked; a tap on either opens nothing.
  for (const std::string emptyOrLocked : {"Place1", "Place3"}) TapAndAwait("EquipmentBar/" + emptyOrLocked, "");
  Choose("Dice", "Use");
  EXPECT_THAT(PlayerManager::Deck.EquippedEquipments, ElementsAre(Gun, Dice));
  EXPECT_TRUE(IsDeckSaved());
  EXPECT_EQ(game.Find("Items/Dice")->Get<DeckEquipmentSlotViewer>()->EquipmentBack->Sprite.Name(),
            DataManager::Equipment().GetBackSprite(true, 6).Name());

  // A tap on a filled place takes its item off, and the items after it move up: Dice goes from
  // Place1 to Place0.
  game.Tap("EquipmentBar/Place0");
  EXPECT_THAT(PlayerManager::Deck.EquippedEquipments, ElementsAre(Dice));
  EXPECT_TRUE(IsDeckSaved());
  EXPECT_EQ(game.TextOf("EquipmentBar/Place0"), "Lv.6");
  EXPECT_EQ(SpriteOf("EquipmentBar/Place0"), DataManager::Equipment().GetBackSprite(true, 6).Name());
  EXPECT_FALSE(game.IsShown("EquipmentBar/Place1/Level"));
  EXPECT_EQ(SpriteOf("EquipmentBar/Place1"), DataManager::Equipment().UnknownBackSprite.Name());
  EXPECT_EQ(DeckSounds(), 2);
}

TEST_F(Deck, AnExchangeOfItemsRedrawsTheInfoPopupBelowThePicker) {
  StatusOf(Battery).Level = 12;
  // Both open places are filled, so Dice can only come in by pushing an item out through the
  // picker.
  OpenEquipment({Gun, Battery});
  Choose("Dice", "Info", "EQUIPINFO");
  TapAndAwait("EQUIPINFO/Use", "EQUIPCHANGE");
  EXPECT_EQ(SpriteOf("EQUIPCHANGE/Ready"), DataManager::Equipment().Get(Dice).Icon.Name());
  const EquipmentExchangePopup& picker = game.The<EquipmentExchangePopup>();
  for (const auto& [place, item, level] : {std::tuple{0, Gun, 1}, {1, Battery, 12}}) {
    EXPECT_EQ(SpriteOf(Format("EQUIPCHANGE/Place{0}/Portrait", place)), DataManager::Equipment().Get(item).Icon.Name());
    EXPECT_EQ(game.TextOf(Format("EQUIPCHANGE/Place{0}/Level", place)), Format("Lv.{0}", level));
    EXPECT_EQ(picker.EquippedEquipmentSlotFrame[place]->Sprite.Name(),
              DataManager::Equipment().GetBackSprite(true, level).Name());
  }
  TapAndAwait("EQUIPCHANGE/Place0", "EQUIPINFO");
  EXPECT_THAT(PlayerManager::Deck.EquippedEquipments, ElementsAre(Dice, Battery));
  EXPECT_EQ(Shown("EQUIPINFO", {"Use", "DECK_IN_USE"}), "DECK_IN_USE");
  EXPECT_FALSE(game.IsShown("Gun/Selected"));
  EXPECT_EQ(DeckSounds(), 1);
}

TEST_F(Deck, ThePickerAndTheBarOfferTheNextSlotForSaleAndLockTheOneAfterIt) {
  // Holds 12 names, three marks for each of four places, in the order in which the cases write
  // them.
  std::vector<std::string> marks;
  for (int i = 0; i < 4; ++i) {
    for (const char* mark : {"Level", "Plus", "Padlock"}) marks.push_back(Format("Place{0}/{1}", i, mark));
  }
  // Each fills a slot that has just been opened.
  const struct {
    std::optional<EEquipment> Added;
    std::string Marks;
  } cases[] = {{{}, "Place0/Level Place1/Level Place2/Plus Place3/Padlock"},
               {Arrow, "Place0/Level Place1/Level Place2/Level Place3/Plus"},
               {Flame, "Place0/Level Place1/Level Place2/Level Place3/Level"}};
  OpenEquipment({Gun, Battery});
  TapSlot("Dice");

  for (const auto& row : cases) {
    if (row.Added) {
      PlayerManager::Deck.ExpandEquipmentSlot();
      StatusOf(*row.Added).Known = true;
      PlayerManager::Deck.Equip(*row.Added);
    }
    // The count runs through 2, 3 and 4 and is also the index of the place for sale: with 2 open,
    // Place2 carries the plus and the price of index 2. At 4 nothing is left to sell and no price
    // is looked up.
    const int open = PlayerManager::Deck.AvailableEquipmentSlotCount;
    SCOPED_TRACE(open);
    TapAndAwait("Dice/Use", "EQUIPCHANGE");
    EXPECT_EQ(Shown("EQUIPCHANGE", marks), row.Marks);
    const std::string price = open < 4 ? std::to_string(DataManager::Price().EquipmentSlot.GetPrice(open)->Amount) : "";
    if (open < 4) {
      EXPECT_EQ(game.TextOf(Format("EQUIPCHANGE/Place{0}/Price", open)), price);
    }
    // The bar is drawn again as the picker closes.
    TapAndAwait("EQUIPCHANGE/Close", "");
    EXPECT_EQ(Shown("EquipmentBar", marks), row.Marks);
    if (open < 4) {
      EXPECT_EQ(game.TextOf(Format("EquipmentBar/Place{0}/Price", open)), price);
    }
  }
}

TEST_F(Deck, ThePickerIgnoresAnOpenSlotThatIsStillEmpty) {
  OpenEquipment({Gun, Battery});
  Choose("Dice", "Use", "EQUIPCHANGE");
  // The slot is opened while the picker is up, so Place2 is available but holds nothing to
  // exchange. The tap must neither equip Dice nor close the picker.
  PlayerManager::Deck.ExpandEquipmentSlot();
  game.Tap("EQUIPCHANGE/Place2");
  game.Wait(0.5);
  EXPECT_EQ(game.Popup(), "EQUIPCHANGE");
  EXPECT_THAT(PlayerManager::Deck.EquippedEquipments, ElementsAre(Gun, Battery));
}

TEST_F(Deck, ASlotBoughtFromThePickerGetsTheItemAndTheLastIsBoughtFromTheBar) {
  PlayerManager::UpdateRuby(9999);
  OpenEquipment({Gun, Battery});
  Choose("Dice", "Use", "EQUIPCHANGE");
  // The locked place beyond the one for sale leads to the same popup, and closing it returns to
  // the picker with nothing bought.
  TapAndAwait("EQUIPCHANGE/Place3", "ADDEQSLOT");
  TapAndAwait("ADDEQSLOT/Close", "EQUIPCHANGE");
  TapAndAwait("EQUIPCHANGE/Place2", "ADDEQSLOT");
  // A purchase that began in the picker also equips the waiting Dice and closes both popups.
  TapAndAwait("ADDEQSLOT/Buy", "");
  EXPECT_THAT(PlayerManager::Deck.EquippedEquipments, ElementsAre(Gun, Battery, Dice));
  EXPECT_TRUE(IsDeckSaved());

  EXPECT_EQ(game.TextOf("EquipmentBar/Place3/Price"),
            std::to_string(DataManager::Price().EquipmentSlot.GetPrice(3)->Amount));
  TapAndAwait("EquipmentBar/Place3", "ADDEQSLOT");
  TapAndAwait("ADDEQSLOT/Buy", "");
  EXPECT_EQ(Shown("EquipmentBar", {"Plus", "Padlock"}), "");
}

TEST_F(Deck, ALevelTakesBothTheCopiesAndTheStars) {
  // What it takes to leave level 3. The cases show that the stars come first: short of both, the
  // player sees LACKOFSTAR, while short of copies alone the tap opens nothing and takes nothing.
  const LevelUpCost cost = NormalCatPrices().GetPriceTuple(3);
  const int need = cost.Need, price = cost.Price.Amount;
  const struct {
    int Copies, Stars;
    std::string Popup;
  } cases[] = {{need, price - 1, "LACKOFSTAR"},
               {need - 1, price - 1, "LACKOFSTAR"},
               {need - 1, price, "CATINFO"},
               {need, price, "CATLVUP"}};
  OpenCats();
  Choose("FireNormalCat", "Info", "CATINFO");

  for (const auto& row : cases) {
    // Sets level and copies afresh for each try, so that no case depends on the one before it.
    StatusOf(FireNormalCat) = {true, 3, row.Copies};
    // UpdateStar adds its argument to the balance, so the difference brings it to exactly
    // row.Stars.
    PlayerManager::UpdateStar(row.Stars - PlayerManager::Star);
    TestManager::OnAddStar();
    game.TapWhenReady("CATINFO/LevelUp");
    EXPECT_EQ(game.Popup(), row.Popup);
    const bool bought = row.Popup == "CATLVUP";
    // The exact amounts are given, so a purchase leaves 0 of both, and a refusal must leave both
    // as they were.
    EXPECT_EQ(PlayerManager::Star, bought ? 0 : row.Stars);
    EXPECT_EQ(StatusOf(FireNormalCat).Stack, bought ? 0 : row.Copies);
    if (row.Popup == "LACKOFSTAR") TapAndAwait("LACKOFSTAR/Close", "CATINFO");
  }
  EXPECT_EQ(game.TextOf("StarCounter"), "0");
  EXPECT_EQ(Store::Get().GetString("Cats"), PlayerManager::Cat.ToText());

  EXPECT_EQ(game.TextOf("CATLVUP/Level"), "Lv.4");
  TapAndAwait("CATLVUP/Confirm", "CATINFO");
  // The popup, the slot and the bar all show the level, and each must follow the purchase without
  // being opened again.
  for (const std::string view : {"CATINFO", "FireNormalCat", "CatBar/Place0"})
    EXPECT_EQ(game.TextOf(view + "/Level"), "Lv.4");
  EXPECT_EQ(game.TextOf("CATINFO/Copies"), Format("0/{0}", NormalCatPrices().GetPriceTuple(4).Need));
}

TEST_F(Deck, ACatsInfoReadsEveryValueAtItsLevel) {
  const auto cost = [](ECat cat, int level) {
    return DataManager::Price().GetCatLevelUp(DataManager::Cat().Get(cat).Tier).GetPriceTuple(level);
  };
  // The cases are a cat with copies enough, one that is a copy short, one at the last level and
  // one not owned. The first alone also shows the next level's values.
  const int lastEpic = DataManager::Price().GetCatLevelUp(ETier::Epic).HighestLevel();
  // Each is opened after the one before it has closed.
  const struct {
    ECat Cat;
    InventoryItemStatus Status;
    bool ShowsNext;
    std::string Marks;
  } cases[] = {{FireNormalCat, {true, 3, cost(FireNormalCat, 3).Need}, true, "Level Copies Arrow LevelUp DECK_IN_USE"},
               {ToxicRareCat, {true, 5, cost(ToxicRareCat, 5).Need - 1}, false, "Level Copies LevelUp Use"},
               {FireEpicCat, {true, lastEpic, 7}, false, "Level Copies INFO_MAX_LEVEL Use"},
               {FireLegendCat, {}, false, "Unknown"}};
  for (const auto& row : cases) StatusOf(row.Cat) = row.Status;
  OpenCats();

  for (const auto& row : cases) {
    SCOPED_TRACE(ToString(row.Cat));
    // The slot offers LevelUp when the copies suffice and Info otherwise. Both open the same popup
    // and neither buys anything.
    Choose(ToString(row.Cat), row.ShowsNext ? "LevelUp" : "Info", "CATINFO");
    EXPECT_EQ(
        Shown("CATINFO", {"Level", "Copies", "Arrow", "LevelUp", "INFO_MAX_LEVEL", "Use", "DECK_IN_USE", "Unknown"}),
        row.Marks);
    const CatData& data = DataManager::Cat().Get(row.Cat);
    const LevelUpCost next = cost(row.Cat, row.Status.Level);
    EXPECT_EQ(game.TextOf("CATINFO/Title"), ZELKLocalizer::Dic.at(data.NameTextKey));
    const TierData& tier = DataManager::Tier().Get(data.Tier);
    EXPECT_EQ(game.TextOf("CATINFO/Tier"), ZELKLocalizer::Dic.at(tier.TierNameKey));
    const CatInfoPopupViewer& viewer = game.The<CatInfoPopupViewer>();
    EXPECT_EQ(viewer.TierLabel->Object().Get<ui::Label>()->Color, tier.TextColor);
    EXPECT_EQ(viewer.TierSlot->Color, tier.MainColor);
    EXPECT_EQ(viewer.TypeIcon->Sprite.Name(), DataManager::Type().Get(data.Type).IconSprite.Name());
    EXPECT_EQ(viewer.Cat->Sprite.Name(), data.PortraitSprite.Name());
    EXPECT_EQ(viewer.CatBorder->Sprite.Name(), DataManager::Type().Get(data.Type).FrameSprite.Name());
    if (row.Status.Known) {
      EXPECT_EQ(game.TextOf("CATINFO/Level"), Format("Lv.{0}", row.Status.Level));
      // At the last level there is no need to compare with, so the copies stand alone.
      EXPECT_EQ(game.TextOf("CATINFO/Copies"),
                next.HasNextLevel ? Format("{0}/{1}", row.Status.Stack, next.Need) : std::to_string(row.Status.Stack));
      EXPECT_FLOAT_EQ(viewer.Progress->FillAmount,
                      next.HasNextLevel ? std::min(1.0f, float(row.Status.Stack) / float(next.Need)) : 1);
    }
    if (next.HasNextLevel && row.Status.Known) {
      EXPECT_EQ(game.TextOf("CATINFO/Price"), std::to_string(next.Price.Amount));
      // Short of copies, the button stays but is greyed.
      EXPECT_EQ(game.Find("CATINFO/LevelUp")->Get<ui::Grayscale>()->Factor, row.ShowsNext ? 0 : 1);
    }

    // A cat that is not owned shows its values at level 1.
    const int level = row.Status.Known ? row.Status.Level : 1;
    for (const auto& [label, stat] : {std::pair{"STAT_ATTACK", ECatStat::Attack},
                                      {"STAT_SKILL_POINTS", ECatStat::SP},
                                      {"STAT_CRITICAL", ECatStat::Critical},
                                      {"STAT_CRITICAL_RATE", ECatStat::CriticalRate}}) {
      const auto at = [&](int shown) {
        const float value = data.GetAbility(stat).GetValue(shown);
        return stat == ECatStat::Attack ? std::to_string(RoundTo(value)) : GlimmoraExtensions::ToPercentString(value);
      };
      // The next value appears when the copies for it are there, not whenever a next level exists:
      // ToxicRareCat is one copy short and shows its current value alone.
      EXPECT_EQ(game.TextOf(Format("CATINFO/{0}", label)), ValueText(at(level), row.ShowsNext ? at(level + 1) : ""))
          << label;
    }
    const SkillData& skill = DataManager::Skill().Get(PlayerManager::Cat.GetRow(row.Cat)->SelectedSkill);
    EXPECT_EQ(game.TextOf("CATINFO/Description"),
              Format(ZELKLocalizer::Dic.at(skill.SkilDescriptionKey), skill.GetCountValueString(data.Tier),
                     skill.GetPercentValueString(data.Tier, row.Status.Level)));
    TapAndAwait("CATINFO/Close", "");
  }
}

TEST_F(Deck, AnItemShowsItsNextValueUntilItsLastLevel) {
  const int last = DataManager::Price().EquipmentLevelUp.HighestLevel();
  const EquipmentData& dice = DataManager::Equipment().Get(Dice);
  // One level below the last, with copies and stars in plenty, so a single purchase reaches the
  // end.
  StatusOf(Dice) = {true, last - 1, 999};
  PlayerManager::UpdateStar(1'000'000);
  OpenEquipment();
  Choose("Dice", "LevelUp", "EQUIPINFO");
  EXPECT_EQ(game.TextOf("EQUIPINFO/STAT_EFFECT"), ValueText(dice.GetValueString(last - 1), dice.GetValueString(last)));
  const EquipmentInfoPopupViewer& info = game.The<EquipmentInfoPopupViewer>();
  EXPECT_EQ(info.EquipmentIcon->Sprite.Name(), dice.Icon.Name());
  EXPECT_EQ(info.EquipmentBack->Sprite.Name(), DataManager::Equipment().GetBackSprite(true, last - 1).Name());

  TapAndAwait("EQUIPINFO/LevelUp", "EQUIPLVUP");
  EXPECT_EQ(game.TextOf("StarCounter"), std::to_string(PlayerManager::Star));
  EXPECT_EQ(game.TextOf("EQUIPLVUP/Name"), ZELKLocalizer::Dic.at(dice.EquipmentNameKey));
  EXPECT_EQ(game.TextOf("EQUIPLVUP/Level"), Format("Lv.{0}", last));
  EXPECT_EQ(game.The<EquipmentLevelUpPopup>().EquipmentBack->Sprite.Name(),
            DataManager::Equipment().GetBackSprite(true, last).Name());
  TapAndAwait("EQUIPLVUP/Confirm", "EQUIPINFO");
  // At the last level the next value and the button are gone, and the copies are shown without a
  // need.
  EXPECT_EQ(game.TextOf("EQUIPINFO/STAT_EFFECT"), ValueText(dice.GetValueString(last)));
  EXPECT_THAT(game.TextOf("EQUIPINFO/Description"), HasSubstr(dice.GetValueString(last)));
  EXPECT_EQ(game.TextOf("EQUIPINFO/Copies"), std::to_string(StatusOf(Dice).Stack));
  EXPECT_EQ(Shown("EQUIPINFO", {"LevelUp", "INFO_MAX_LEVEL", "Arrow", "Use"}), "INFO_MAX_LEVEL Use");
}

TEST_F(Deck, AnInfoPopupKeepsTheCatThatItOpenedWith) {
  StatusOf(FireNormalCat).Stack = StatusOf(ToxicNormalCat).Stack = 50;
  PlayerManager::UpdateStar(9999);
  OpenCats();
  Choose("FireNormalCat", "LevelUp", "CATINFO");
  // Points the page at another cat while the popup is open. Had the popup read this static again,
  // its title would change and the purchase would go to ToxicNormalCat, which has 50 copies as
  // well.
  LobbyDeckPageManager::CurrentExpandedCatSlot = game.Find("ToxicNormalCat")->Get<DeckCatSlotController>();
  TestManager::OnAddCat();
  EXPECT_EQ(game.TextOf("CATINFO/Title"), "Ember");

  TapAndAwait("CATINFO/LevelUp", "CATLVUP");
  EXPECT_EQ(game.TextOf("CATLVUP/Name"), "Ember");
  EXPECT_EQ(StatusOf(FireNormalCat).Level, 2);
  EXPECT_EQ(StatusOf(ToxicNormalCat).Level, 1);
}

TEST_F(Deck, AnUnknownCatCanOnlyBeLookedAt) {
  OpenCats();
  // The slot of an unknown cat still offers Info. In the popup, what could change the cat or the
  // deck gives way to the Unknown note.
  Choose("FireEpicCat", "Info", "CATINFO");
  EXPECT_EQ(Shown("CATINFO", {"Level", "Copies", "LevelUp", "INFO_MAX_LEVEL", "Use", "DECK_IN_USE", "Unknown"}),
            "Unknown");
}

}  // namespace
}  // namespace glimmora
