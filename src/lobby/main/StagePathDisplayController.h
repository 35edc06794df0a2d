#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace glimmora {

// Each list has an entry for every stage of a cycle.
class StagePathDisplayViewer : public Component {
 public:
  std::vector<Ref<ui::Image>> Chips;
  // The stretch of road that leads up to each chip.
  std::vector<Ref<ui::Image>> Paths;
  std::vector<Ref<ui::Label>> Numbers;
  Vec3 EnlargeScale{1.2f, 1.2f, 1};

  void UpdateStageNumber(int firstStageNumber);
  void UpdatePath(int lastIndex);
  void UpdateChipSize(int enlargeIndexSize);
  void UpdateChipType(int index, Sprite chipSprite) { Chips[index]->Sprite = chipSprite; }
  void ActiveStage(int index, bool active);
};

// Shows the five stages of the current cycle, and how far the player has come in it.
class StagePathDisplayController : public Component {
 public:
  Ref<StagePathDisplayViewer> Viewer;
  Node Layout;
  // Chips, by `EType`.
  std::vector<Sprite> Normal, Elite;
  // The marker over each chip. The boss's has `Devil` on it, and the others a text.
  std::vector<Ref<ui::Image>> Stage;
  std::vector<Ref<ui::Label>> Text;
  Ref<ui::Image> Devil;

  void Setup();

 private:
  void Wake() override;
  Routine WaitPlayData();
  void SetStageDisplay();
  void LightMarker(int currentIndex);
};

}  // namespace glimmora
