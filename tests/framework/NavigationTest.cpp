/*
 * Drives pages, popups, backdrops and the back key through UIEvent calls and simulated taps, and
 * checks mainly the order in which things happen. Spy pages and popups append their lifecycle
 * steps to the shared list `calls`, where a tap that gets through to the canvas is recorded too.
 * Popups are built from templates when they are opened, so their behavior is steered through
 * static hooks on SpyPopup. Since the animations take time, tests either settle first or act on
 * purpose while a tween is still running.
 */
#include <gmock/gmock.h>

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "framework/tween/Tweens.h"
#include "framework/ui/ZELKBackButtonHandler.h"
#include "framework/ui/ZELKPageController.h"
#include "framework/ui/ZELKPopupBack.h"
#include "framework/ui/ZELKPopupBase.h"
#include "framework/ui/ZELKPopupManager.h"
#include "support/Rig.h"

namespace glimmora {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

constexpr float TweenSeconds = 0.2f;
// On the page's button, beside every popup's window.
const Vec2 Corner{10, 10};

std::vector<std::string> calls;
Event<int> news;

std::vector<std::string> TakeCalls() { return std::exchange(calls, {}); }

template <class Base>
class Spy : public Base {
 protected:
  // Base is a template parameter, so Object() is found only through `this->`.
  void Note(const std::string& call) { calls.push_back(this->Object().Name + " " + call); }
  void Initialize() override { Note("initialize"); }
  void Setup() override { Note("setup"); }
};

class SpyPage : public Spy<ZELKPageManager> {
  void OnBackButton() override { Note("back"); }
};

class SpyPopup : public Spy<ZELKPopupBase> {
 public:
  // Static, because a test has to set them before the popup it wants to influence has been built.
  static inline std::function<void(SpyPopup&)> InSetup, WhenClosed;
  Ref<ui::Button> Buy;

 private:
  void Setup() override {
    Spy::Setup();
    if (InSetup) InSetup(*this);
  }
  // The two bindings start at different moments: news is heard from the start of the opening
  // animation, the button only from its end. Both stop when closing starts.
  void OnPopupInStart() override { WhileShown(news, &SpyPopup::Hear); }
  void OnPopupInEnd() override {
    WhileShown(Buy->OnClick, [this] { Note("buy"); });
  }
  void OnPopupOutStart() override { Note("closing"); }
  void OnPopupOutEnd() override {
    Note("closed");
    if (WhenClosed) WhenClosed(*this);
  }
  void Hear() { Note("heard"); }
};

Template PopupOn(const std::string& backdrop) {
  // Captured by value, because the library keeps the builder long after this call has returned.
  return [backdrop](Node root) {
    const Node window = root->AddChild("Window");
    window->SizeDelta = {800, 800};
    root->Add<ZELKTweener>().tweenDuration = TweenSeconds;
    root->Add<ScaleTween>().Target = window;
    auto& popup = root->Add<SpyPopup>();
    popup.OverlayName = backdrop;
    popup.Buy = window->Add<ui::Button>();
  };
}

template <class Back, class Picture>
void BuildBackdrop(Node root) {
  root->Add<Picture>();
  root->Add<ui::Button>();
  // Outlasts the popup's own tween.
  root->Add<Back>().tweenDuration = TweenSeconds * 1.5f;
}

class Navigation : public testing::Test {
 protected:
  Navigation() {
    rig.Build([this](Node root) {
      const Node canvas = root->AddChild("Canvas");
      canvas->Add<ui::CanvasScaler>();
      canvas->Add<ui::Canvas>().Camera = root->AddChild("Camera")->Add<Camera>();
      BuildPages(canvas);
      BuildPopupManager(root->AddChild("Managers"), canvas);
    });
    ZELKPopupBase::PlayDefaultPopupInAudioClip.Add([this] { sounds += "in "; });
    ZELKPopupBase::PlayDefaultPopupOutAudioClip.Add([this] { sounds += "out "; });
  }

