/*
 * Furnishes the texts that float up in battle. Each builder adds its effect component to the root
 * it is given, creates the sprite or label under that root and stores the handles in the
 * component's fields, so that the component can reach its parts without a search.
 */
#include "scenes/templates/battle/FeedbackTemplates.h"

#include "effects/feedback/FloatingTexts.h"
#include "scenes/widgets/Widgets.h"

namespace glimmora {
namespace {

// `Label` returns the localizer, so `As` switches to the text component on the same object, which
// is the type the effects' fields are given.
Widget<ui::Label> Word(Node root, const std::string& key, float fontSize) {
  return Label(root, key).FontSize(fontSize).As<ui::Label>();
}

}  // namespace

void BuildDamageText(Node root) {
  root->Name = "Damage";
  auto& text = root->Add<EnemyDamageText>();
  text.Shield = WorldSprite(root, "enemies/pip").At(-0.9f, 0);
  text.Damage = Text(root).FontSize(0.8f);
  text.Damage->Material.OutlineWidth = 0.12f;
}

void BuildCriticalText(Node root) {
  auto& text = root->Add<CriticalText>();
  text.Text = Word(root, "BATTLE_CRITICAL", 0.4f).Order(1);
  text.Text->Gradient = CornerColors::Vertical(theme::Gold, theme::Alarm);
}

void BuildArrowText(Node root) {
  root->Add<ArrowEffectText>().Text = Word(root, "BATTLE_PIERCE", 0.66f).Tint(theme::Sky);
}

void BuildPaintText(Node root) {
  auto& text = root->Add<PaintEffectText>();
  text.Paint = WorldSprite(root, "effects/paint").At(0, 0.3f);
  text.Text = Word(root, "BATTLE_PAINT", 0.46f);
}

}  // namespace glimmora
