/*
 * Answers a purchase request with a confirmation popup instead of a payment. Purchase looks the
 * product up, keeps it in Asked and opens the popup by name; the popup reads Asked from the
 * service, shows the goods and, if confirmed, raises OnPurchased. AddTestPurchases joins the two
 * and has to run before the first purchase, since it registers the popup.
 */
#include "scenes/stand_ins/TestPurchase.h"

#include "engine/services/Log.h"
#include "game/data/DataManager.h"
#include "scenes/MainScene.h"
#include "scenes/popups/shop/OfferWindow.h"

namespace glimmora {
namespace {

constexpr const char* PopupName = "TESTPURCHASE";

class TestPurchaseService : public PurchaseService {
 public:
  ShopDataLibrary::IAPData Asked;

  void Purchase(const std::string& productId) override {
    const auto* product = DataManager::Shop().GetIAPData(productId);
    // For an unknown id no popup opens, and Asked keeps its former value.
    if (!product) return Log::Error("There is no product " + productId + " to sell.");
    // Set before the popup opens, because Setup reads it. One request is held at a time: the next
    // replaces it.
    Asked = *product;
    UIEvent::OpenPopup(PopupName);
  }
};

class TestPurchasePopup : public ZELKPopupBase {
 public:
  Ref<TestPurchaseService> Service;
  Ref<ui::Image> Goods;
  Ref<ZELKLocalizer> Name;
  Ref<ui::Button> ConfirmButton, CancelButton, CloseButton;

 private:
  void Setup() override {
    const auto& product = Service->Asked;
    // A package has its own picture and name, looked up through ChestItem. Other products, and a
    // package without an entry, use those of the product itself.
    const auto* package =
        product.Type == EIAPType::Package ? DataManager::Shop().GetPackageData(product.ChestItem) : nullptr;
    Goods->Sprite = package ? package->ShopItemSprite : product.ItemSprite;
    Name->SetKey(package ? package->PackageNameKey : product.ItemNameKey);
  }

  void OnPopupInEnd() override {
    WhileShown(ConfirmButton->OnClick, &TestPurchasePopup::Confirm);
    // Cancelling closes the popup without raising OnPurchased.
    for (Ref<ui::Button> button : {CancelButton, CloseButton}) WhileShown(button->OnClick, &TestPurchasePopup::Close);
  }

  void Confirm() {
    // Closes first, so that anything opened in answer to the purchase comes after this popup.
    Close();
    Service->OnPurchased(Service->Asked.name);
  }
};

void BuildPopup(Node root, Ref<TestPurchaseService> service) {
  auto& popup = Popup<TestPurchasePopup>(root);
  const OfferWindow window(root, "TEST_PURCHASE_TITLE", "lights/pink");
  popup.Service = service;
  popup.Goods = window.Goods(1).Size(560, 470).At(0, 44);
  // Setup swaps in sprites of other proportions, which must fit the same 560 by 470 box
  // undistorted.
  popup.Goods->PreserveAspect = true;
  popup.Name = Label(window.Showcase).FontSize(theme::ButtonText).Size(900, 100).At(side::Bottom, 0, 70);
  window.Note("TEST_PURCHASE_BODY");
  popup.CancelButton = TextButton(window.Panel, "CANCEL", Tone::Plain).Named("Cancel").At(-245, OfferWindow::ButtonsY);
  popup.ConfirmButton =
      TextButton(window.Panel, "TEST_PURCHASE_CONFIRM", Tone::Primary).Named("Confirm").At(245, OfferWindow::ButtonsY);
  popup.CloseButton = window.Close;
}

}  // namespace

Ref<PurchaseService> AddTestPurchases(MainScene& scene) {
  const Ref<TestPurchaseService> service = Group(scene.Root, "Purchases").With<TestPurchaseService>();
  scene.AddPopup(PopupName, [service](Node root) { BuildPopup(root, service); });
  return service;
}

}  // namespace glimmora