  void BuildPages(Node canvas) {
    // This button lies on the canvas itself, so "page tapped" means that neither a popup nor a
    // backdrop took the tap.
    canvas->Add<ui::Button>().OnClick.Add([] { calls.push_back("page tapped"); });
    for (const char* name : {"MAIN", "DECK", "SHOP"}) {
      const Node page = canvas->AddChild(name), view = page->AddChild("View");
      view->Add<ZELKTweener>().tweenDuration = TweenSeconds;
      auto& panel = view->Add<ZELKPanel>();
      panel.HideOnStart = true;
      page->Add<SpyPage>();
      pages[name] = page->Add<ZELKPageController>();
      pages[name]->PageName = name;
      pages[name]->ViewsToShow = {panel};
    }
    // Leaving MAIN for DECK hides MAIN's view, and opening SHOP hides DECK's. No other hiding is
    // set up, so any other view stays where it was.
    pages["MAIN"]->QIXPageNodes = {{pages["DECK"], pages["MAIN"]->ViewsToShow}};
    pages["SHOP"]->PanelToHide = pages["DECK"]->ViewsToShow;
  }

  static void BuildPopupManager(Node managers, Node canvas) {
    auto& library = managers->Add<ZELKPopupLibrary>();
    // A and B go to the default canvas and BARE to "front". LOST names a canvas that
    // MorePopupCanvas does not have.
    library.PopupWindows = {{.name = "A", .Template = PopupOn("BLACK")},
                            {.name = "B", .Template = PopupOn("BLUR")},
                            {"BARE", "front", PopupOn("")},
                            {"LOST", "nowhere", PopupOn("")}};
    library.PopupBacks = {{"BLACK", BuildBackdrop<PopupBlackBack, ui::Image>},
                          {"BLUR", BuildBackdrop<PopupBlurBack, ui::BlurImage>}};
    auto& manager = managers->Add<ZELKPopupManager>();
    manager.DefaultPopupCanvasParent = canvas;
    manager.MorePopupCanvas = {{"front", canvas->AddChild("Front")}};
    managers->Add<ZELKBackButtonHandler>();
  }

  // 0.4 s covers both the 0.2 s tween of a window and the 0.3 s tween of a backdrop.
  void Settle() { rig.Wait(2 * TweenSeconds); }
  // Clears the record at the end, so that a test sees only what follows the opening.
  SpyPopup& Show(const std::string& name) {
    UIEvent::OpenPopup(name);
    Settle();
    calls.clear();
    return *rig.Find(name)->Get<SpyPopup>();
  }
  // One tap and one piece of news must give exactly one entry each; a popup bound twice would add
  // more, and one still animating would lack "buy".
  void ExpectFullyShown(const std::string& name) {
    Settle();
    EXPECT_EQ(rig.Find(name + "/Window")->LocalScale, Vec3(1));
    calls.clear();
    rig.Tap(name + "/Window");
    news(1);
    EXPECT_THAT(TakeCalls(), ElementsAre(name + " buy", name + " heard"));
  }

