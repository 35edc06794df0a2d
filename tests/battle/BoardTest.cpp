/*
 * Checks the rules of linking, blasting and refilling on boards laid out as text. `SetBoard` takes
 * the rows from the top, so the first string is y 3, while points count from the bottom. F, W and
 * T are elements, P is a paw, a dot is a frozen piece, and the signs |, -, + and # are special
 * pieces. A test usually sets a board, drags over it, and reads the link, the shots or the pieces
 * that are left. The fixture has already started a battle, as the board belongs to one.
 */
#include <gmock/gmock.h>

#include <ranges>

#include "battle/BattleManager.h"
#include "battle/Grid.h"
#include "battle/board/BoardRules.h"
#include "battle/board/PuzzleBoardManager.h"
#include "battle/board/PuzzleLinkHandler.h"
#include "battle/field/Projectile.h"
#include "effects/equipment/RateEquipment.h"
#include "effects/feedback/Banners.h"
#include "effects/skills/SkillButton.h"
#include "engine/services/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Pointer.h"
#include "framework/core/Format.h"
#include "game/common/BlackBoard.h"
#include "game/data/DataManager.h"
#include "support/BattleRig.h"

namespace glimmora {
namespace {

using testing::ElementsAre;
using Points = std::vector<GridPoint>;

class Board : public testing::Test {
 protected:
  Board() { game.StartBattle(); }

  Points Linked() const {
    Points points;
    // Copies the points in link order, so a test can compare the order as well as the choice of
    // pieces.
    for (Ref<PuzzleBase> puzzle : game.The<PuzzleLinkHandler>().ListLinkedPuzzle) points.push_back(puzzle->Point());
    return points;
  }

  // The last of the sounds that tell a link's length.
  std::string LastLinkSound() const {
    std::set<std::string> sounds;
    for (const auto& sound : game.The<PuzzleLinkHandler>().Clips) sounds.insert(sound.Clip.Name());
    // Searched from the newest sound back, passing over those that are not in the handler's own
    // list; an empty string if no link has sounded.
    const auto played = game.Audio.Played | std::views::reverse;
    const auto last = std::ranges::find_if(played, [&](const std::string& clip) { return sounds.contains(clip); });
    return last == played.end() ? "" : *last;
  }

  // The elements of the shots of the action that has just begun, in firing order.
  std::vector<EType> ShotsOfAction() {
    std::vector<Entity::Id> seen;
    std::vector<EType> types;
    // Shots come and go while the action runs, so each step is searched for new ones, and the ids
    // keep a shot in flight from counting twice. Call it straight after the link: once input is
    // open again, it stops at the first look.
    game.StepUntil([&] {
      for (Ref<Projectile> shot : Projectile::ListProjectile) {
        if (std::ranges::count(seen, shot.GetId()) > 0) continue;
        seen.push_back(shot.GetId());
        types.push_back(shot->ProjectileType);
      }
      return BlackBoard::AllowPuzzleLinkInput();
    });
    return types;
  }

