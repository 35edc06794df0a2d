/*
 * Lays out the battle in world units: lanes and enemies in a clipped field above, the puzzle board
 * below, and the shots that cross from one to the other. The pieces, beams and shots all hang on
 * groups placed at the board's lower left cell, while enemies hang on one at the field's lower
 * left cell, so positions in them count from there. The parent groups made here are stored in the
 * battle as well as in their spawners, so that both work on the same objects. Spawners receive
 * templates and build nothing yet.
 */
#include "scenes/pages/battle/Battlefield.h"

#include "battle/BattleManager.h"
#include "battle/Grid.h"
#include "battle/board/BoardDarknessController.h"
#include "battle/board/PuzzleBoardManager.h"
#include "battle/board/PuzzleInputController.h"
#include "battle/board/PuzzleLinkHandler.h"
#include "battle/field/EnemySpawnController.h"
#include "battle/field/ProjectileEndDetector.h"
#include "battle/field/ProjectileRouter.h"
#include "battle/field/ProjectileSpawner.h"
#include "battle/ui/CameraShaker.h"
#include "effects/feedback/BlastBeamSpawner.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Effects.h"
#include "game/common/GlimmoraExtensions.h"
#include "scenes/templates/battle/BoardTemplates.h"
#include "scenes/templates/battle/EnemyTemplates.h"
#include "scenes/templates/battle/Sparkles.h"

