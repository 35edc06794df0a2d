/*
 * Carries out the styling calls of `Widget`, each by finding the component concerned on the object
 * and setting one field. With the bodies here, the header needs no more than a forward declaration
 * of `ui::Label`.
 */
#include "scenes/widgets/Widget.h"

#include "engine/ui/Label.h"

namespace glimmora::styling {
namespace {

template <class T>
T& Required(SceneObject& object) {
  return *Ref<T>(object.Get<T>());
}

}  // namespace

void Tint(SceneObject& object, Color color) { Required<Graphic>(object).Color = color; }
void MakeAdditive(SceneObject& object) { Required<Graphic>(object).Additive = true; }
void BlockInput(SceneObject& object) { Required<Visual>(object).TakesInput = true; }
void FontSize(SceneObject& object, float size) { Required<ui::Label>(object).FontSize = size; }
void Align(SceneObject& object, Vec2 alignment) { Required<ui::Label>(object).Alignment = alignment; }
void Wrap(SceneObject& object) { Required<ui::Label>(object).Wrap = true; }

void Resize(SceneObject& object, Vec2 size) {
  // A world sprite keeps its size in its renderer, anything else in its rectangle. The conditional
  // yields the chosen field itself, so the assignment writes straight to it.
  auto* sprite = object.Get<SpriteRenderer>();
  (sprite ? sprite->Size : object.SizeDelta) = size;
}

}  // namespace glimmora::styling
