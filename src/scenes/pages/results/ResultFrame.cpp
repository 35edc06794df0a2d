/*
 * Supplies what the clear and failed pages share: the shaded frame, the button row, the ad button
 * with its mark, and the row of deck cats. The builders run while the scene is put together,
 * before player data is there, so DeckCats uses a fixed picture and each cat looks up its portrait
 * when it is enabled later.
 */
#include "scenes/pages/results/ResultFrame.h"

#include "engine/scene/Time.h"
#include "framework/screen/SafeAreaFitters.h"
#include "framework/screen/ScreenAdjusters.h"
#include "game/data/DataManager.h"
#include "game/progress/PlayerManager.h"
#include "rewards/results/ResultPage.h"
#include "scenes/widgets/Widgets.h"

namespace glimmora {
namespace {

// One of the deck's cats, which hops for joy or sobs.
class DeckCat : public Component {
 public:
  // Position in the player's selected deck, which also shifts the cat's rhythm.
  int Slot = 0;
  glimmora::Mood Mood{};

 private:
  void OnEnable() override {
    // The page wakes before there is a deck.
    if (!PlayerManager::LoadComplete) return;
    const Sprite portrait = DataManager::Cat().Get(PlayerManager::Deck.SelectedCats.at(Slot)).PortraitSprite;
    // The sad picture is found by name, with "_sad" added to the portrait's own, so a cat's
    // portrait needs a sprite of that name beside it.
    Object().Get<ui::Image>()->Sprite = Mood == Mood::Sad ? Sprite(portrait.Name() + "_sad") : portrait;
  }

  void Update() override {
    const bool cheers = Mood == Mood::Cheering;
    // The absolute value makes two hops of one sine wave, so a cheering cat lands about every 3.14
    // / 4.2 = 0.75 seconds. The 0.9 per slot keeps neighbours out of step.
    const auto beat = static_cast<float>(std::sin(Time::Now() * (cheers ? 4.2 : 1.6) + Slot * 0.9));
    const float lift = std::abs(beat);
    // Strongest on the ground: a cheering cat is 1.12 wide and 0.88 high at lift 0, and halfway up
    // the squash is down to 0.12 × 0.25 = 0.03.
    const float squash = (cheers ? 0.12f : 0.04f) * (1 - lift) * (1 - lift);
    Object().AnchoredPosition.y = cheers ? 56 * lift : 0;
    Object().LocalScale = {1 + squash, 1 - squash, 1};
    // Uses the signed beat, so the cat leans to the other side with each hop.
    Object().LocalRotation = Euler(0, 0, (cheers ? 7 : 2) * beat);
  }
};

}  // namespace

Widget<SceneObject> ResultFrame(Node canvas, Color shade) {
  Group(canvas, "Shade").With<ui::Image>().Tint(shade).With<ResultBGResizer>();
  const auto frame = Group(canvas, "Frame").Size(Screen::ReferenceSize.x, Screen::ReferenceSize.y);
  frame.With<UIRectFromBottomToReferenceHeight>();
  return frame;
}

Widget<ui::LayoutGroup> ResultButtons(ResultPage& page, Node frame) {
  const auto row = Row(frame, 0).Named("Buttons").At(side::Bottom, 0, -240);
  page.ButtonLayout = row;
  page.HomeButton = IconButton(row, "icons/home", Tone::Plain).Named("Home").Size(200);
  page.ResultBGMAudioClip = AudioClip("music/result");
  return row;
}

Widget<ui::Button> AdButton(Node parent) {
  return IconTextButton(parent, "icons/ad", "CLAIM", Tone::Confirm).Named("Ad").Size(390, 160);
}

Widget<ui::Image> TakenMark(Node parent) { return Picture(parent, "icons/check").Size(136); }

Widget<SceneObject> DeckCats(Node parent, Mood mood) {
  const auto cats = Row(parent, 0).Named("Cats");
  for (int slot = 0; slot < std::ssize(DeckPlayData::StartingCats); ++slot) {
    // The seat has no height and the cat's pivot is at its feet, so the cats stand on the group's
    // own line and hop up from it.
    const auto seat = Group(cats, "Seat").Size(320, 0);
    Picture(seat, "places/shadow").At(0, 10);
    const auto cat = Picture(seat, "cats/fire_normal").Size(330).Pivot(side::Bottom).With<DeckCat>();
    cat->Slot = slot;
    cat->Mood = mood;
  }
  return cats.Object();
}

}  // namespace glimmora
