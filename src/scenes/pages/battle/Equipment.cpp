/*
 * Puts one component per item on a single object under the battle, then adds a pulse to each slot
 * of the top bar. Item does what all items need, and the caller sets templates on the reference it
 * returns. Those templates are only stored here; they build their effects when something runs
 * them. Items and slots are not linked directly: a pulse knows nothing but its slot number.
 */
#include "scenes/pages/battle/Equipment.h"

#include "battle/BattleManager.h"
#include "battle/ui/BattleHud.h"
#include "battle/ui/EquipmentDisplay.h"
#include "effects/equipment/ChargingEquipment.h"
#include "effects/equipment/EquipmentPulse.h"
#include "effects/equipment/FlameEquipment.h"
#include "effects/equipment/PaintEquipment.h"
#include "effects/equipment/PoisonEquipment.h"
#include "effects/equipment/RateEquipment.h"
#include "effects/equipment/RibbonEquipment.h"
#include "scenes/templates/battle/ControlSkills.h"
#include "scenes/templates/battle/EnemySensor.h"
#include "scenes/templates/battle/FeedbackTemplates.h"
#include "scenes/templates/battle/Sparkles.h"
#include "scenes/widgets/ArtNames.h"
#include "scenes/widgets/Widgets.h"

namespace glimmora {
namespace {

using namespace sparkles;

constexpr Color Pink = Color::Hex(0xff8fc0), Venom = Color::Hex(0xd27bff);

// Adds an item to the shared holder and returns it for further setup. The sound is looked up by
// the item's art name, the same name that Emblem uses for its icon, so a new item needs both
// assets under that name.
template <class T>
T& Item(Node holder, EEquipment equipment) {
  T& item = holder->Add<T>();
  item.Equipment = equipment;
  item.EffectSoundClip = AudioClip("equipment/" + ArtName(equipment));
  return item;
}

// The item's icon pops up where it has acted.
Template Emblem(EEquipment equipment, Color color) {
  return [=](Node root) {
    OneShot(root, {Flash("effects/ring", 2.8f, 0.45f, color), Sparks("effects/spark", 4, 0.6f, 1.3f, {color})});
    OneShot(root, {Pop("equipment/" + ArtName(equipment), 1.2f, 0.9f)}).At(-0.5f, 0.4f);
  };
}

void BuildFlame(Node root) {
  root->Name = "Flame";
  auto& flame = root->Add<FlameEffectObject>();
  // The sensor is made on the same object as the flame, and its radius is set afterwards.
  flame.Coll = EnemySensor(root);
  flame.Coll->Radius = 0.3f;
  const auto fire = Particles(root, Flash("effects/glow", 4.5f, 0.7f, theme::Amber));
  // A child of the glow, so both move together. The rate adds about 8 flames in half a second to
  // the 3 of the burst.
  Particles(fire, {.Picture = Sprite("effects/flame"),
                   .Burst = 3,
                   .Rate = 16,
                   .Duration = 0.5f,
                   .Area = {1.2f, 0.2f},
                   .Lifetime = {0.4f, 0.55f},
                   .Speed = {1.2f, 2.6f},
                   .Direction = {85, 95},
                   .Size = {0.7f, 1.2f},
                   .SizeOverLife = {{0, 0.4f, 0, 4}, {0.3f, 1}, {1, 0.3f}}})
      .At(0, -0.5f);
  // Refers to the outer system, the parent of the flames.
  flame.Flame = fire;
}

void AddPulse(Node slot, int index) {
  auto& pulse = slot->Add<EquipmentPulse>();
  pulse.Slot = index;
  pulse.Duration = 0.45f;
  // Swells to 1.28 a quarter of the way through and ends at 1 again, so that the slot keeps its
  // normal size after a pulse.
  pulse.ScaleCurve = {{0, 1, 0, 2}, {0.25f, 1.28f}, {1, 1}};
  // Sizes are in the top bar's units, hence 170 for a ring that is 2.8 in the world.
  pulse.Sparkle = Effect(
      slot, {Flash("effects/ring", 170, 0.45f, theme::Gold), Sparks("effects/spark", 4, 40, 100, {theme::Highlight})});
}

}  // namespace

// Reads the battle's Hud, its displays and TextEffectParent, so these must be set before the call.
void BuildEquipment(BattleManager& battle) {
  using enum EEquipment;
  const Node items = battle.Equipments = Group(battle.Object(), "Equipments");
  Item<RibbonEquipment>(items, Ribbon).BowTemplate = Emblem(Ribbon, Pink);
  Item<PoisonEquipment>(items, Poison).SplashTemplate = Emblem(Poison, Venom);
  Item<GunEquipment>(items, Gun);
  Item<FlameEquipment>(items, Flame).FlameTemplate = BuildFlame;
  Item<BatteryEquipment>(items, Battery).ChargeTemplate = ChargeFlash(theme::Mint);
  auto& arrow = Item<ArrowEquipment>(items, Arrow);
  arrow.TextEffectTemplate = BuildArrowText;
  arrow.TextEffectParent = battle.TextEffectParent;
  Item<StampEquipment>(items, Stamp);
  Item<PaintEquipment>(items, Paint);
  Item<ChargerEquipment>(items, Charger).ChargeTemplate = ChargeFlash(theme::Sky);
  Item<DiceEquipment>(items, Dice);

  int slot = 0;
  // Slots are numbered from 0 in the order of the displays, so reordering that list changes which
  // one each pulse answers to.
  for (Ref<EquipmentDisplay> display : battle.Hud->EquipmentDisplays) AddPulse(display->Object(), slot++);
}

}  // namespace glimmora
