/*
 * Assembles the main scene in a fixed order: managers and cameras, then popups, fade and ads, then
 * the pages, and the GameManager at the end. The Add methods are the tools for this, used here and
 * by the page builders; besides making objects they register canvases, popups and page settings.
 * Those lists start out in BuildManagers and BuildPopupCanvas, so nothing can be added before
 * these have run. The page settings gather in `pages` until BuildGameManager hands them over.
 */
#include "scenes/MainScene.h"

#include "engine/ui/Canvas.h"
#include "framework/audio/ZELKAudioManager.h"
#include "framework/audio/ZELKAudioPlayer.h"
#include "framework/screen/ZELKCameraResolutionFixer.h"
#include "framework/ui/ZELKBackButtonHandler.h"
#include "framework/ui/ZELKCanvasManager.h"
#include "framework/ui/ZELKPageController.h"
#include "framework/ui/ZELKPopupLibrary.h"
#include "framework/ui/ZELKPopupManager.h"
#include "game/data/DataManager.h"
#include "game/flow/FadeManager.h"
#include "game/progress/AlertManager.h"
#include "scenes/DebugPanel.h"
#include "scenes/SaveNotice.h"
#include "scenes/pages/BattlePage.h"
#include "scenes/pages/ChestPage.h"
#include "scenes/pages/CurrencyBar.h"
#include "scenes/pages/LobbyPages.h"
#include "scenes/pages/battle/Skills.h"
#include "scenes/pages/results/ClearPage.h"
#include "scenes/pages/results/FailedPage.h"
#include "scenes/popups/QuitPopup.h"
#include "scenes/stand_ins/Ads.h"
#include "scenes/widgets/Sky.h"
#include "scenes/widgets/Widgets.h"

