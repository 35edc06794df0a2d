#include "game/debug/TestManager.h"

#include <charconv>

#include "engine/services/Log.h"
#include "engine/ui/InputField.h"
#include "framework/ads/AdModule.h"
#include "framework/time/TimeExtensions.h"
#include "framework/time/ZELKTimeManager.h"
#include "framework/ui/ZELKPageController.h"
#include "framework/ui/ZELKPopupBase.h"
#include "game/common/BlackBoard.h"
#include "game/flow/BridgePageManager.h"
#include "game/progress/AlertManager.h"
#include "game/progress/PlayerManager.h"

namespace glimmora {
namespace {

// A little longer than the lobby's pages slide.
constexpr float TabChangeSeconds = 0.32f;

bool IsBattleRunning() { return BlackBoard::IsBattlePage && BlackBoard::IsPlaying; }

bool IsOnPage(const std::string& name) {
  const auto page = ZELKPageController::GetCurrentPage();
  return page && page->PageName == name;
}

// Of a text that is nothing but digits.
std::optional<uint64_t> ParseDigits(std::string_view text) {
  uint64_t number = 0;
  const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
  return error == std::errc() && end == text.end() ? std::optional(number) : std::nullopt;
}

std::string_view Trimmed(std::string_view text) {
  while (text.starts_with(' ')) text.remove_prefix(1);
  while (text.ends_with(' ')) text.remove_suffix(1);
  return text;
}

void AddToEveryCat(int copies) {
  for (ECat cat : AllOf<ECat>()) PlayerManager::Cat.AddCatCount(cat, copies);
}

void AddToEveryEquipment(int copies) {
  for (EEquipment equipment : AllOf<EEquipment>()) PlayerManager::Equipment.AddEquipmenCount(equipment, copies);
}

void RaiseEveryLevel(auto& record, int maxLevel) {
  for (auto& row : record.Rows) {
    row.Status.Known = true;
    if (row.Status.Level < maxLevel) record.RaiseLevel(row.GetKey(), 0);
  }
}

}  // namespace

void TestManager::Wake() {
  Instance = this;
  if (DESTROY_ON_BUILD) return Object().Destroy();
  for (Node window : {LobbyWindow, BattleWindow, ResultWindow}) window->SetActive(false);
  ZELKTimeManager::OnSecondChange.Add(this, &TestManager::UpdateGameTime);
}

void TestManager::UpdateGameTime(DateTime now) {
  GameTimer->Text = TimeExtensions::ToTimer(now - TimeExtensions::DateOf(now));
}

void TestManager::AddStar10000() {
  PlayerManager::UpdateStar(10000);
  OnAddStar();
  PlayerManager::Save();
}

void TestManager::AddRuby10000() {
  PlayerManager::UpdateRuby(10000);
  OnAddRuby();
  PlayerManager::Save();
}

void TestManager::AddAllCats100() {
  AddToEveryCat(100);
  PlayerManager::Save();
  OnAddCat();
}

void TestManager::AddAllEquipments100() {
  AddToEveryEquipment(100);
  PlayerManager::Save();
  OnAddEquipment();
}

void TestManager::AddRoyalKey() {
  PlayerManager::UpdateRoyalKey(1);
  PlayerManager::Save();
  RoyalKeyDisplay(1);
}

void TestManager::AllMax() {
  // The slot offer and the picker would go on offering the slots that are open now.
  UIEvent::CloseAllPopups();
  AddToEveryCat(1);
  AddToEveryEquipment(1);
  for (auto& row : PlayerManager::Cat.Rows) row.Status.Level = TestMaxLevel;
  for (auto& row : PlayerManager::Equipment.Rows) row.Status.Level = TestMaxLevel;
  DeckPlayData& deck = PlayerManager::Deck;
  while (deck.AvailableEquipmentSlotCount < DeckPlayData::MaxSlotCount) deck.ExpandEquipmentSlot();
  PlayerManager::Save();
  // The records counted the copies for a level at the levels before.
  AlertManager::Refresh(&AlertManager::UpdateCatsAndEquipments);
  OnAddCat();
  OnAddEquipment();
}

void TestManager::AllLevelPlusOne() {
  RaiseEveryLevel(PlayerManager::Cat, TestMaxLevel);
  RaiseEveryLevel(PlayerManager::Equipment, TestMaxLevel);
  OnAddCat();
  OnAddEquipment();
  PlayerManager::ForceSave();
}

void TestManager::JumpStage() {
  const uint64_t number = ParseDigits(Trimmed(StageInputField->Text)).value_or(0);
  if (number == 0) return;
  StagePlayData& stage = PlayerManager::Stage;
  stage.CurrentStageNumber = static_cast<int>(std::min<uint64_t>(number, StagePlayData::StageLimit));
  stage.HighestStageNumber = stage.CurrentStageNumber;
  stage.SetDirty();
  PlayerManager::Save();
  StageInputField->Text.clear();
  OnJumpStage();
}

void TestManager::JumpTime() {
  std::string& text = TimeInputField->Text;
  if (const auto digits = ParseDigits(text); digits && text.size() == 6) {
    const int number = static_cast<int>(*digits);
    const int hour = number / 10000, minute = number / 100 % 100, second = number % 100;
    if (hour < 24 && minute < 60 && second < 60)
      return ZELKTimeManager::Instance->ForceTimeChange(hour, minute, second);
  }
  text = "ERROR";
}

void TestManager::ResetData() {
  // The bridge would go on to its battle, and leave that running behind the lobby.
  if (IsOnPage("BRIDGE")) return;
  // An open popup would go on offering what the player no longer has.
  UIEvent::CloseAllPopups();
  PlayerManager::ResetAll();
  ForgetOwedRewards();
  // Stored at once: a way out before the lobby is back would otherwise keep the old progress, or a part of it.
  PlayerManager::ForceSave();
  OnAddCat();
  OnAddEquipment();
  OnAddRuby();
  OnAddStar();
  StartRoutine(ReturnToMainPage());
}

Routine TestManager::ReturnToMainPage() {
  if (!IsOnPage("MAIN")) {
    GoToMainTab();
    co_await Seconds(TabChangeSeconds);
  }
  co_await NextFrame();
  PlayerManager::ForceSave();
  co_await NextFrame();
  // A battle or a chest may have been begun meanwhile, and would run on behind the lobby.
  GoToMainTab();
  BridgePageManager::OnPageSetup.Clear();
  BridgePageManager::OnPageSetup.Add([] { UIEvent::OpenPage("MAIN"); });
  UIEvent::OpenPage("BRIDGE");
}

void TestManager::FillAllSkills() {
  if (!IsBattleRunning()) return;
  for (int index = 0; index < std::ssize(PlayerManager::Deck.SelectedCats); ++index) AddSkillPoint(index, 1);
}

void TestManager::ForceWin() {
  if (!IsBattleRunning()) return;
  Log::Info("DEBUG MODE : FORCE WIN");
  OnForceWin();
}

void TestManager::ForceLose() {
  if (IsBattleRunning()) OnForceLose();
}

void TestManager::DirectFightBoss(EType typeIndex) {
  // Elsewhere no battle would start, and the test would lie in wait for the next real one. A popup that is open
  // would stay over the battle.
  if (!IsOnPage("MAIN") || ZELKPopupBase::CurrentPopup()) return;
  BlackBoard::TestBossOnly = true;
  BlackBoard::TestBossType = typeIndex;
  RunTestBoss();
}

void TestManager::ShowAdOf(Ref<AdModule> module) {
  if (module->IsReady()) module->ShowAd();
}

}  // namespace glimmora