  Rig rig;
  std::map<std::string, Ref<ZELKPageController>> pages;
  std::string sounds;
};

TEST_F(Navigation, APageIsAnnouncedAndSetUpAtEveryOpening) {
  ZELKPageController::OnStartOpenPage.Add([](const std::string& name) { calls.push_back(name); });
  UIEvent::OpenPage("MAIN");
  UIEvent::OpenPage("MAIN");
  // Initialize runs at the first opening only, while the announcement and Setup come every time,
  // the announcement first.
  EXPECT_THAT(TakeCalls(), ElementsAre("MAIN", "MAIN initialize", "MAIN setup", "MAIN", "MAIN setup"));

  UIEvent::OpenPage("UNKNOWN");
  rig.PressBack();
  // After an unknown name GetCurrentPage() gives nothing, although CurrentPage still holds MAIN.
  // The back key therefore reaches no page.
  EXPECT_FALSE(ZELKPageController::GetCurrentPage());
  EXPECT_EQ(ZELKPageController::CurrentPage, pages["MAIN"]);
  EXPECT_THAT(calls, IsEmpty());
}

TEST_F(Navigation, PagesHideOnlyWhatTheirNodesAndListsName) {
  // DECK has no node for MAIN, so both are shown after the third step. SHOP then hides DECK
  // through PanelToHide, but MAIN stays because its only node leads to DECK.
  const std::pair<std::string, std::vector<std::string>> walk[]{
      {"MAIN", {"MAIN"}}, {"DECK", {"DECK"}}, {"MAIN", {"DECK", "MAIN"}}, {"SHOP", {"MAIN", "SHOP"}}};
  for (const auto& [next, expected] : walk) {
    UIEvent::OpenPage(next);
    Settle();
    std::vector<std::string> shown;
    for (const auto& [name, page] : pages) {
      if (rig.IsShown(name + "/View")) shown.push_back(name);
    }
    EXPECT_EQ(shown, expected) << next;
    EXPECT_EQ(ZELKPageController::GetCurrentPage(), pages[next]);
  }
}

TEST_F(Navigation, APanelHiddenWhileItIsOffStillAnimatesIn) {
  // SHOP hides DECK's view before it was ever shown. That must not leave the tween running
  // backward when DECK opens right after.
  UIEvent::OpenPage("SHOP");
  UIEvent::OpenPage("DECK");
  rig.Step(2);
  EXPECT_EQ(rig.Find("DECK/View")->Get<ZELKTweener>()->TweenDirection(), ZELKTweener::ZELKTweenDirection::Forward);
}

TEST_F(Navigation, TheBackKeyClosesPopupsFromTheTopAndThenGoesToThePage) {
  UIEvent::OpenPage("DECK");
  // Opening A again moves it to the top instead of stacking it twice, so two presses empty the
  // stack and the third reaches DECK.
  for (const char* name : {"A", "B", "A"}) Show(name);
  EXPECT_TRUE(rig.CanTap(rig.Find("A/Window")));
  for (int press = 0; press < 3; ++press) {
    rig.PressBack();
    Settle();
  }
  EXPECT_THAT(calls, ElementsAre("A closing", "A closed", "B closing", "B closed", "DECK back"));
}

TEST_F(Navigation, ABackdropTakesEveryTapButClosesOnlyWhileFullyShown) {
  // The third round follows a closing without animation.
  for (const std::string name : {"A", "B", "A"}) {
    UIEvent::OpenPopup(name);
    calls.clear();
    rig.TapAt(Corner);
    Settle();
    EXPECT_THAT(calls, IsEmpty());
    // The first tap starts the closing and the second falls on the backdrop while it fades, so
    // neither reaches the page. The tap after settling does.
    rig.TapAt(Corner);
    rig.TapAt(Corner);
    Settle();
    rig.TapAt(Corner);
    EXPECT_THAT(calls, ElementsAre(name + " closing", name + " closed", "page tapped"));
    Show(name).CloseDirectly();
  }
  // With the option off, the backdrop still swallows the tap but no longer closes the popup.
  Show("A").ClickOverlayIsClose = false;
  rig.TapAt(Corner);
  EXPECT_THAT(calls, IsEmpty());
}

TEST_F(Navigation, ButtonsAnswerOnlyBetweenTheAnimations) {
  UIEvent::OpenPopup("A");
  // Still inside the opening animation: news arrives, but the button does not answer yet.
  rig.Step(5);
  rig.Tap("A/Window");
  news(1);
  EXPECT_THAT(calls, ElementsAre("A initialize", "A setup", "A heard"));
  ExpectFullyShown("A");

  UIEvent::ClosePopup("A");
  rig.Tap("A/Window");
  news(1);
  EXPECT_THAT(calls, ElementsAre("A closing"));
  EXPECT_EQ(sounds, "in out ");
}

TEST_F(Navigation, OpeningAgainAtAnyMomentRunsSetupAndBindsOnce) {
  SpyPopup& popup = Show("A");
  // Left alone, closed with animation, closed at once, and hidden without being closed.
  const std::function<void()> interruptions[]{[] {}, [&] { popup.Close(); }, [&] { popup.CloseDirectly(); },
                                              [&] { popup.Hide(); }};
  for (const auto& interrupt : interruptions) {
    // 3 frames interrupt the opening early; 30 give it far longer.
    for (int framesOpen : {3, 30}) {
      popup.Hide();
      UIEvent::OpenPopup("A");
      rig.Step(framesOpen);
      interrupt();
      rig.Step();
      calls.clear();
      UIEvent::OpenPopup("A");
      EXPECT_THAT(calls, ElementsAre("A setup"));
      ExpectFullyShown("A");
      EXPECT_TRUE(rig.Find("A/BLACK")->Get<ZELKTweener>()->IsOnEnd());
      // Every round reopens the same popup, so a second entry would mean that an interrupted
      // opening had left one behind.
      EXPECT_EQ(ZELKPopupBase::StackPopup.size(), 1u);
    }
  }
}

TEST_F(Navigation, APopupThatClosesItselfInSetupStaysClosed) {
  for (auto [name, close] : {std::pair{"A", &SpyPopup::Close}, {"B", &SpyPopup::CloseDirectly}}) {
    // A pointer to a member function fits here, as std::function calls it on the popup passed in.
    SpyPopup::InSetup = close;
    UIEvent::OpenPopup(name);
    EXPECT_FALSE(rig.IsShown(name));
    EXPECT_FALSE(ZELKPopupBase::CurrentPopup());
    news(1);
    EXPECT_THAT(calls, Not(Contains(name + std::string(" heard"))));
  }
  // The one sound comes from A's Close; CloseDirectly is silent, and neither popup got as far as
  // its opening sound.
  EXPECT_EQ(sounds, "out ");

  SpyPopup::InSetup = {};
  UIEvent::OpenPopup("A");
  ExpectFullyShown("A");
}

TEST_F(Navigation, APopupMayBeOpenedAgainFromTheEndOfItsClosing) {
  // The hook runs inside OnPopupOutEnd, so Open is called while the closing is still being
  // finished.
  SpyPopup::WhenClosed = &SpyPopup::Open;
  Show("A").Close();
  Settle();
  ExpectFullyShown("A");
}

TEST_F(Navigation, ClosingAllIsSilentAndAtOnce) {
  for (const char* name : {"A", "B", "BARE"}) Show(name);
  EXPECT_TRUE(rig.IsShown("Front/BARE"));
  sounds.clear();
  UIEvent::CloseAllPopups();
  news(1);
  // No settling before this tap: the backdrops must already be out of the way.
  rig.TapAt(Corner);
  EXPECT_THAT(calls, ElementsAre("BARE closing", "BARE closed", "B closing", "B closed", "A closing", "A closed",
                                 "page tapped"));
  EXPECT_EQ(sounds, "");
  EXPECT_FALSE(ZELKPopupBase::CurrentPopup());

  UIEvent::OpenPopup("A");
  // The next opening starts from scale 0 again, not from the full size at which the popup was cut
  // off.
  EXPECT_EQ(rig.Find("A/Window")->LocalScale, Vec3(0));
}

TEST_F(Navigation, APopupWithoutARowOrACanvasOpensNothing) {
  // UNKNOWN has no row in the library; LOST has one, but its canvas cannot be found. Closing them
  // afterwards must do no harm either.
  for (const char* name : {"UNKNOWN", "LOST"}) {
    UIEvent::OpenPopup(name);
    UIEvent::ClosePopup(name);
  }
  EXPECT_THAT(ZELKPopupBase::ListPopup, IsEmpty());
}

}  // namespace
}  // namespace glimmora
