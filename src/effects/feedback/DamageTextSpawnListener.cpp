/*
 * Answers each damage event with a pooled number at the enemy's centre and, for a critical hit, a
 * second text above it and a sound.
 */
#include "effects/feedback/DamageTextSpawnListener.h"

#include "battle/field/EnemyBase.h"
#include "effects/feedback/FloatingTexts.h"
#include "framework/audio/ZELKAudioManager.h"
#include "game/common/GlimmoraExtensions.h"
#include "game/data/DataManager.h"

namespace glimmora {

void DamageTextSpawnListener::Wake() { EnemyBase::OnDamaged.Add(this, &DamageTextSpawnListener::ShowDamageText); }

void DamageTextSpawnListener::ShowDamageText(EnemyBase& enemy, int64_t damage, EType projectileType, EType enemyType,
                                             bool isCritical) {
  Ref<FloatingText> word;
  if (isCritical) {
    auto& critical = CriticalText::Pool.Get(CriticalTextTemplate, TextEffectParent);
    critical.Object().SetPosition(enemy.Center() + Vec3(0, 0.95f, 0));
    critical.Setup();
    word = critical;
    ZELKAudioManager::Instance->PlaySFX(CriticalSoundClip);
  }

  // Without the first test, damage of type None on an enemy of type None would count as a match
  // and show the shield.
  const bool showShield = projectileType != EType::None && projectileType == enemyType;
  const Color color = showShield ? Color::Grey : DataManager::Type().Get(projectileType).Color;
  auto& number = EnemyDamageText::Pool.Get(DamageTextTemplate, TextEffectParent);
  number.Object().SetPosition(enemy.Center());
  // The critical text is made first so that the number can refer to it. After an ordinary hit the
  // reference is empty, which also clears one left from the number's last use.
  number.Above = word;
  number.Setup(GlimmoraExtensions::ToDamageString(damage), color, showShield, isCritical);
}

}  // namespace glimmora