namespace glimmora {
namespace {

constexpr float Cell = GlimmoraExtensions::BoardSquareSize;
constexpr float Width = ColumnCount * Cell, BoardHeight = BoardRowCount * Cell;
// Where the points (0, 0) of the field and of the board lie.
constexpr float LeftColumn = -5.7f, FieldBottomRow = -1.55f, BoardBottomRow = -9.55f;
// The row positions are centres of cells, so the middle is half of the height less one cell above
// the bottom row. Five rows of cells one unit high would put it 2 units up, on the third row.
constexpr float BoardMiddle = BoardBottomRow + (BoardHeight - Cell) / 2;
// Behind the top bar; nothing is seen above it.
constexpr float Ceiling = 13.5f;

// Back to front, with room between for each one's own layers.
enum EOrder { Lanes = 0, Board = 10, Enemies = 20, Blasts = 30, Shots = 40 };

// A group at the world's origin that is drawn only within the rectangle.
Node Clipped(Node parent, const std::string& name, Vec2 center, Vec2 size) {
  // The content moves back by as much as the mask moves out, so that children keep using world
  // positions: a mask at (0, 5) holds its content at (0, -5), which is the origin again. This
  // holds only if the parent is at the origin too.
  const auto mask = Group(parent, name).At(center.x, center.y).Size(size.x, size.y).With<ui::Mask>();
  return Group(mask, "Content").At(-center.x, -center.y);
}

Widget<SpriteRenderer> Band(Node parent, float width, float bottom, float top, Color color) {
  // Callers give the edges, and the sprite needs its centre: a bottom of 2 and a top of 6 give a
  // height of 4 at 4.
  return Group(parent, "Band").With<SpriteRenderer>().Size(width, top - bottom).At(0, (bottom + top) / 2).Tint(color);
}

void BuildLanes(Node field) {
  const auto lanes = Group(field, "Lanes").Order(Lanes);
  // One cell below the centre of the bottom row, thus half a cell below that row's lower edge.
  const float floor = FieldBottomRow - Cell;
  Band(lanes, Width, floor, Ceiling, theme::Night.WithAlpha(0.3f));
  for (int column = 0; column < ColumnCount; ++column) {
    const auto lane = Group(lanes, "Lane").At(LeftColumn + column * Cell, 0);
    // Tints columns 0, 2, 4 and so on, to tell neighbouring lanes apart.
    if (column % 2 == 0) Band(lane, Cell, floor, Ceiling, theme::Accent.WithAlpha(0.13f));
    WorldSprite(lane, "battle/danger").At(0, FieldBottomRow);
  }
  for (float side : {-1, 1}) {
    Band(Group(lanes, "Edge").At(side * Width / 2, 0), 0.05f, floor, Ceiling, theme::Accent.WithAlpha(0.6f));
  }
}

Ref<BoardDarknessController> BuildBoardFrame(Node board) {
  const Vec2 size{Width + 0.5f, BoardHeight + 0.4f};
  const auto frame = Group(board, "Frame").At(0, BoardMiddle).With<BoardDarknessController>();
  WorldSprite(frame, "battle/board").Size(size.x, size.y);
  for (int x = 0; x < ColumnCount; ++x) {
    for (int y = 0; y < BoardRowCount; ++y) {
      // The frame already stands at BoardMiddle, so this is taken off again; row 0 lands on
      // BoardBottomRow in the world, right under the pieces of that row.
      WorldSprite(frame, "pieces/cell").At(LeftColumn + x * Cell, BoardBottomRow - BoardMiddle + y * Cell);
    }
  }
  // Over the pieces, yet within the ten orders between Board and Enemies.
  constexpr int AbovePieces = 8;
  frame->Border = WorldSprite(frame, "battle/border").Size(size.x, size.y).Order(AbovePieces);
  frame->BorderGlow = WorldSprite(frame, "battle/border_glow")
                          .Size(size.x + 0.6f, size.y + 0.6f)
                          .Tint(frame->BorderBrightColor)
                          .Additive()
                          .Order(AbovePieces);
  return frame;
}

void BuildBoard(Node layer, Ref<Camera> camera, BattleManager& battle) {
  const auto board = Group(layer, "Board").Order(Board).With<PuzzleBoardManager>();
  board->BoardDarkener = BuildBoardFrame(board);
  // Slightly larger than the cells but smaller than the frame, so pieces outside the board are cut
  // off beneath its border.
  const Node inside = Clipped(board, "Inside", {0, BoardMiddle}, {Width + 0.3f, BoardHeight + 0.25f});
  // Cell (0, 0) is this group's origin. The battle and the board must hold the same group.
  board->PuzzleBoardParent = battle.PuzzleBoard = Group(inside, "Puzzles").At(LeftColumn, BoardBottomRow);
  board->PuzzleTemplate = BuildPuzzle;
  board->PuzzleFirstSetupSoundClip = AudioClip("board/first_fill");
  board->LinkSuccessSoundClip = AudioClip("board/link_success");
  board->SpecialPuzzleFireSoundClip = AudioClip("board/blast");

  board.With<PuzzleInputController>()->InputCamera = camera;
  auto& sounds = board.With<PuzzleLinkHandler>()->Clips;
  // One clip for each link length from 1 to 14, found by its number.
  for (int count = 1; count <= 14; ++count) sounds.push_back({count, AudioClip("board/link_" + std::to_string(count))});

  // Has the same origin as the puzzles, so a cell's position means the same in both.
  const auto beams = Group(layer, "Beams").At(LeftColumn, BoardBottomRow).With<BlastBeamSpawner>();
  // Hangs on the layer and not on the clipped board, so effects can reach past the board's edge
  // and over the enemies.
  beams->EffectParent = battle.BattleEffectParent = Group(layer, "BattleEffects").Order(Blasts);
  beams->RowBeam = BuildRowBeam;
  beams->ColumnBeam = BuildColumnBeam;
  beams->Burst = BuildBlastBurst;
}

void BuildEnemies(Node field, BattleManager& battle, Ref<Camera> camera, int arrivedBossOrder) {
  const auto spawner = Group(field, "EnemySpawner").With<EnemySpawnController>();
  spawner->EnemyFieldTransform = battle.EnemyField =
      Group(field, "Enemies").At(LeftColumn, FieldBottomRow).Order(Enemies);
  spawner->SoldierTemplate = BuildSoldier;
  spawner->EliteTemplate = BuildElite;
  // A template takes only the root, so the camera and the order are bound here, by copy, for
  // bosses that are built later.
  spawner->BossTemplate = [camera, arrivedBossOrder](Node root) { BuildBoss(root, camera, arrivedBossOrder); };
  spawner->ToxicChildSpawnEffectTemplate = BuildGuardSpawnEffect;
}

Widget<Collider> ShotCatcher(Node parent, const std::string& name, float bottom, float height) {
  // Takes the lower edge and centres the area above it.
  const auto area = Group(parent, name).At(0, bottom + height / 2).With<Collider>();
  area->Detects = layers::Projectile;
  // Twice the field's width, so it still catches shots up to half a width beyond either side.
  area->Size = {2 * Width, height};
  return area;
}

void BuildShots(Node field, BattleManager& battle) {
  const auto spawner = Group(field, "ProjectileSpawner").With<ProjectileSpawner>();
  spawner.With<ProjectileRouter>();
  // Placed at the board's origin though it belongs to the field, so a shot can start from a cell's
  // position.
  spawner->ProjectileParent = battle.ProjectileParent =
      Group(field, "Projectiles").At(LeftColumn, BoardBottomRow).Order(Shots);
  spawner->ProjectileTemplate = BuildProjectile;

  ParticleSettings shimmer = sparkles::Sparks("effects/spark", 18, 0.5f, 0.7f, {theme::Highlight, theme::Sky});
  shimmer.Area = {Width, 0.2f};
  // Above the upper half of a boss that has just arrived.
  constexpr float FarEnd = FieldBottomRow + (FieldRowCount + 0.5f) * Cell;
  ShotCatcher(field, "FarEnd", FarEnd, 4).With<ProjectileEndDetector>()->OnEndParticle =
      Particles(field, shimmer).At(0, 12.6f).Order(Shots);
  // Starts one unit above the first catcher, which ends at FarEnd + 4, and is tall enough to hold
  // a shot that has flown well past it.
  ShotCatcher(field, "KillZone", FarEnd + 5, 1000).With<ProjectileKillZone>();
}

}  // namespace

void BuildBattlefield(Node layer, Ref<Camera> camera, BattleManager& battle, int arrivedBossOrder) {
  battle.BattleFieldShaker = layer->Add<CameraShaker>();
  // A square from -13.5 to 13.5 on both axes, so its upper edge is the Ceiling, where the lanes
  // end too.
  const Node field = Clipped(layer, "Field", {0, 0}, Vec2(2 * Ceiling));
  BuildLanes(field);
  BuildBoard(layer, camera, battle);
  BuildEnemies(field, battle, camera, arrivedBossOrder);
  BuildShots(field, battle);
}

}  // namespace glimmora
