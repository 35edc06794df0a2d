/*
 * Lays out the quit question under the given root and stores its three buttons on the popup object
 * taken from that root. What a press does is not decided here.
 */
#include "scenes/popups/QuitPopup.h"

#include "game/flow/QuitGamePopup.h"
#include "scenes/widgets/Widgets.h"

namespace glimmora {

void BuildQuitPopup(Node root) {
  auto& popup = Popup<QuitGamePopup>(root);
  const auto window = Window(root, "QUIT_TITLE", {1120, 960});
  Picture(window, "cats/ice_normal").Size(360).At(0, 170);
  Label(window, "QUIT_QUESTION").Size(960, 150).Wrap().At(0, -110);
  popup.QuitButton = TextButton(window, "QUIT", Tone::Danger).Named("Quit").At(-245, -320);
  popup.ResumeButton = TextButton(window, "RESUME", Tone::Primary).Named("Resume").At(245, -320);
  popup.CloseButton = CloseCorner(window);
}

}  // namespace glimmora
