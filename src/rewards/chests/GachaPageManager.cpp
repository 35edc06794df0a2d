/*
 * Runs the opening of a chest from the first tap to the way out. Setup draws, credits and saves
 * the gifts, then starts one routine that shakes the chest, reveals the gifts one by one and lays
 * them out in a summary. The routine and the click handlers meet only in a few flags: handlers set
 * them, and the routine waits on them or reads them. The reveal card adds its own signal, without
 * which a tap does not move on to the next gift.
 */
#include "rewards/chests/GachaPageManager.h"

#include "framework/audio/ZELKAudioManager.h"
#include "framework/ui/UIEvent.h"
#include "game/common/BlackBoard.h"
#include "game/data/DataManager.h"
#include "game/progress/AlertManager.h"
#include "game/progress/PlayerManager.h"

namespace glimmora {
namespace {

constexpr float ShakeDegrees = 5;

// The slots that make an even shape of that many gifts.
const std::vector<int>& GetShowSlotIndexes(size_t count) {
  // The grid has four slots to a row, so index 4 starts the second row. Four gifts take 0, 1, 4
  // and 5, a square of two by two, and seven make rows of 2, 3 and 2.
  static const std::vector<std::vector<int>> layouts{{},
                                                     {0},
                                                     {0, 1},
                                                     {0, 1, 2},
                                                     {0, 1, 4, 5},
                                                     {0, 1, 4, 5, 6},
                                                     {0, 1, 2, 4, 5, 6},
                                                     {0, 1, 4, 5, 6, 8, 9},
                                                     {0, 1, 2, 3, 4, 5, 6, 7},
                                                     {0, 1, 2, 4, 5, 6, 8, 9, 10},
                                                     {0, 1, 2, 4, 5, 6, 7, 8, 9, 10},
                                                     {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10},
                                                     {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}};
  // More than twelve gifts have no layout, and `at` throws.
  return layouts.at(count);
}

// Ownership is looked up before the credit, which may itself make the item known. Gifts are
// credited in turn, so for a cat drawn twice the second lookup already sees the first credit.
void CreditGift(GiftData& gift) {
  if (const auto* cat = std::get_if<ECat>(&gift.Reward)) gift.isNew = !PlayerManager::Cat.IsKnown(*cat);
  if (const auto* item = std::get_if<EEquipment>(&gift.Reward)) gift.isNew = !PlayerManager::Equipment.IsKnown(*item);
  Credit(gift.Reward, gift.Count);
  if (gift.Reward == RewardItem(ECurrency::Star)) GachaPageManager::OnAddStar();
  if (gift.Reward == RewardItem(ECurrency::Ruby)) GachaPageManager::OnAddRuby();
}

// These overloads give the two views' differently named setters one name, so that the template
// below serves both.
void SetTierLight(GachaResult& card, Sprite light) { card.SetBackLightSprite(light); }
void SetTierLight(GachaResultMiniSlot& slot, Sprite light) { slot.SetupBackLight(light); }

// On the reveal card or in a summary slot.
template <class View>
void ShowGift(View& view, const GiftData& gift) {
  if (const auto* cat = std::get_if<ECat>(&gift.Reward)) {
    const CatData& data = DataManager::Cat().Get(*cat);
    const TierData& tier = DataManager::Tier().Get(data.Tier);
    view.SetupCat(data.PortraitSprite, data.NameTextKey, tier.TierNameKey, tier.TextColor, tier.MainColor);
    SetTierLight(view, tier.BackLight);
  } else if (const auto* item = std::get_if<EEquipment>(&gift.Reward)) {
    const EquipmentData& data = DataManager::Equipment().Get(*item);
    view.SetupEquipment(data.Icon, data.EquipmentNameKey);
  } else {
    // What is neither cat nor equipment has to be a currency: `std::get` throws on a blank item.
    const ECurrency currency = std::get<ECurrency>(gift.Reward);
    view.SetupCurrency(DataManager::Shop().DailyChestItemRate.GetIcon(currency),
                       currency == ECurrency::Star ? "STAR" : "RUBY");
  }
  view.SetCount(gift.Count);
  view.SetAsNew(gift.isNew);
}

}  // namespace

ECat GachaPageManager::RandomCat(ETier tier) {
  return DataManager::Cat().PickUnlocked(tier, PlayerManager::Stage.HighestStageNumber);
}

EEquipment GachaPageManager::RandomEquipment() {
  return DataManager::Equipment().PickUnlocked(PlayerManager::Stage.HighestStageNumber);
}

void GachaPageManager::Initialize() {
  ChestAsButton->OnClick.Add(this, &GachaPageManager::OnClickChest);
  AnywhereButton->OnClick.Add(this, &GachaPageManager::OnClickAnywhere);
  ConfirmButton->OnClick.Add(this, &GachaPageManager::OnClickConfirm);
  GachaResult->OnShowEnd.Add(this, &GachaPageManager::AllowNext);
}

// The visit begins first, because EndVisit reports true only for a visit that was begun. The gifts
// are saved before the routine starts, so leaving halfway through the show costs the player
// nothing.
void GachaPageManager::Setup() {
  BeginVisit();
  ResetPage();

  const EChest chest = BlackBoard::ChestToOpen;
  FillGiftList(chest);
  for (GiftData& gift : ListGift) CreditGift(gift);
  PlayerManager::Save();

  ShowChest(chest);
  AlertManager::Instance->UpdateCatsAndEquipments();
  AlertManager::Instance->UpdateAlert();
  StartRoutine(ProcessOpen());
}

// An earlier visit may have been stopped at any stage, so every flag and every part of the page
// goes back to the closed chest.
void GachaPageManager::ResetPage() {
  chestClicked = allowNext = anywhereClicked = skipResult = false;
  current = 0;
  for (const auto& slot : GachaResultMiniSlots) slot->SetActive(false);
  for (Node row : FinalRows) row->SetActive(false);
  for (Node part : {Result, Gacha, Ribbon}) part->SetActive(false);
  Gift->SetActive(true);
  AnywhereButton->SetActive(false);
  ConfirmButton->SetActive(false);
  Flash->Stop();
}

void GachaPageManager::FillGiftList(EChest chest) {
  ListGift = DrawGifts(DataManager::Balance().GetChestRewardData(chest));
}

void GachaPageManager::ShowChest(EChest chest) {
  const ChestData& data = DataManager::Chest().Get(chest);
  ChestName->SetKey(data.ChestTextKey);
  Chest->Sprite = data.Sprite;
  Chest->SetNativeSize();
  Chest->Object().LocalRotation = NoRotation;
  const bool isFinest = chest == EChest::Legend || chest == EChest::Royal;
  ChestBack->Sprite = isFinest ? PinkLight : chest == EChest::Diamond ? BlueLight : YellowLight;
}

Routine GachaPageManager::ProcessOpen() {
  co_await Until([this] { return chestClicked; });
  co_await Shake();

  Gift->SetActive(false);
  Gacha->SetActive(true);
  AnywhereButton->SetActive(true);
  co_await RevealGifts();

  Gacha->SetActive(false);
  Result->SetActive(true);
  Ribbon->SetActive(true);
  co_await Summarize();

  // From here the next confirmation leaves the page at once, as there are no more slots to hurry.
  skipResult = true;
  AnywhereButton->SetActive(false);
  ConfirmButton->SetActive(true);
}

// Both swings last 1.4 seconds: 14 halves of 0.1, then 28 of 0.05. The brightening takes 1.3, so
// it is over before the first reveal calls for a flash, which would otherwise restart it instead
// of fading the white away.
Routine GachaPageManager::Shake() {
  co_await Swing(7, 0.1f, 0);
  Flash->SlowBright(1.3f);
  co_await Swing(14, 0.05f, -ShakeDegrees);
}

Routine GachaPageManager::Swing(int times, float halfDuration, float from) {
  // Even halves go to +5 degrees and odd ones to -5. The number of halves is even, so a swing ends
  // at -5, where the second one in Shake sets out.
  for (int half = 0; half < 2 * times; ++half) {
    const float to = half % 2 == 0 ? ShakeDegrees : -ShakeDegrees;
    co_await Over(halfDuration, [&](float t) { Chest->Object().LocalRotation = Euler(0, 0, Lerp(from, to, t)); });
    from = to;
  }
}

Routine GachaPageManager::RevealGifts() {
  for (; current < ListGift.size(); ++current) {
    // The flags must be cleared before SetAsLegend: for a plain gift the card raises OnShowEnd
    // within that call. Clearing them afterwards would lose the permission, and the page would
    // wait for a tap that is never accepted.
    allowNext = anywhereClicked = false;
    Flash->Flash();
    // The gift has to be on the card before SetAsLegend, which takes the portrait from there to
    // make the silhouette.
    ShowGift(*GachaResult, ListGift[current]);
    GachaResult->SetAsLegend(ListGift[current].Legend);
    // Keeps each card up for a moment even if the tap comes at once. Such a tap is remembered and
    // ends the wait below.
    co_await Seconds(0.1f);
    co_await Until([this] { return anywhereClicked; });
  }
}

Routine GachaPageManager::Summarize() {
  const std::vector<int>& layout = GetShowSlotIndexes(ListGift.size());
  for (size_t i = 0; i < ListGift.size(); ++i) {
    const auto slot = GachaResultMiniSlots.at(layout[i]);
    TargetRow(layout[i])->SetActive(true);
    slot->SetActive(true);
    ShowGift(*slot, ListGift[i]);
    // Read anew for each slot, so a skip in the middle of the summary makes the remaining slots
    // appear together.
    if (!skipResult) co_await Seconds(0.2f);
  }
}

void GachaPageManager::OnClickChest() {
  if (!std::exchange(chestClicked, true)) ZELKAudioManager::Instance->PlaySFX(BoxOpenSound);
}

void GachaPageManager::OnClickAnywhere() {
  // Taps during a legend's spin are dropped, not stored for later.
  if (allowNext) anywhereClicked = true;
}

void GachaPageManager::OnClickConfirm() {
  // While the summary is still filling, the first call only sets the skip flag. A later one ends
  // the visit, and since EndVisit returns true once per visit, a double press leaves only once.
  if (!std::exchange(skipResult, true) || !EndVisit()) return;
  if (!OnGachaResultConfirmed.HasListeners()) return UIEvent::OpenPage("MAIN");
  OnGachaResultConfirmed.RaiseOnce();
}

// Stands in for whichever tap the stage expects. The current index reaches the list's size only
// after the last card is dismissed, so from then on the button skips the summary or confirms it.
void GachaPageManager::OnBackButton() {
  if (!chestClicked) return OnClickChest();
  if (current < ListGift.size()) return OnClickAnywhere();
  OnClickConfirm();
}

}  // namespace glimmora
