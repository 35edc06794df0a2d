#include "scenes/SaveNotice.h"

#include "game/common/BlackBoard.h"
#include "scenes/MainScene.h"
#include "scenes/widgets/Widgets.h"

namespace glimmora {
namespace {

struct Place {
  // From the top of the safe area.
  float Gap;
  Vec2 Size;
};

// Below the lobby's counters, which take the top 200 units of the safe area. In a battle, what lies below the top bar
// is the field, where the enemies come in: there it covers the middle of the bar, between the enemies' counter and
// the buff, in two lines.
constexpr Place InTheLobby{208, {1320, 120}}, InABattle{14, {800, 148}};
constexpr float Padding = 18;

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
  if (std::exchange(inABattle, BlackBoard::IsBattlePage) == inABattle && placed) return;
  placed = true;
  const Place& place = inABattle ? InABattle : InTheLobby;
  Widget(*Panel).Size(place.Size.x, place.Size.y).At(side::Top, 0, -place.Gap);
}

void BuildSaveNotice(MainScene& scene) {
  const auto canvas = scene.AddCanvas("SaveNotice", scene.FrontCamera, MainScene::Notice);
  const auto notice = canvas.With<SaveNotice>();
  const auto panel = Picture(SafeArea(canvas), "ui/panel").Named("SaveNoticePanel");
  Picture(panel, "ui/outline").Stretch(-4).Tint(theme::Alarm);
  notice->Message = Label(panel).Wrap().FontSize(46).Stretch(Padding);
  notice->Panel = panel.Pivot(side::Top).Hidden();
}

}  // namespace glimmora