  BattleRig game;
};

TEST_F(Board, LinksByTheRules) {
  // `Drag` is the way of the finger, `Link` what must be linked at its end. Only a return to the
  // piece just before the last shortens a link: {0, 0}, {1, 0}, {1, 1} and then {0, 0} leaves all
  // three.
  const struct {
    const char* What;
    Points Drag, Link;
  } cases[] = {
      {"straight and diagonal", {{0, 0}, {1, 0}, {2, 1}}, {{0, 0}, {1, 0}, {2, 1}}},
      {"not another element", {{0, 0}, {0, 1}}, {{0, 0}}},
      {"not two cells away", {{0, 0}, {0, 2}}, {{0, 0}}},
      {"back a step", {{0, 0}, {1, 0}, {2, 1}, {1, 0}}, {{0, 0}, {1, 0}}},
      {"back to the first piece", {{0, 0}, {1, 0}, {0, 0}}, {{0, 0}}},
      {"no piece twice", {{0, 0}, {1, 0}, {1, 1}, {0, 0}}, {{0, 0}, {1, 0}, {1, 1}}},
      {"a paw bridges elements", {{2, 1}, {3, 1}, {4, 1}}, {{2, 1}, {3, 1}, {4, 1}}},
      {"not a frozen piece", {{1, 0}, {2, 0}}, {{1, 0}}},
      {"not from a frozen piece", {{2, 0}, {1, 0}}, {{1, 0}}},
  };
  game.SetBoard({"WWWWWWW", "FWWWWWW", "IFFPTWW", "FF.WWWW"});
  for (const auto& [what, drag, link] : cases) {
    // The finger stays down after the trace, so the link is still there to be read.
    game.Trace(drag);
    EXPECT_EQ(Linked(), link) << what;
    // A step either way sounds the new length.
    EXPECT_EQ(LastLinkSound(), "board/link_" + std::to_string(link.size())) << what;

    // Pausing drops the link, to the sounds of its shrinking and no sound once it is gone.
    game.PressBack();
    game.Release();
    EXPECT_EQ(Linked(), Points{}) << what;
    EXPECT_EQ(LastLinkSound(), "board/link_1") << what;
    game.Tap("PauseWindow/Resume");
  }
  // None of the dropped links counted as a move.
  EXPECT_EQ(BattleManager::Instance->TurnIndex, 1);
}

TEST_F(Board, AFastDragLinksEveryPieceOnItsWayAndNoOtherAtAnyFrameRate) {
  const Points corners{{0, 0}, {3, 3}, {6, 3}, {3, 0}};
  // Two diagonals and a straight leg of three cells each, ten pieces in all. Every piece has the
  // same element, so only the path decides what is linked.
  const Points all{{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 3}, {5, 3}, {6, 3}, {5, 2}, {4, 1}, {3, 0}};
  game.SetBoard({"FFFFFFF", "FFFFFFF", "FFFFFFF", "FFFFFFF"});
  // Three cells at ten a second.
  for (int framesPerLeg : {18, 9, 3, 1}) {
    Input::Press(Bot::ScreenPointOf(corners[0]));
    for (size_t leg = 1; leg < corners.size(); ++leg) {
      // With one frame per leg the pointer jumps three cells at once, and the two between must be
      // found from the line it took.
      for (int frame = 1; frame <= framesPerLeg; ++frame) {
        Input::Move(
            Lerp(Bot::ScreenPointOf(corners[leg - 1]), Bot::ScreenPointOf(corners[leg]), 1.0f * frame / framesPerLeg));
        game.StepFrame(0.3 / framesPerLeg);
      }
    }
    game.Step();
    EXPECT_EQ(Linked(), all) << framesPerLeg;
    // Pausing drops the link without playing it, and the second press leaves the pause, so the
    // same board serves the next frame rate.
    game.PressBack();
    game.Release();
    game.PressBack();
  }
}

TEST_F(Board, MovesThatAreNoneLeaveTheTurnOpen) {
  game.SetBoard({"WWWWWWW", "WWWWWWW", "WWWWWWW", "PPF|WWW"});
  // Two paws and no element between them do not make a move, nor does the single plain piece that
  // follows.
  game.Link({{0, 0}, {1, 0}});
  game.Link({{2, 0}});
  // Leaving a special piece and coming back is no tap.
  game.Link({{3, 0}, {3, 1}, {3, 0}});

  EXPECT_TRUE(BlackBoard::AllowPuzzleLinkInput());
  EXPECT_EQ(Linked(), Points{});
  EXPECT_FALSE(game.IsShown("Segment"));
}

TEST_F(Board, ATouchThatBeginsOnASkillButtonLinksAndCastsNothing) {
  SkillButton& button = *BattleManager::Instance->SkillButtons.back();
  button.AddSkillPoint(1);
  int casts = 0;
  SkillButton::OnClickSkillButton.Add([&](EType) { ++casts; });
  // Makes sure that the filled button could be cast; otherwise no cast would prove nothing.
  ASSERT_TRUE(game.CanTap(button.Object()));
  game.SetBoard({"WWWWWWW", "WWWWWWW", "WWWWWWW", "WWWWWWW"});
  const Points drag{{6, 0}, {6, 1}, {5, 2}};
  Input::Press(ui::ScreenPointOf(button.Object()));
  // The moves all come before the next step, so the link has to keep the points that the finger
  // passed within one frame.
  for (GridPoint point : drag) Input::Move(Bot::ScreenPointOf(point));
  game.Step(2);
  EXPECT_EQ(Linked(), drag);

  game.Release();
  EXPECT_FALSE(BlackBoard::IsPlayerTurn);
  EXPECT_EQ(casts, 0);
  // The skill points were not spent either.
  EXPECT_TRUE(button.IsFull());
}

TEST_F(Board, PawsFireAsTheNextCatAndColumnsCloseUpward) {
  game.SetBoard({"PFPWWWW", ".WTPWWW", "TWWWWWW", "WWWWWWW"});
  // The first of them is frozen, and rises all the same.
  const Puzzles survivors{game.PuzzleAt({0, 2}), game.PuzzleAt({2, 1})};
  const Ref<PuzzleBase> consumed = game.PuzzleAt({1, 3});
  game.Link({{0, 3}, {1, 3}, {2, 3}, {2, 2}, {3, 2}});

  // A paw takes the element of the next cat in the link: the first becomes Fire, the third Toxic.
  // The last has none after it and keeps the Toxic that came before.
  EXPECT_THAT(ShotsOfAction(), ElementsAre(EType::Fire, EType::Fire, EType::Toxic, EType::Toxic, EType::Toxic));
  EXPECT_EQ(survivors[0]->Point(), GridPoint(0, 3));
  // Two pieces above it in column 2 were used up, so it rises from row 1 to row 3.
  EXPECT_EQ(survivors[1]->Point(), GridPoint(2, 3));
  // The reference turns empty once its piece is gone.
  EXPECT_FALSE(consumed);
  EXPECT_EQ(PuzzleBoardManager::Instance->ListPuzzleOnBoard.size(), 28u);
  // The fifth piece stays as a special one, though it was a paw. Only longer links have a banner.
  EXPECT_TRUE(game.PuzzleAt({3, 2}).IsSpecial());
  EXPECT_EQ(game.PuzzleAt({3, 2}).LinkType, EType::Toxic);
  EXPECT_EQ(game.The<TextEffectLinkAttack>().State(), Banner::TextEffectState::Hidden);
}

TEST_F(Board, ALinkLeavesTheSpecialPieceOfTheLongestLengthThatItReaches) {
  using Kind = std::optional<ESpecialPuzzleType>;
  const auto& kinds = DataManager::Balance().LinkedLengthSpecial;
  // The table runs from the longest length at the front to the shortest at the back. Tried are one
  // below the shortest, the shortest, the longest, and the whole board, which gives the same as
  // the longest.
  const std::pair<int, Kind> cases[] = {
      {kinds.back().Minimum - 1, std::nullopt},
      {kinds.back().Minimum, kinds.back().SpecialPuzzleType},
      {kinds.front().Minimum, kinds.front().SpecialPuzzleType},
      {ColumnCount * BoardRowCount, kinds.front().SpecialPuzzleType},
  };
  for (const auto& [length, kind] : cases) {
    // To and fro along the rows, from the top.
    Points snake;
    for (int i = 0; i < length; ++i) {
      const int row = i / ColumnCount, step = i % ColumnCount;
      // Odd rows run backwards so that neighbours in the link touch: i = 6 is {6, 3} and i = 7 is
      // {6, 2}, right below it.
      snake.emplace_back(row % 2 == 0 ? step : ColumnCount - 1 - step, BoardRowCount - 1 - row);
    }
    game.SetBoard({"FFFFFFF", "FFFFFFF", "FFFFFFF", "FFFFFFF"});
    const Ref<PuzzleBase> last = game.PuzzleAt(snake.back());
    game.PlayTurn(snake);

    // Below the shortest length the last piece is used up like the others, so the reference has to
    // be tested first.
    EXPECT_EQ(last && last->IsSpecial() ? Kind(last->SpecialType) : std::nullopt, kind) << length;
  }
  // The whole board is a longer link than any of the sounds tells.
  EXPECT_EQ(LastLinkSound(), game.The<PuzzleLinkHandler>().Clips.back().Clip.Name());
}

TEST_F(Board, ATappedSpecialPieceBlastsItsShape) {
  // A column has 4 cells and a row 7; the cross has 4 + 7 - 1 = 10, as its centre fires once.
  for (const auto& [letter, shots] : {std::pair('|', 4u), {'-', 7u}, {'+', 10u}, {'#', 16u}}) {
    game.SetBoard({"WWWWWWW", std::string("WWW") + letter + "WWW", "WWWWWWW", "WWWWWWW"});
    game.Link({{3, 2}});
    EXPECT_EQ(ShotsOfAction().size(), shots) << letter;
  }
}

TEST_F(Board, ABlastSparesFrozenPiecesAndOnlyBorrowsPaws) {
  game.SetBoard({"-.PTWWW", "WWWWWWW", "WWWWWWW", "WWWWWWW"});
  const Puzzles staying{game.PuzzleAt({1, 3}), game.PuzzleAt({2, 3})};
  game.Link({{0, 3}});

  using enum EType;
  // Six shots for a row of seven cells, since the frozen one does not fire.
  EXPECT_THAT(ShotsOfAction(), ElementsAre(Fire, Toxic, Wind, Wind, Wind, Fire));
  EXPECT_EQ(staying[0]->Point(), GridPoint(1, 3));
  EXPECT_TRUE(staying[1]->IsPaw());
  // The element it fired with is gone again, so the paw can still join any link.
  EXPECT_EQ(staying[1]->LinkType, None);
}

TEST_F(Board, SpecialPiecesBlastOnceEachInTheOrderTheyWereReached) {
  std::vector<std::pair<int, int>> columnAndCombo;
  PuzzleBoardManager::OnBlast.Add([&](const PuzzleBase& blaster) {
    columnAndCombo.emplace_back(blaster.Point().x, PuzzleBoardManager::Instance->ComboCount());
  });
  game.SetBoard({"|WW-WW|", "FFF|WWW", "FWWWWWW", "WWWWWWW"});
  // Long enough to leave a special piece, but its last one keeps its own kind. The first one's blast reaches it.
  game.Link({{0, 1}, {0, 2}, {1, 2}, {2, 2}, {3, 2}, {3, 3}});
  EXPECT_EQ(game.The<TextEffectLinkAttack>().Counter->Text, "6");
  EXPECT_EQ(game.The<TextEffectLinkAttack>().Weight->Text,
            Format("x{0:0.0}", DataManager::Balance().GetLinkCountWeight(6)));
  game.AwaitInput();

  // The link itself is combo 1. The column piece at {3, 2} blasts as 2 and reaches the row piece
  // at {3, 3}, which blasts as 3 and reaches both ends of the top row, 4 and 5.
  EXPECT_THAT(columnAndCombo, ElementsAre(std::pair(3, 2), std::pair(3, 3), std::pair(0, 4), std::pair(6, 5)));
  EXPECT_EQ(game.The<TextEffectCombo>().Counter->Text, "5");
  EXPECT_EQ(game.The<TextEffectCombo>().Weight->Text, "x1.4");

  // A tap begins the next action at the first combo.
  game.SetBoard({"WWWWWWW", "WWWWWWW", "WWWWWWW", "|WWWWWW"});
  game.Link({{0, 0}});
  game.AwaitInput();
  EXPECT_EQ(columnAndCombo.back(), std::pair(0, 1));
}

TEST_F(Board, ATurnNeverOpensWithoutAMove) {
  game.SetBoard({"FFWWWWW", "WWWWWWW", "WWWWWWW", "WWWWWWW"});
  game.Link({{0, 3}, {1, 3}});
  game.StepUntil([] { return BlackBoard::IsEnemyTurn; });
  // Set during the enemies' turn, before the next one opens. F and T do not match, the two paws
  // have no element beside them, and the rest is frozen, so there is no move until pieces are
  // drawn anew.
  game.SetBoard({"FT.....", ".......", "....PP.", "......."});
  // Raised so that the new draw is likely to bring paws, which the counts below need.
  StampEquipment::AdditivePawSpawnRate = 0.4f;
  int drawnPaws = 0;
  PuzzleBoardManager::OnCreatePaw.Add([&] { ++drawnPaws; });
  game.AwaitInput();

  EXPECT_EQ(BattleManager::Instance->TurnIndex, 2);
  EXPECT_FALSE(Bot::ChooseMove().empty());
  EXPECT_FALSE(game.PuzzleAt({2, 3}).Linkable);
  const Puzzles& board = PuzzleBoardManager::Instance->ListPuzzleOnBoard;
  ASSERT_GT(drawnPaws, 0);
  // Equal only if the event is raised for paws that end up on the board, and not for a draw that
  // was thrown away for lacking a move.
  EXPECT_EQ(drawnPaws, std::ranges::count_if(board, [](auto puzzle) { return puzzle->IsPaw(); }));
}

TEST_F(Board, TurnsPassWhenNoDrawCanHelp) {
  game.SetBoard({"FFWWWWW", "WWWWWWW", "WWWWWWW", "WWWWWWW"});
  game.Link({{0, 3}, {1, 3}});
  game.StepUntil([] { return BlackBoard::IsEnemyTurn; });
  // The free pieces are two columns apart, so whatever is drawn for them, none has a neighbour to
  // link with.
  game.SetBoard({"F.F.F.F", ".......", ".......", "......."});
  // Nor can a special piece that is frozen.
  game.PuzzleAt({1, 3}).PuzzleType = EPuzzleType::Special;

  // No input is given from here on; the turns have to pass by themselves until the enemies break
  // through.
  game.AwaitPage("FAILED");
}

}  // namespace

}  // namespace glimmora
