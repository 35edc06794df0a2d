/*
 * Watches a running game for states that should not occur and throws a `RigFailure` with the
 * complaint at the first one. `Check` is meant for each frame: it compares the store, the
 * counters, the page and the turn with what the last call saw, so skipped frames would hide
 * changes. `CheckAtRest` measures growth against its own first call, `CheckSave` loads the save
 * again, and the check of a draw list looks at the geometry alone.
 */
#include "support/Invariants.h"

#include <malloc.h>

#include "battle/Grid.h"
#include "battle/board/PuzzleBoardManager.h"
#include "battle/field/EnemyBase.h"
#include "engine/render/DrawList.h"
#include "engine/ui/Label.h"
#include "framework/core/Format.h"
#include "game/common/BlackBoard.h"
#include "game/progress/PlayerManager.h"
#include "lobby/navigation/NaviManager.h"
#include "rewards/currency/CurrencyDisplay.h"

#ifdef __SANITIZE_ADDRESS__
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace glimmora {
namespace {

// Room for every popup and for full pools, which are made when they are first needed and then kept.
constexpr size_t MostNewObjects = 2500, MostNewHeapBytes = 4 << 20;

// Complaints are plain literals, so a check that passes builds no string. Those that need values
// in their text throw by themselves.
void Require(bool condition, const char* complaint) {
  if (!condition) throw RigFailure(complaint);
}

size_t HeapBytes() {
#ifdef __SANITIZE_ADDRESS__
  // The sanitizer brings its own allocator, so the C library's figures would not show the heap in
  // use.
  return __sanitizer_get_current_allocated_bytes();
#else
  // Adds the blocks that are mapped directly, which `uordblks` leaves out.
  return mallinfo2().uordblks + mallinfo2().hblkhd;
#endif
}

size_t CountObjects(const SceneObject& object) {
  size_t count = 1;
  for (const auto& child : object.OwnedChildren()) count += CountObjects(*child);
  return count;
}

void CheckDeck() {
  const DeckPlayData& deck = PlayerManager::Deck;
  std::set<EType> elements;
  for (ECat cat : deck.SelectedCats) {
    Require(PlayerManager::Cat.IsKnown(cat), "The deck has a cat that the player has not");
    elements.insert(TypeOf(cat));
  }
  // Both sizes are needed. Four cats of which two share an element give three elements, and five
  // cats could still give four.
  Require(elements.size() == 4 && deck.SelectedCats.size() == 4, "The deck is not four cats of four elements");
  for (EEquipment item : deck.EquippedEquipments) {
    Require(PlayerManager::Equipment.IsKnown(item), "An item is equipped that the player has not");
    Require(std::ranges::count(deck.EquippedEquipments, item) == 1, "An item is equipped twice");
  }
  Require(std::ssize(deck.EquippedEquipments) <= deck.AvailableEquipmentSlotCount, "More items than slots");
  Require(deck.AvailableEquipmentSlotCount <= DeckPlayData::MaxSlotCount, "Too many slots");
}

void CheckAmounts() {
  for (int amount : {PlayerManager::Star, PlayerManager::Ruby, PlayerManager::RoyalKey})
    Require(amount >= 0, "A currency is negative");
  for (const auto& row : PlayerManager::Cat.Rows) Require(row.Status.Stack >= 0, "A cat has negative copies");
  for (const auto& row : PlayerManager::Equipment.Rows) Require(row.Status.Stack >= 0, "An item has negative copies");
}

void CheckBoardAndField() {
  std::set<std::pair<int, int>> board, field;
  for (Ref<PuzzleBase> puzzle : PuzzleBoardManager::Instance->ListPuzzleOnBoard) {
    const GridPoint point = puzzle->Point();
    Require(point.y >= 0 && point.y < BoardRowCount, "A piece lies off the board");
    // `emplace` reports false for a cell that is already in the set.
    Require(board.emplace(point.x, point.y).second, "Two pieces share a cell");
  }
  Require(board.size() == ColumnCount * BoardRowCount, "The board has a hole");
  for (Ref<EnemyBase> enemy : EnemyBase::ListEnemiesOnField) {
    // The dead may remain in the list for a while, and a living enemy may stand where one lies.
    if (!enemy->IsAlive()) continue;
    for (GridPoint cell : enemy->Points()) Require(field.emplace(cell.x, cell.y).second, "Two enemies share a cell");
  }
}

void CheckGoodsAreStored() {
  const SavablePlayData* records[] = {&PlayerManager::Cat, &PlayerManager::Equipment, &PlayerManager::Deck,
                                      &PlayerManager::Shop};
  for (const SavablePlayData* record : records) {
    if (record->IsDirty()) throw RigFailure("A price is stored, but not the record " + record->SaveFileName());
  }
}

}  // namespace

Invariants::Invariants(GameRig& game)
    : game(game), counters{{{"STAR", game.The<StarCurrencyDisplay>()}, {"RUBY", game.The<RubyCurrencyDisplay>()}}} {}

void Invariants::Patience::WaitWhile(bool condition) {
  // Adds up only an unbroken wait: one call with the condition false sets it back to 0.
  Waited = condition ? Waited + Time::Delta() : 0;
  Require(Waited < MostSeconds, Complaint);
}

void Invariants::Check() {
  // Only a frame that writes can have changed them for good.
  if (!game.Store.Commits.empty()) {
    CheckAmounts();
    CheckDeck();
  }
  for (Counter& counter : counters) CheckCounter(counter);
  CheckProgress();
  // Remembers the last frame's answer, so the board is checked only in the frame in which input
  // opens, and not while a turn is moving the pieces.
  const bool tookInput = std::exchange(takesInput, BlackBoard::AllowPuzzleLinkInput());
  if (takesInput && !tookInput) CheckBoardAndField();
}

void Invariants::CheckCounter(Counter& counter) {
  const int stored = game.Store.GetInt(counter.Key), before = std::exchange(counter.Stored, stored);
  // A fall means that something was paid for. From 500 to 300 the records are checked; a rise, or
  // a fall to exactly 0, is passed over.
  if (stored < before && stored > 0) CheckGoodsAreStored();
  const CurrencyDisplay& display = *counter.Display;
  // A package's rubies fly to the counter only after its last chest.
  const bool isDue = display.IsRunning() && !(counter.Key == "RUBY" && game.Page() == "GACHA");
  // A new stored amount restarts the wait, so the counter has its full time to catch up with each
  // change.
  counter.Settling.WaitWhile(isDue && stored == before && display.Digit->Text != std::to_string(stored));
}

void Invariants::CheckProgress() {
  const std::string page = game.Page();
  Require(!page.empty(), "No page is open");
  Require(BlackBoard::IsBattlePage == (page == "BATTLE"), "A battle runs without its page, or the page without one");
  // Any scale other than 1 is allowed only in a paused battle, so one left over on another page is
  // found.
  Require(Time::Scale == 1 || (BlackBoard::IsPaused && page == "BATTLE"), "Time stands still outside a pause");
  const auto tab = NaviManager::TabOfCurrentPage();
  // A page that belongs to no tab gives an empty value and is not compared.
  Require(!tab || tab == NaviManager::SelectedTab, "The navigation bar and the page are at odds");
  // During a pause the wait is not called at all, so its time is kept rather than set back to 0.
  if (!BlackBoard::IsPaused) turn.WaitWhile(page == "BATTLE" && !BlackBoard::AllowPuzzleLinkInput());
  bridge.WaitWhile(page == "BRIDGE");
}

void Invariants::CheckAtRest() {
  CheckAmounts();
  CheckDeck();
  const Footprint now{CountObjects(*game.World.Root()), HeapBytes()};
  // The first call only sets the measure and so passes. From 1000 objects then, up to 3500 are
  // accepted later. Call it first when the game has settled, since the baseline never moves.
  if (!firstFootprint) firstFootprint = now;
  const Footprint& first = *firstFootprint;
  if (now.Objects > first.Objects + MostNewObjects || now.HeapBytes > first.HeapBytes + MostNewHeapBytes) {
    throw RigFailure(Format("The game has grown from {0} objects in {1:n0} bytes to {2} in {3:n0}", first.Objects,
                            first.HeapBytes, now.Objects, now.HeapBytes));
  }
}

void Invariants::CheckSave() {
  const Store::Values saved = game.Store.All();
  // Loading may correct records that do not fit together and write them back. A store that is
  // unchanged afterwards shows that nothing was corrected.
  PlayerManager::Load();
  Require(game.Store.All() == saved, "The save had to be repaired");
}

void Invariants::Check(const DrawList& list) {
  Require(!list.Batches.empty(), "Nothing is drawn");
  for (const DrawList::Vertex& vertex : list.Vertices) {
    // One test serves both coordinates: the sum is not finite if either is infinite or not a
    // number, even for opposite infinities.
    Require(std::isfinite(vertex.Position.x + vertex.Position.y), "A vertex is nowhere");
    Require(Rect{{0, 0}, {1, 1}}.Contains(vertex.Uv), "A vertex reads beyond its texture");
  }
  for (int index : list.Indices) Require(index >= 0 && index < std::ssize(list.Vertices), "An index has no vertex");
}

}  // namespace glimmora
