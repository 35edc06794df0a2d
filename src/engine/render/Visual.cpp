#include "engine/render/Visual.h"

#include "engine/render/Camera.h"
#include "engine/scene/Registry.h"

namespace glimmora {
namespace {

// The walk spends most of its time waiting for memory. Asked for together, the children arrive together.
void PrefetchChildren(const SceneObject& object) {
  for (const auto& child : object.OwnedChildren()) {
    if (!child->IsActiveInScene()) continue;
    __builtin_prefetch(&child->AnchorMin);
    __builtin_prefetch(&child->LocalScale);
    __builtin_prefetch(child->OwnedChildren().data());
    for (const auto& component : child->OwnedComponents()) __builtin_prefetch(component.get());
  }
}

// The objects of the running layers, each of which is drawn in its own turn.
using LayerObjects = std::vector<const SceneObject*>;

void Collect(const SceneObject& object, DrawState& state, const LayerObjects& layers, std::vector<VisibleItem>& items) {
  state.Order += object.SortingOrder;
  const size_t first = items.size();
  for (const auto& component : object.OwnedComponents()) {
    auto* visual = component->IsRunning() ? component->AsVisual() : nullptr;
    if (!visual) continue;
    visual->Style(state);
    // All of an object's visuals are drawn in the style of all of them.
    for (size_t i = first; i < items.size(); ++i) items[i].State = state;
    if (state.IsDrawing || visual->TakesInput) items.push_back({visual, state});
  }
  if (state.IsDrawing && state.Alpha <= 0) return;

  PrefetchChildren(object);
  for (const auto& child : object.OwnedChildren()) {
    if (!child->IsActiveInScene() || std::ranges::find(layers, child.get()) != layers.end()) continue;
    DrawState below = state;
    below.ToScreen = state.ToScreen * child->MatrixIn(state.Bounds);
    below.Bounds = child->RectIn(state.Bounds);
    Collect(*child, below, layers, items);
  }
}

// Items are large, so it is their addresses that are sorted.
void AppendInOrder(const std::vector<VisibleItem>& found, std::vector<VisibleItem>& items) {
  std::vector<std::pair<int, const VisibleItem*>> ranks;
  ranks.reserve(found.size());
  for (const VisibleItem& item : found) ranks.emplace_back(item.State.Order, &item);
  if (!std::ranges::is_sorted(ranks)) std::ranges::stable_sort(ranks, {}, [](const auto& rank) { return rank.first; });
  for (const auto& [order, item] : ranks) items.push_back(*item);
}

}  // namespace

std::optional<Vec2> DrawState::ScreenToLocal(Vec2 point) const {
  const glm::mat2 axes{Vec2(ToScreen[0]), Vec2(ToScreen[1])};
  if (std::abs(glm::determinant(axes)) < 1e-6f) return std::nullopt;
  return glm::inverse(axes) * (point - Vec2(ToScreen[3]));
}

Rect DrawState::ScreenBounds() const {
  const Vec2 a = ToScreen * glm::vec4(Bounds.Min, 0, 1), b = ToScreen * glm::vec4(Bounds.Max, 0, 1);
  return {glm::min(a, b), glm::max(a, b)};
}

std::vector<VisibleItem> CollectVisuals(bool forDrawing) {
  auto layers = Registry<Layer>::All();
  LayerObjects layerObjects;
  for (Ref<Layer> layer : layers) layerObjects.push_back(&layer->Object());
  std::erase_if(layers, [](Ref<Layer> layer) { return !layer->Camera || !layer->Camera->IsRunning(); });
  std::ranges::stable_sort(layers, {}, [](Ref<Layer> layer) { return std::pair(layer->Camera->Depth, layer->Order); });

  // Growing the lists anew in every frame would cost as much as filling them.
  static std::vector<VisibleItem> found;
  static size_t mostItems = 0;
  std::vector<VisibleItem> items;
  items.reserve(mostItems);
  for (Ref<Layer> layer : layers) {
    const Mat4 worldToScreen = layer->Camera->ToScreen();
    const Mat4 toScreen = worldToScreen * layer->Object().ToWorld();
    DrawState state{.ToScreen = toScreen,
                    .WorldToScreen = worldToScreen,
                    .Bounds = layer->Object().LocalRect(),
                    .Clip = layer->Camera->PixelRect(),
                    .LayerScale = glm::length(Vec2(toScreen[0])),
                    .IsDrawing = forDrawing};
    found.clear();
    Collect(layer->Object(), state, layerObjects, found);
    AppendInOrder(found, items);
  }
  mostItems = std::max(mostItems, items.size());
  return items;
}

}  // namespace glimmora
