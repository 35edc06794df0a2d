/*
 * Builds the lobby's picture of one cycle of stages: a road with a numbered chip and a marker for
 * each stage. StagePath gives the controller a normal and an elite chip picture for each element,
 * then lays the whole road, the stretches between stages over it, and the chips and markers on
 * top.
 */
#include "scenes/pages/lobby/StagePath.h"

#include "game/common/Enums.h"
#include "game/common/GlimmoraExtensions.h"
#include "lobby/main/StagePathDisplayController.h"
#include "scenes/widgets/ArtNames.h"
#include "scenes/widgets/Widgets.h"

namespace glimmora {
namespace {

using GlimmoraExtensions::BossCycleIndex;
using GlimmoraExtensions::EliteCycleIndex;
using GlimmoraExtensions::StagesPerCycle;

constexpr float ChipSpacing = 244, RoadY = -70, RoadStart = -630;

// Centres the row on the panel by whole-number division: in a cycle of five, index 2 stands at 0
// and index 0 at -488.
float ChipX(int index) { return ChipSpacing * static_cast<float>(index - StagesPerCycle / 2); }

Widget<ui::Image> Road(Node panel, float from, float to) {
  const auto road = Picture(panel, "stages/path").Size(to - from, 28).At((from + to) / 2, RoadY);
  // Lets the picture stretch to whatever length the stretch has.
  road->PreserveAspect = false;
  return road;
}

void AddChip(Node panel, int index, StagePathDisplayViewer& viewer) {
  const auto chip = Picture(panel, "stages/chip_none").Named("Chip" + std::to_string(index));
  viewer.Chips.push_back(chip.Size(184).At(ChipX(index), RoadY));
  viewer.Numbers.push_back(Text(chip).FontSize(80).Size(124, 96));
}

void AddMarker(Node panel, int index, StagePathDisplayController& path) {
  const auto marker = Picture(panel, "stages/marker").At(ChipX(index), 116);
  path.Stage.push_back(marker);
  // The boss gets no caption, so Text is one shorter than Stage, and their indices agree only
  // before the boss.
  if (index == BossCycleIndex) {
    path.Devil = Picture(marker, "stages/devil").Size(104).At(0, 18);
  } else {
    const auto caption = Label(marker, index == EliteCycleIndex ? "PATH_ELITE" : "PATH_NORMAL");
    path.Text.push_back(caption.FontSize(52).Size(160, 70).At(0, 12).As<ui::Label>());
  }
}

}  // namespace

Widget<SceneObject> StagePath(Node parent) {
  const auto root = Group(parent, "StagePath");
  const auto panel = Picture(root, "ui/rounded").Size(1320, 440).Tint(theme::Night.WithAlpha(0.6f));
  Picture(panel, "ui/outline").Stretch(-4).Tint(theme::Accent.WithAlpha(0.55f));
  auto& path = *root.With<StagePathDisplayController>();
  auto& viewer = *root.With<StagePathDisplayViewer>();
  viewer.EnlargeScale = {1.26f, 1.26f, 1};
  path.Viewer = viewer;
  path.Layout = panel;
  for (EType type : AllOf<EType>()) {
    path.Normal.emplace_back("stages/chip_" + ArtName(type));
    path.Elite.emplace_back("stages/elite_" + ArtName(type));
  }

  Road(panel, RoadStart, ChipX(BossCycleIndex)).Tint(theme::Accent);
  // Each stretch ends at its own chip. The first has no chip before it and starts at RoadStart: in
  // a cycle of five, ChipX(-1) is -732, so -630 is taken.
  for (int index = 0; index < StagesPerCycle; ++index)
    viewer.Paths.push_back(Road(panel, std::max(RoadStart, ChipX(index - 1)), ChipX(index)));
  for (int index = 0; index < StagesPerCycle; ++index) {
    AddChip(panel, index, viewer);
    AddMarker(panel, index, path);
  }
  return root;
}

}  // namespace glimmora