namespace glimmora {
namespace {

using CanvasType = ZELKCanvasManager::EQIXCanvasType;

// For the cameras that no change of page turns off: the sky's behind the pages and the front one
// over them.
constexpr ECameraFlag EveryPage = ECameraFlag::Lobby | ECameraFlag::Battle | ECameraFlag::Gacha | ECameraFlag::Result;

}  // namespace

// Options is kept as a reference, so the caller's options must outlive this object.
MainScene::MainScene(Node root, const GameOptions& options) : Root(root), Options(options) {}

// Objects wake and start in the order in which they are built.
void MainScene::Build() {
  // Each step leaves something for later ones: this one `canvases` for AddCanvas, the next
  // FrontCamera, and BuildPopupCanvas `popups` for AddPopup.
  BuildManagers();
  BuildSkyAndCameras();
  BuildPopupCanvas();
  BuildFade();
  BuildAds(Group(Root, "Ads"), AddCanvas("AdCanvas", FrontCamera, Ads), Options.PlaceholderAds);
  AddPopup("QUIT", BuildQuitPopup);

  // Set before the pages are built, because they put this node among their views.
  CurrencyBar = AddCanvas("CurrencyBar", FrontCamera, Counters);
  BuildCurrencyBar(*this);

  BuildLobby(*this);
  BuildBattlePage(*this);
  BuildChestPage(*this);
  BuildClearPage(*this);
  BuildFailedPage(*this);

  BuildSaveNotice(*this);
  // Comes after the ads and pages, whose components it searches for.
  BuildDebugPanel(*this);
  BuildGameManager();
}

Widget<SceneObject> MainScene::AddCanvas(const std::string& name, Ref<Camera> camera, int order) {
  const auto object = Group(Root, name);
  const auto canvas = object.With<ui::CanvasScaler>().With<ui::Canvas>();
  canvas->Camera = camera;
  canvas->Order = order;
  // Registered as a SubCanvas. A caller that needs another type changes the last entry, which
  // works only until the next canvas is added.
  canvases->Canvases.push_back({name, CanvasType::SubCanvas, object.With<ZELKCanvas>()});
  return object;
}

// Unlike a canvas, a layer is not entered in `canvases`.
Widget<SceneObject> MainScene::AddLayer(const std::string& name, Ref<Camera> camera, int order) {
  const auto layer = Group(Root, name).With<Layer>();
  layer->Camera = camera;
  layer->Order = order;
  return layer.Object();
}

void MainScene::AddPopup(const std::string& name, Template build) {
  popups->PopupWindows.push_back({.name = name, .Template = std::move(build)});
}

Node MainScene::AddPageObject(const std::string& name, ECameraFlag flag, std::vector<Node> views) {
  const auto page = Group(Root, name).With<ZELKPageController>();
  page->PageName = name;
  for (Node view : views) {
    // A view shared by several pages, such as CurrencyBar, already has its panel from the first of
    // them and must not get a second.
    auto* panel = view->Get<ZELKPanel>();
    page->ViewsToShow.push_back(panel ? *panel : view->Add<ZELKPanel>());
  }
  // The views are moved from here, so this has to follow the loop that reads them.
  pages.push_back({name, flag, std::move(views)});
  return page;
}

Ref<Camera> MainScene::AddCamera(const std::string& name, ECameraFlag flag) {
  const auto camera = Group(Root, name).With<Camera>();
  // Depth follows the order of the calls: the sky's camera gets 0, the lobby's 1, and the front
  // camera, added last, 5.
  camera->Depth = cameraCount++;
  camera.With<ZELKFlagCamera>()->Flag = flag;
  return camera;
}

void MainScene::BuildManagers() {
  Group(Root, "Data").With<DataManager>()->SkillObjects = SkillTemplates();
  Alerts = Group(Root, "Alerts").With<AlertManager>();
  canvases = Group(Root, "Canvases").With<ZELKCanvasManager>();
  Group(Root, "BackKey").With<ZELKBackButtonHandler>();

  const auto audio = Group(Root, "Audio").With<ZELKAudioManager>();
  AudioPlayer = audio.With<ZELKAudioPlayer>();
  audio->BGMSource = audio.With<AudioSource>();
  audio->BGMTransition = audio.With<AudioSource>();
  audio->SFXSource = audio.With<AudioSource>();
}

void MainScene::BuildSkyAndCameras() {
  NightSky(AddCanvas("SkyCanvas", AddCamera("SkyCamera", EveryPage)));
  canvases->Canvases.back().Type = CanvasType::MainCanvas;

  LobbyCamera = AddCamera("LobbyCamera", ECameraFlag::Lobby);
  BattleCamera = AddCamera("BattleCamera", ECameraFlag::Battle);
  BattleCamera->Object().Add<ZELKCameraResolutionFixer>();
  GachaCamera = AddCamera("GachaCamera", ECameraFlag::Gacha);
  ResultCamera = AddCamera("ResultCamera", ECameraFlag::Result);
  FrontCamera = AddCamera("FrontCamera", EveryPage);
}

void MainScene::BuildPopupCanvas() {
  const auto manager = Group(Root, "PopupManager").With<ZELKPopupManager>();
  manager->DefaultPopupCamera = FrontCamera;
  manager->DefaultPopupCanvasParent = AddCanvas("Popups", FrontCamera, Popups);
  canvases->Canvases.back().Type = CanvasType::DefaultPopupCanvas;
  popups = manager.With<ZELKPopupLibrary>();
  AddBackdrops(*popups);
}

void MainScene::BuildFade() {
  const auto fade = Group(Root, "Fade").With<FadeManager>();
  const auto cover = AddCanvas("FadeCover", FrontCamera, Cover).Hidden();
  Fill(cover, theme::Night).BlockInput();
  fade->Fader = cover;
  fade->Group = cover.With<ui::CanvasGroup>();
}

// Last, so that everything else has started when it opens the first page.
void MainScene::BuildGameManager() {
  // Needs a page named FirstPage among `pages`. The reference points into that list, which must
  // not change while it is in use.
  const auto& firstViews =
      std::ranges::find(pages, GameManager::FirstPage, &GameManager::PageSettings::name)->TargetsToActive;
  for (const auto& page : pages) {
    // The test is against the first page's views, not those of the page at hand. A view shared by
    // two pages thus gets the same answer twice, whichever page comes last.
    for (Node view : page.TargetsToActive)
      view->Get<ZELKPanel>()->HideOnStart = std::ranges::count(firstViews, view) == 0;
  }
  // A page added after this point would not be among the manager's settings, so all page builders
  // have to run before.
  Group(Root, "GameManager").With<GameManager>()->PageSettingsData = pages;
}

}  // namespace glimmora
