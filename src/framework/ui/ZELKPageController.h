#pragma once

#include "framework/ui/UIEvent.h"
#include "framework/ui/ZELKPageManager.h"
#include "framework/ui/ZELKPanel.h"

namespace glimmora {

class ZELKPageController;

// The panels that a page hides when it is left for one other page.
struct QIXPageNode {
  Ref<ZELKPageController> PageToGo;
  std::vector<Ref<ZELKPanel>> ViewsToHide;
};

// Answers `UIEvent::OpenPage` for one page name.
class ZELKPageController : public Component {
 public:
  // Before the page shows anything.
  static inline StringEvent OnStartOpenPage;
  // In waking order.
  static inline std::vector<Ref<ZELKPageController>> ListZELKPages;
  // The page opened last, even if an unknown name has left no page current since.
  static inline Ref<ZELKPageController> CurrentPage;

  std::string PageName;
  // Shown and hidden when this page opens.
  std::vector<Ref<ZELKPanel>> ViewsToShow, PanelToHide;
  std::vector<QIXPageNode> QIXPageNodes;
  // The one on its own object when unset.
  Ref<ZELKPageManager> Manager;

  static Ref<ZELKPageController> GetCurrentPage();
  bool IsCurrentPage() const { return isCurrentPage; }
  void OnBackButton();

 protected:
  virtual void OnAwake() {}

 private:
  void Wake() override;
  void OnOpenPage(const std::string& name);
  void Open();
  void LeaveFor(const std::string& name);

  bool isCurrentPage = false;
};

}  // namespace glimmora
