/*
 * Checks what the main page shows and starts: the Play button, the tutorial's timer, the stage
 * path and the cats on the planet. Most tests change the shared static state in PlayerManager or
 * BlackBoard, trigger a refresh by opening a page or calling an update, and then read colours,
 * sprites and texts from the scene. The last one instead watches the cats frame by frame.
 */
#include <gmock/gmock.h>

#include "battle/BattleManager.h"
#include "engine/ui/Pointer.h"
#include "framework/ui/UIEvent.h"
#include "game/common/BlackBoard.h"
#include "game/progress/PlayerManager.h"
#include "lobby/deck/LobbyDeckPageManager.h"
#include "lobby/main/LobbyMainPageManager.h"
#include "lobby/main/OnPlanetCatAnimator.h"
#include "lobby/main/OnPlanetCatsController.h"
#include "lobby/main/StagePathDisplayController.h"
#include "support/GameRig.h"

namespace glimmora {
namespace {

// A letter for each: white, grey, or a dash for one that is hidden.
std::string Shades(const std::vector<Ref<ui::Image>>& images) {
  std::string shades;
  // Being hidden comes before colour, so an inactive white image still gives a dash. The letters
  // keep the order of the images, which lets a whole row be compared as one string.
  for (Ref<ui::Image> image : images)
    shades += !image->Object().IsActiveInScene() ? '-' : image->Color == Color::White ? 'W' : 'g';
  return shades;
}

TEST(MainPage, PlayLeadsToOneBattleHoweverOftenItIsPressed) {
  GameRig game;
  game.Boot();
  EXPECT_EQ(game.Audio.Music, "music/lobby");
  BlackBoard::IsBuffed = true;
  BlackBoard::BuffValue = 1.2f;
  int battles = 0;
  // Counts openings of the battle page, so a second press that started another battle would show
  // up as 2.
  UIEvent::OpenPage.Add([&](const std::string& page) { battles += page == "BATTLE"; });

  game.Tap("Play");
  // The second press calls the handler itself and so arrives whatever lies over the button by
  // then.
  game.The<LobbyMainPageManager>().PlayButton->OnClick();
  EXPECT_EQ(game.Audio.Music, "");
  EXPECT_EQ(battles, 0);
  game.Wait(2);
  EXPECT_EQ(battles, 1);
  EXPECT_EQ(BattleManager::Instance->OneTimeBuff, 1.2f);
  EXPECT_EQ(game.Audio.Count("ui/play"), 1);
}

TEST(MainPage, TheTutorialsTimerWaitsForTheMainPage) {
  GameRig game;
  game.Launch();
  game.AwaitPage("MAIN");
  // Play is tapped as soon as MAIN is up, before the tutorial has opened. The popup must stay away
  // on the pages that follow and come once MAIN is open again.
  game.Tap("Play");
  game.Wait(2);
  EXPECT_EQ(game.Popup(), "");

  UIEvent::OpenPage("MAIN");
  game.AwaitPopup("TUTORIAL");
}

TEST(MainPage, TheDeckTabCountsANewPlayersCats) {
  GameRig game;
  game.Boot();
  EXPECT_EQ(game.TextOf("DeckTab/DeckAlert"), "4");
}

TEST(StagePath, ShowsTheCycleAndThePlayersPlaceInIt) {
  // Stages come in groups of five: 13 belongs to 11 to 15 and is third there, at index 2. Chips
  // are grey for stages passed and white from the current one on, giving ggWWW. Paths are grey up
  // to the current one, white at it and hidden after it, giving ggW--. Only the current marker is
  // white, giving ggWgg.
  const struct {
    int Stage;
    const char *First, *Last, *Chips, *Paths, *Markers;
  } cases[] = {{1, "1", "5", "WWWWW", "W----", "Wgggg"},
               {10, "6", "10", "ggggW", "ggggW", "ggggW"},
               {13, "11", "15", "ggWWW", "ggW--", "ggWgg"}};
  GameRig game;
  game.Boot();
  const auto& path = game.The<StagePathDisplayController>();
  for (const auto& expected : cases) {
    SCOPED_TRACE(expected.Stage);
    PlayerManager::Stage.CurrentStageNumber = expected.Stage;
    // Opening the page again makes the path read the new stage number.
    UIEvent::OpenPage("MAIN");
    EXPECT_EQ(game.TextOf("Chip0"), expected.First);
    EXPECT_EQ(game.TextOf("Chip4"), expected.Last);
    EXPECT_EQ(Shades(path.Viewer->Chips), expected.Chips);
    EXPECT_EQ(Shades(path.Viewer->Paths), expected.Paths);
    EXPECT_EQ(Shades(path.Stage), expected.Markers);
    // The devil stands at the fifth stage and shares its marker's colour, so it is white at stage
    // 10 and grey at 1 and 13.
    EXPECT_EQ(path.Devil->Color, path.Stage[4]->Color);
    // Only the current stage's chip is enlarged; the W in the markers tells which one that is.
    for (int index = 0; index < 5; ++index)
      EXPECT_EQ(path.Viewer->Chips[index]->Object().LocalScale.x > 1, expected.Markers[index] == 'W');
  }

  // The loop ends at stage 13, so the number goes back to 1 before the pictures of the first group
  // are checked.
  PlayerManager::Stage.CurrentStageNumber = 1;
  UIEvent::OpenPage("MAIN");
  EXPECT_EQ(path.Viewer->Chips[2]->Sprite.Name(), "stages/elite_fire");
  EXPECT_EQ(path.Viewer->Chips[3]->Sprite.Name(), "stages/chip_toxic");
}

TEST(PlanetCats, FollowTheDeck) {
  GameRig game;
  game.Boot();
  const auto& cats = game.The<OnPlanetCatsViewer>().SelectedCats;
  EXPECT_EQ(cats[3]->Sprite.Name(), "cats/wind_normal");

  PlayerManager::Deck.ExchangeCat(ECat::DarkEpicCat, ECat::ToxicNormalCat);
  // No frame is stepped afterwards, so the new sprite must be in place when this call returns.
  LobbyDeckPageManager::UpdateCatSlots();
  EXPECT_EQ(cats[1]->Sprite.Name(), "cats/dark_epic");
}

TEST(PlanetCats, JumpSpinAndTurnWithoutLeavingTheScreen) {
  GameRig game;
  game.Boot();
  // The cats are watched one after another, 3600 frames each, so that rare moves such as a spin
  // have time to occur.
  for (Ref<OnPlanetCatAnimator> cat : game.Find("Planet")->GetAllInChildren<OnPlanetCatAnimator>()) {
    float highest = 0;
    bool spun = false;
    std::set<float> facings;
    for (int frame = 0; frame < 3600; ++frame) {
      game.Step();
      highest = std::max(highest, cat->Object().AnchoredPosition.y);
      // Once set, the flag stays set, so a single turned frame is enough.
      spun |= cat->CatTransform->LocalRotation != NoRotation;
      facings.insert(cat->Object().LocalScale.x);
      // Its middle keeps half a cat from the edges.
      ASSERT_TRUE(Rect({{66, 66}, game.Device.Size - 66.0f}).Contains(ui::ScreenPointOf(*cat->CatTransform)));
    }
    EXPECT_THAT(highest, testing::AllOf(testing::Gt(700), testing::Le(810)));
    EXPECT_TRUE(spun);
    // A set is sorted and holds no duplicates: the cat must have faced both ways, and its x scale
    // must never have had another value.
    EXPECT_THAT(facings, testing::ElementsAre(-1, 1));
  }
}

}  // namespace
}  // namespace glimmora
