#include "scenes/SaveNotice.h"

#include "scenes/MainScene.h"
#include "scenes/widgets/Widgets.h"

namespace glimmora {
namespace {

// Below the lobby's counters and the battle's top bar, which take the top 200 units of the safe area.
constexpr float TopGap = 208;
constexpr float Width = 1320, Height = 164, Padding = 26;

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
  if (trouble == shown) return;
  shown = trouble;
  if (const char* key = KeyOf(trouble)) Message->SetKey(key);
  Panel->SetActive(trouble != Store::ETrouble::None);
}

void BuildSaveNotice(MainScene& scene) {
  const auto canvas = scene.AddCanvas("SaveNotice", scene.FrontCamera, MainScene::Notice);
  const auto notice = canvas.With<SaveNotice>();
  const auto panel = Picture(SafeArea(canvas), "ui/panel").Named("SaveNoticePanel").Size(Width, Height);
  Picture(panel, "ui/outline").Stretch(-4).Tint(theme::Alarm);
  notice->Message = Label(panel).Wrap().FontSize(46).Stretch(Padding);
  notice->Panel = panel.At(side::Top, 0, -TopGap).Pivot(side::Top).Hidden();
}

}  // namespace glimmora
