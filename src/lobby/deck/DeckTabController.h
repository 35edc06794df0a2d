#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/common/GlimmoraEvent.h"

namespace glimmora {

class DeckTabViewer : public Component {
 public:
  Ref<ui::Image> Tab, Icon;
  Ref<ui::Label> Label;

  void UpdateButtonView(bool active);
};

class DeckTabController : public Component {
 public:
  static inline GlimmoraEvent::DeckTabEvent OnClickDeckTabButton;
  static inline EDeckTab CurrentTab = EDeckTab::Cats;

  EDeckTab TargetTab{};
  Ref<ui::Button> Button;
  Ref<DeckTabViewer> Viewer;

 private:
  void Wake() override;
  void OnClickButton();
  void UpdateTab() { Viewer->UpdateButtonView(TargetTab == CurrentTab); }
};

// Shows what belongs to the current tab. Until it first does, all is shown, so that every slot wakes with the scene.
class DeckSwitchController : public Component {
 public:
  struct DeckTabObjects {
    EDeckTab Tab;
    // The collection, and the bar above it.
    Node View, Deck;
  };

  std::vector<DeckTabObjects> DeckTabs;

 private:
  void Wake() override;
  void ActiveCurrentTabObjects() { ActiveTabObjects(DeckTabController::CurrentTab); }
  void ActiveTabObjects(EDeckTab tab);
};

}  // namespace glimmora
