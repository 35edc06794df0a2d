#include "scenes/widgets/Widget.h"

#include "engine/ui/Label.h"

namespace glimmora::styling {
namespace {

template <class T>
T& Part(SceneObject& object) {
  return *Ref<T>(object.Get<T>());
}

}  // namespace

void Tint(SceneObject& object, Color color) { Part<Graphic>(object).Color = color; }
void MakeAdditive(SceneObject& object) { Part<Graphic>(object).Additive = true; }
void BlockInput(SceneObject& object) { Part<Visual>(object).TakesInput = true; }
void FontSize(SceneObject& object, float size) { Part<ui::Label>(object).FontSize = size; }
void Align(SceneObject& object, Vec2 alignment) { Part<ui::Label>(object).Alignment = alignment; }
void Wrap(SceneObject& object) { Part<ui::Label>(object).Wrap = true; }

void Resize(SceneObject& object, Vec2 size) {
  auto* sprite = object.Get<SpriteRenderer>();
  (sprite ? sprite->Size : object.SizeDelta) = size;
}

}  // namespace glimmora::styling
