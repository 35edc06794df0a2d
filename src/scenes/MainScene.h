#pragma once

#include "engine/render/Camera.h"
#include "framework/screen/ZELKFlagCamera.h"
#include "game/flow/GameManager.h"
#include "scenes/Game.h"
#include "scenes/widgets/Widget.h"

namespace glimmora {

class AlertManager;
class ZELKAudioPlayer;
class ZELKCanvasManager;
class ZELKPageManager;
class ZELKPopupLibrary;

// The main scene while it is being built: its cameras and managers, and the means to add canvases, pages and popups.
class MainScene {
 public:
  // The layers of the front camera, back to front.
  enum EFrontOrder { Counters, Popups, Tokens, Cover, Ads, Notice, Debug };

  MainScene(Node root, const GameOptions& options);
  void Build();

  const Node Root;
  const GameOptions& Options;

  // All sit at the origin and see 28.8 units of height. The battle's is boxed to 1 : 2; the others fill the screen.
  Ref<Camera> LobbyCamera, BattleCamera, GachaCamera, ResultCamera;
  // Runs on every page, over the others.
  Ref<Camera> FrontCamera;
  Ref<AlertManager> Alerts;
  Ref<ZELKAudioPlayer> AudioPlayer;
  // The star and ruby counters: a view that pages share.
  Node CurrencyBar;

  Widget<SceneObject> AddCanvas(const std::string& name, Ref<Camera> camera, int order = 0);
  // In world units.
  Widget<SceneObject> AddLayer(const std::string& name, Ref<Camera> camera, int order = 0);
  void AddPopup(const std::string& name, Template build);

  // The views are shown while the page is current. Its manager has an object of its own, which is always active.
  template <class Manager>
  Manager& AddPage(const std::string& name, ECameraFlag flag, std::vector<Node> views) {
    return AddPageObject(name, flag, std::move(views))->Add<Manager>();
  }

 private:
  Node AddPageObject(const std::string& name, ECameraFlag flag, std::vector<Node> views);
  Ref<Camera> AddCamera(const std::string& name, ECameraFlag flag);
  void BuildManagers();
  void BuildSkyAndCameras();
  void BuildPopupCanvas();
  void BuildFade();
  void BuildGameManager();

  Ref<ZELKCanvasManager> canvases;
  Ref<ZELKPopupLibrary> popups;
  std::vector<GameManager::PageSettings> pages;
  int cameraCount = 0;
};

}  // namespace glimmora
