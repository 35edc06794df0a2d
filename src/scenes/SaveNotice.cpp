#include "scenes/SaveNotice.h"

#include "framework/ui/ZELKPageController.h"
#include "scenes/MainScene.h"
#include "scenes/pages/lobby/NavigationBar.h"
#include "scenes/widgets/Widgets.h"

namespace glimmora {
namespace {

struct Place {
  // The edge of the safe area that it stands against, and how far from it.
  bool AtTheTop;
  float Gap;
  Vec2 Size;
};

// Each page's strip that nothing to see or tap needs.
// - The lobby's pages: just above the navigation bar and its raised tab. Below their counters it would hide the deck
// page's tabs.
// - A battle: the middle of the top bar, between the enemies' counter and the buff, in two lines. Below the bar is the
//   field, where the enemies come in, and below the board the skill buttons.
// - The result and chest pages: their bottom edge, under the buttons.
constexpr Place InTheLobby{false, NavigationBarHeight + 44, {1320, 120}}, InABattle{true, 14, {800, 148}},
    Elsewhere{false, 16, {1320, 120}};
constexpr float Padding = 18;

const Place& PlaceOn(const std::string& page) {
  if (page == "BATTLE") return InABattle;
  return page == "MAIN" || page == "SHOP" || page == "DECK" ? InTheLobby : Elsewhere;
}

}  // namespace

const char* SaveNotice::KeyOf(Store::ETrouble trouble) {
  switch (trouble) {
    case Store::ETrouble::NoRoom: return "SAVE_FAILS_NO_ROOM";
    case Store::ETrouble::CannotWrite: return "SAVE_FAILS_CANNOT_WRITE";
    case Store::ETrouble::None: break;
  }
  return nullptr;
}

void SaveNotice::Update() {
  const Store::ETrouble trouble = Store::Get().Trouble();
  if (trouble != shown) {
    shown = trouble;
    if (const char* key = KeyOf(trouble)) Message->SetKey(key);
    Panel->SetActive(trouble != Store::ETrouble::None);
  }
  const Ref<ZELKPageController> current = ZELKPageController::CurrentPage;
  const Place& place = PlaceOn(current ? current->PageName : "");
  if (std::exchange(placed, &place) == &place) return;
  Widget(*Panel)
      .Size(place.Size.x, place.Size.y)
      .Pivot(place.AtTheTop ? side::Top : side::Bottom)
      .At(place.AtTheTop ? side::Top : side::Bottom, 0, place.AtTheTop ? -place.Gap : place.Gap);
}

void BuildSaveNotice(MainScene& scene) {
  const auto canvas = scene.AddCanvas("SaveNotice", scene.FrontCamera, MainScene::Notice);
  const auto notice = canvas.With<SaveNotice>();
  const auto panel = Picture(SafeArea(canvas), "ui/panel").Named("SaveNoticePanel");
  Picture(panel, "ui/outline").Stretch(-4).Tint(theme::Alarm);
  notice->Message = Label(panel).Wrap().FontSize(46).Stretch(Padding);
  notice->Panel = panel.Hidden();
}

}  // namespace glimmora
