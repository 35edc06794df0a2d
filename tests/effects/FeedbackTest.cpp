#include <gmock/gmock.h>

#include "effects/feedback/Banners.h"
#include "effects/feedback/FloatingTexts.h"
#include "effects/feedback/Toasts.h"
#include "engine/ui/Effects.h"
#include "support/BattleRig.h"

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
  shown.Setup(7);
  rig.Wait(1.4);
  EXPECT_TRUE(shown.Object().IsActiveSelf());
  EXPECT_FALSE(idle.Object().IsActiveSelf());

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
  EXPECT_EQ(banner.State(), Center);

  game.Wait(0.2);
  EXPECT_EQ(banner.State(), Out);
  banner.Show(14, "x2.3");
  game.Wait(0.5);
  EXPECT_EQ(banner.State(), Center);
  EXPECT_EQ(banner.Object().LocalPosition(), banner.CenterLocalPosition);
  game.Wait(2.1);
  EXPECT_EQ(banner.State(), Hidden);
}

TEST(DamageNumbers, TellOwnElementAndCriticalHitsApart) {
  BattleRig game;
  game.StartBattle();
  EnemyBase& enemy = *EnemyBase::ListEnemiesOnField.front();
  EnemyBase::OnDamaged(enemy, 12'345, EType::Fire, EType::Fire, false);
  EnemyBase::OnDamaged(enemy, 8, EType::None, EType::None, true);
  game.Wait(0.3);

  const auto numbers = DamageNumbers(game);
  ASSERT_EQ(numbers.size(), 2u);
  EXPECT_EQ(numbers[0]->Damage->Text, "12.3K");
  EXPECT_EQ(numbers[0]->Damage->Color.WithAlpha(1), Color::Grey);
  EXPECT_NE(numbers[1]->Damage->Color.WithAlpha(1), Color::Grey);
  EXPECT_EQ(numbers[1]->Damage->Object().LocalScale.x, 1.5f * numbers[0]->Damage->Object().LocalScale.x);
  EXPECT_TRUE(game.IsShown("BATTLE_CRITICAL"));
  EXPECT_EQ(game.Audio.Count("battle/critical"), 1);
}

TEST(DamageNumbers, AreReusedButNeverSharedAfterABattleIsLeft) {
  BattleRig game;
  for (int hits : {2, 3}) {
    game.StartBattle();
    for (int i = 0; i < hits; ++i) EnemyBase::ListEnemiesOnField.front()->ValueDamage(EType::None, 1);
    EXPECT_EQ(std::ssize(DamageNumbers(game)), hits);
    game.GoHome();
  }
}

}  // namespace

}  // namespace glimmora
