/*
 * Builds the developers' command panel over the main scene. One TestManager on the debug canvas
 * both holds the parts it works on and listens to each button made here. Connect fills it with
 * components found in the scene and with callbacks into battle, navigation and owed rewards; after
 * that come the handles and the lobby, battle and result windows. Components are looked up by
 * type, so the pages and ad modules must be built earlier. The MainScene serves only during
 * building, so no callback holds on to it.
 */
#include "scenes/DebugPanel.h"

#include "battle/BattleManager.h"
#include "battle/NextBattleBuff.h"
#include "engine/ui/InputField.h"
#include "framework/ads/AlderAdsRewardedAdModule.h"
#include "framework/ads/BirchAdsRewardedAdModule.h"
#include "framework/ads/HelixAdsRewardedAdModule.h"
#include "game/common/BlackBoard.h"
#include "game/debug/TestManager.h"
#include "lobby/navigation/NaviManager.h"
#include "rewards/chests/GachaPageManager.h"
#include "rewards/results/OwedBossChests.h"
#include "rewards/results/OwedPick.h"
#include "rewards/results/RoyalChestKeyProgressDisplay.h"
#include "rewards/shop/ShopChests.h"
#include "scenes/MainScene.h"
#include "scenes/widgets/ArtNames.h"
#include "scenes/widgets/Widgets.h"

