/*
 * Toasts, banners and the texts that float over a battle are checked for when they show, how they
 * look and where they are drawn. The timing tests show a text and step the rig to just before and
 * just after it should change. The drawing tests tint the letters of running texts in colours that
 * can be told apart, draw a frame into a DrawList and pick out the vertices by colour. The tint
 * goes onto live labels, so it has to be applied while the texts are running and before the frame
 * is drawn.
 */
#include <gmock/gmock.h>

#include "battle/Grid.h"
#include "effects/feedback/Banners.h"
#include "effects/feedback/FloatingTexts.h"
#include "effects/feedback/Toasts.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Screen.h"
#include "engine/ui/Effects.h"
#include "support/SkillRig.h"

namespace glimmora {
namespace {

std::vector<Ref<EnemyDamageText>> DamageNumbers(const Rig& rig) {
  return rig.World.Root()->GetAllInChildren<EnemyDamageText>();
}

TEST(Toast, AShowingThatComesBeforeItsStartRunsToItsEnd) {
  Rig rig;
  int ends = 0;
  StageNumberToast::OnEndShow.Add([&] { ++ends; });
  const Template build = [](Node root) {
    root->Add<ui::CanvasGroup>();
    root->Add<StageNumberToast>().Text = root->Add<ui::Label>();
  };
  auto& shown = rig.World.Root()->Instantiate<StageNumberToast>(build);
  auto& idle = rig.World.Root()->Instantiate<StageNumberToast>(build);
  // Called in the same frame as the toast is made, before any step has let it start. The second
  // toast is never set up and shows that one without a number hides itself.
  shown.Setup(7);
  rig.Wait(1.4);
  EXPECT_TRUE(shown.Object().IsActiveSelf());
  EXPECT_FALSE(idle.Object().IsActiveSelf());

  // The toast is still up after 1.4 seconds and gone after 1.6, and it must report its end exactly
  // once.
  rig.Wait(0.2);
  EXPECT_EQ(ends, 1);
  EXPECT_FALSE(shown.Object().IsActiveSelf());
}

TEST(Banner, HoldsAnewForEachShowAndComesBackWhileLeaving) {
  using enum Banner::TextEffectState;
  BattleRig game;
  game.StartBattle();
  Banner& banner = game.The<TextEffectCombo>();
  banner.Show(2, "x1.1");
  game.Wait(2);
  banner.Show(13, "x2.2");
  game.Wait(1.8);
  // The second show starts the hold anew: the banner is still in the middle 3.8 seconds after the
  // first one, and leaves between 1.8 and 2 seconds after the second.
  EXPECT_EQ(banner.State(), Center);

  game.Wait(0.2);
  EXPECT_EQ(banner.State(), Out);
  banner.Show(14, "x2.3");
  game.Wait(0.5);
  EXPECT_EQ(banner.State(), Center);
  // The position must match exactly, so a banner that was called back on its way out may not stop
  // short of its place.
  EXPECT_EQ(banner.Object().LocalPosition(), banner.CenterLocalPosition);
  game.Wait(2.1);
  EXPECT_EQ(banner.State(), Hidden);
}

TEST(DamageNumbers, TellOwnElementAndCriticalHitsApart) {
  BattleRig game;
  game.StartBattle();
  EnemyBase& enemy = *EnemyBase::ListEnemiesOnField.front();
  // The event is raised directly, so only the texts react and the enemy loses nothing. Grey is
  // expected where both elements are the same Fire.
  EnemyBase::OnDamaged(enemy, 12'345, EType::Fire, EType::Fire, false);
  EnemyBase::OnDamaged(enemy, 8, EType::None, EType::None, true);
  game.Wait(0.3);

  const auto numbers = DamageNumbers(game);
  ASSERT_EQ(numbers.size(), 2u);
  EXPECT_EQ(numbers[0]->Damage->Text, "12.3K");
  // Alpha is set to 1 before comparing, as the number may be partly faded at this moment.
  EXPECT_EQ(numbers[0]->Damage->Color.WithAlpha(1), Color::Grey);
  EXPECT_NE(numbers[1]->Damage->Color.WithAlpha(1), Color::Grey);
  EXPECT_EQ(numbers[1]->Damage->Object().LocalScale.x, 1.5f * numbers[0]->Damage->Object().LocalScale.x);
  EXPECT_TRUE(game.IsShown("BATTLE_CRITICAL"));
  EXPECT_EQ(game.Audio.Count("battle/critical"), 1);
}

TEST(DamageNumbers, AreReusedButNeverSharedAfterABattleIsLeft) {
  BattleRig game;
  // The second battle needs one text more than the first. Numbers left over from the first would
  // make five, and two hits sharing a text would make fewer than three.
  for (int hits : {2, 3}) {
    game.StartBattle();
    for (int i = 0; i < hits; ++i) EnemyBase::ListEnemiesOnField.front()->ValueDamage(EType::None, 1);
    EXPECT_EQ(std::ssize(DamageNumbers(game)), hits);
    game.GoHome();
  }
}

// The floating texts that are on, each with its letters tinted magenta, which nothing else in a battle is.
std::vector<Ref<ui::Label>> TintFloatingTexts(const Rig& rig) {
  std::vector<Ref<ui::Label>> labels;
  const auto tint = [&labels](auto texts, auto label) {
    for (const auto& text : texts) {
      if (!text->IsRunning()) continue;
      labels.push_back((*text).*label);
      // Alpha is kept so that fading goes on as usual, and a white gradient leaves the tint
      // unchanged.
      labels.back()->Color = Color{1, 0, 1, labels.back()->Color.a};
      labels.back()->Gradient = CornerColors::All(Color::White);
    }
  };
  tint(rig.World.Root()->GetAllInChildren<EnemyDamageText>(), &EnemyDamageText::Damage);
  tint(rig.World.Root()->GetAllInChildren<CriticalText>(), &CriticalText::Text);
  tint(rig.World.Root()->GetAllInChildren<PaintEffectText>(), &PaintEffectText::Text);
  return labels;
}

// Every magenta letter is drawn whole: as a quad of its own, none of whose corners lies on the edge of the view,
// where the drawing cuts what runs off, or on the top bar.
void ExpectWholeLettersInView(const Rig& rig, const std::vector<Ref<ui::Label>>& labels, const std::string& moment) {
  const Camera& camera = *Ref<Layer>(labels.front()->Object().GetInParents<Layer>())->Camera;
  const Rect pixels = camera.PixelRect();
  const SceneObject& bar = *rig.Find("TopBar");
  // Heights on the screen count upwards here, while vertices count downwards, so both limits are
  // turned over below. On a screen 1440 high, a bar that ends at 1300 puts the top of the view at
  // 140.5.
  const float barBottom = camera.WorldToScreen(bar.ToWorld() * glm::vec4(bar.LocalRect().Min, 0, 1)).y;
  // Half a pixel is taken off each side, so a corner that lies right on the edge, where a letter
  // has been cut, counts as outside.
  const Rect view{{pixels.Min.x + 0.5f, Screen::Size().y - std::min(pixels.Max.y, barBottom) + 0.5f},
                  {pixels.Max.x - 0.5f, Screen::Size().y - pixels.Min.y - 0.5f}};
  DrawList list;
  DrawFrame(list);
  int corners = 0, outside = 0;
  for (const DrawList::Vertex& vertex : list.Vertices) {
    const auto [r, g, b, a] = vertex.Color;
    // Drawn colours are already multiplied by alpha, so magenta at any stage of fading has red and
    // blue equal to alpha and no green.
    if (a == 0 || g != 0 || r != a || b != a) continue;
    ++corners;
    if (!view.Contains(vertex.Position)) ++outside;
  }
  ptrdiff_t letters = 0;
  for (Ref<ui::Label> label : labels) letters += std::ssize(label->Text);
  EXPECT_EQ(outside, 0) << moment;
  // Four corners a letter are expected, so one that was dropped altogether is noticed as well.
  EXPECT_EQ(corners, 4 * letters) << moment;
}

TEST(FloatingTexts, StayInViewAndOffTheTopBarAtTheEdgesOfEveryScreenShape) {
  struct Shape {
    Vec2 Size;
    float TopInset = 0, BottomInset = 0;
  };
  SkillRig game;
  game.Enter({});
  for (const Shape shape : {Shape{{720, 1440}}, {{1080, 2400}, 110, 50}, {{1080, 1920}}, {{1536, 2048}}}) {
    SCOPED_TRACE(shape.Size.x);
    game.Device.Size = shape.Size;
    game.Device.TopInset = shape.TopInset;
    game.Device.BottomInset = shape.BottomInset;
    game.ClearField();
    // Far corners of the field and of the board are used, as texts there are nearest to the edges
    // and to the top bar.
    for (GridPoint corner : {GridPoint{0, 0}, {6, 0}, {0, 7}, {6, 7}}) {
      EnemyBase& enemy = *game.Place(corner);
      EnemyBase::OnDamaged(enemy, 888'888'888'888, EType::Fire, EType::None, true);
    }
    for (GridPoint corner : {GridPoint{0, 0}, {6, 0}, {0, 3}, {6, 3}}) {
      game.PuzzleAt(corner).ChangeByPaint(ECat::IceNormalCat);
    }
    game.Wait(0.12);
    const auto labels = TintFloatingTexts(game);
    // Four damage numbers, four critical words and four paint texts.
    ASSERT_EQ(labels.size(), 12u);
    game.Step();
    ExpectWholeLettersInView(game, labels, "as they pop");
    game.Wait(1.1);
    ExpectWholeLettersInView(game, labels, "as they fade");
    // The texts run out before the next screen shape, which would otherwise count them again.
    game.Wait(1);
  }
}

// In pixels from the top of the screen: the highest and the lowest corner of the magenta quads, and of the cyan ones.
std::array<std::pair<float, float>, 2> MagentaAndCyanHeights() {
  DrawList list;
  DrawFrame(list);
  std::array<std::pair<float, float>, 2> heights;
  // Starting from the extremes lets the first matching vertex set both ends. Heights grow
  // downwards, so the highest corner has the smallest value.
  heights.fill({std::numeric_limits<float>::max(), std::numeric_limits<float>::lowest()});
  for (const DrawList::Vertex& vertex : list.Vertices) {
    const auto [r, g, b, a] = vertex.Color;
    // Exactly one of red and green may be zero, and the other has to equal alpha, as blue does.
    // White has neither at zero, so it is passed over.
    if (a == 0 || b != a || (r == 0) == (g == 0) || std::max(r, g) != a) continue;
    auto& [highest, lowest] = heights[r == 0];
    highest = std::min(highest, vertex.Position.y);
    lowest = std::max(lowest, vertex.Position.y);
  }
  return heights;
}

TEST(FloatingTexts, ACriticalWordHeldDownByTheTopBarStaysOverItsNumber) {
  SkillRig game;
  game.Enter({});
  game.ClearField();
  EnemyBase& enemy = *game.Place({3, FieldRowCount - 1});
  EnemyBase::OnDamaged(enemy, 131, EType::Fire, EType::None, true);
  // The waits add up, so the frames are taken 0.1, 0.4 and 1.1 seconds after the hit.
  for (const auto& [wait, moment] : {std::pair{0.1, "as they pop"}, {0.3, "as they rise"}, {0.7, "as they fade"}}) {
    game.Wait(wait);
    auto word = game.The<CriticalText>().Text, number = game.The<EnemyDamageText>().Damage;
    word->Gradient = number->Gradient = CornerColors::All(Color::White);
    word->Color = Color{1, 0, 1, word->Color.a};
    number->Color = Color{0, 1, 1, number->Color.a};
    const auto [magenta, cyan] = MagentaAndCyanHeights();
    // The lowest corner of the word may touch the highest corner of the number but not go below
    // it.
    EXPECT_LE(magenta.second, cyan.first) << moment;
  }
}

}  // namespace

}  // namespace glimmora
