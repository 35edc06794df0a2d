#pragma once

#include "engine/services/Store.h"
#include "framework/localization/ZELKLocalizer.h"

namespace glimmora {

class MainScene;

// Tells the player, for as long as the store's commits fail, that progress is not being saved and why. The store
// keeps trying every frame, so the notice goes once a commit succeeds.
class SaveNotice : public Component {
 public:
  Node Panel;
  Ref<ZELKLocalizer> Message;

  // The language pack's key for a trouble; none for `None`.
  static const char* KeyOf(Store::ETrouble trouble);

 private:
  void Update() override;

  Store::ETrouble shown = Store::ETrouble::None;
  // Where it stands now.
  const void* placed = nullptr;
};

// Over every page, popup, cover and ad, where the page has nothing that it would hide, and deaf to taps.
void BuildSaveNotice(MainScene& scene);

}  // namespace glimmora