namespace glimmora {
namespace {

// A window is 60 wider than its lines, which CommandWindow turns into 30 of padding on each side.
constexpr float WindowWidth = 1160, LineWidth = 1100, LineHeight = 124, Gap = 12;

using Operation = void (TestManager::*)();

// One button of a line. Run is a method of the panel, so a command needs no state of its own.
struct Command {
  const char* Caption;
  Operation Run;
  Tone Face = Tone::Plain;
};

// Takes the first T below the scene's root. There has to be one, so whatever builds it must have
// run before.
template <class T>
Ref<T> Only(const MainScene& scene) {
  return scene.Root->GetAllInChildren<T>().at(0);
}

// Named after its caption, which is for developers and so in no language pack.
void CommandButton(TestManager& panel, Node line, const Command& command, float width) {
  const auto button = BlankButton(line, command.Face).Named(command.Caption).Size(width, LineHeight);
  // Two lifts of extra margin at one end move the text's middle by one lift, the same shift that
  // BossLine gives its pictures.
  Text(button, command.Caption).FontSize(48).Stretch(20, 8, 20, 8 + 2 * ButtonFaceLift);
  button->OnClick.Add(&panel, command.Run);
}

Node Line(Node window) { return Row(window, Gap).Size(LineWidth, LineHeight); }

// The width of one of `count` equal buttons with gaps between them. For 4 it is (1100 + 12) / 4 -
// 12 = 266, and 4 * 266 + 3 * 12 fills the 1100 again. The count must not be zero.
float ShareOfLine(size_t count) { return (LineWidth + Gap) / static_cast<float>(count) - Gap; }

void CommandLine(TestManager& panel, Node window, const std::vector<Command>& commands) {
  const Node line = Line(window);
  for (const Command& command : commands) CommandButton(panel, line, command, ShareOfLine(commands.size()));
}

// Lays out an input field and its command as two halves, 544 wide each. The caller stores the
// returned field in the panel.
Ref<ui::InputField> FieldLine(TestManager& panel, Node window, const std::string& name, const std::string& hint,
                              const Command& command) {
  const Node line = Line(window);
  const auto field = Picture(line, "ui/well").Named(name).Size(ShareOfLine(2), LineHeight).With<ui::InputField>();
  field->Placeholder = hint;
  field->Display = Text(field).Stretch(20);
  CommandButton(panel, line, command, ShareOfLine(2));
  return field;
}

void BossLine(TestManager& panel, Node window) {
  const Node line = Line(window);
  // The buttons narrow by themselves when EType grows, but each type needs a picture for both
  // layers named below.
  for (EType type : AllOf<EType>()) {
    const auto button = BlankButton(line, Tone::Info).Named(ToString(type) + "Boss");
    button.Size(ShareOfLine(AllOf<EType>().size()), LineHeight);
    for (const char* layer : {"_boss_body", "_boss_open"})
      Picture(button, "enemies/" + ArtName(type) + layer).Size(96).At(0, ButtonFaceLift);
    // The type is captured by value, because each button must keep its own after the loop has
    // moved on.
    button->OnClick.Add(&panel, [&panel, type] { panel.DirectFightBoss(type); });
  }
}

Node CommandWindow(Node parent, const std::string& name) {
  // The height begins at 0 and comes from FitContent, so another line needs no new number here.
  const auto window = Picture(parent, "ui/panel").Named(name).Size(WindowWidth, 0).BlockInput().With<ui::LayoutGroup>();
  window->Vertical = window->FitContent = true;
  window->Spacing = Gap;
  window->Padding = (WindowWidth - LineWidth) / 2;
  return window;
}

void BuildLobbyWindow(TestManager& panel, Node parent) {
  const Node window = panel.LobbyWindow = CommandWindow(parent, "LobbyWindow");
  CommandLine(panel, window,
              {{"Stars +10000", &TestManager::AddStar10000}, {"Rubies +10000", &TestManager::AddRuby10000}});
  CommandLine(panel, window,
              {{"Cats +100", &TestManager::AddAllCats100}, {"Items +100", &TestManager::AddAllEquipments100}});
  CommandLine(panel, window, {{"Levels +1", &TestManager::AllLevelPlusOne}, {"All max", &TestManager::AllMax}});
  panel.StageInputField = FieldLine(panel, window, "StageField", "Stage", {"Jump to stage", &TestManager::JumpStage});
  panel.TimeInputField = FieldLine(panel, window, "TimeField", "HHMMSS", {"Jump to time", &TestManager::JumpTime});
  BossLine(panel, window);
  CommandLine(panel, window, {{"Reset progress", &TestManager::ResetData, Tone::Danger}});
}

void BuildBattleWindow(TestManager& panel, Node parent) {
  panel.BattleWindow = CommandWindow(parent, "BattleWindow");
  CommandLine(panel, panel.BattleWindow,
              {{"Fill skills", &TestManager::FillAllSkills},
               {"Win", &TestManager::ForceWin, Tone::Confirm},
               {"Lose", &TestManager::ForceLose, Tone::Danger}});
}

void BuildResultWindow(TestManager& panel, Node parent) {
  panel.ResultWindow = CommandWindow(parent, "ResultWindow");
  CommandLine(panel, panel.ResultWindow,
              {{"Key +1", &TestManager::AddRoyalKey},
               {"Birch ad", &TestManager::ShowBirchAd},
               {"Alder ad", &TestManager::ShowAlderAd},
               {"Helix ad", &TestManager::ShowHelixAd}});
}

void BuildHandles(TestManager& panel, Node parent) {
  // The column is centred on x = 120, so the timer, 220 wide, reaches from 10 to 230 and ends just
  // short of the windows at 240.
  const auto handles = Column(parent, Gap).Pivot(side::Top).At(side::TopLeft, 120, -760);
  const auto handle = [&](const std::string& name, const std::string& icon, Operation fold) {
    IconButton(handles, icon, Tone::Plain).Named(name).Size(130)->OnClick.Add(&panel, fold);
  };
  handle("FoldLobby", "icons/home", &TestManager::FoldLobbyButtons);
  handle("FoldBattle", "icons/attack", &TestManager::FoldBattleButtons);
  handle("FoldResult", "currency/key", &TestManager::FoldResultButtons);
  panel.GameTimer = Text(handles).Named("GameTimer").FontSize(theme::SmallText).Size(220, 56);
}

// The callbacks run long after building. Those for battle and navigation therefore fetch the
// manager's Instance when called, not here.
void Connect(TestManager& panel, const MainScene& scene) {
  panel.BirchAds_Module = Only<BirchAdsRewardedAdModule>(scene);
  panel.AlderAds_Module = Only<AlderAdsRewardedAdModule>(scene);
  panel.HelixAds_Module = Only<HelixAdsRewardedAdModule>(scene);
  panel.GoToMainTab = [] {
    if (BlackBoard::IsBattlePage) BattleManager::Instance->Leave("MAIN");
    // The way back from a chest that is left now would be taken after the next one.
    GachaPageManager::OnGachaResultConfirmed.Clear();
    NaviManager::Instance->OnClickNaviButton(ENaviTab::Main);
  };
  panel.ForgetOwedRewards = [] {
    ForgetOwedBossChests();
    ForgetOwedShopChests();
    ForgetOwedPick();
    // Used up, and given to no battle.
    TakeNextBattleBuff();
  };
  panel.AddSkillPoint = [](int index, float share) { BattleManager::Instance->AddSkillPoint(index, share); };
  // The bar is looked up once, now, and kept by the callback. A count that comes while the bar is
  // not active is not passed on to it.
  panel.RoyalKeyDisplay = [bar = Only<RoyalChestKeyProgressDisplay>(scene)](int count) {
    if (bar->Object().IsActiveInScene()) bar->AddKey(count);
  };
}

}  // namespace

void BuildDebugPanel(MainScene& scene) {
  const auto canvas = scene.AddCanvas("DebugPanel", scene.FrontCamera, MainScene::Debug);
  auto& panel = *canvas.With<TestManager>();
  // The option is inverted here. With it off the panel is still built in full, so Connect's
  // lookups must succeed in either case.
  panel.DESTROY_ON_BUILD = !scene.Options.DebugPanel;
  Connect(panel, scene);

  const auto safeArea = SafeArea(canvas);
  BuildHandles(panel, safeArea);
  // Placed by the middle of its top edge, hence the half window: 240 + 580 = 820 puts the left
  // edge at 240, beside the handles.
  const auto windows = Column(safeArea, Gap).Pivot(side::Top).At(side::TopLeft, 240 + WindowWidth / 2, -760);
  BuildLobbyWindow(panel, windows);
  BuildBattleWindow(panel, windows);
  BuildResultWindow(panel, windows);
}

}  // namespace glimmora
