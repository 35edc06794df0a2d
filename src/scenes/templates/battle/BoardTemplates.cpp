/*
 * Builds the puzzle piece, the projectile, and the beams and burst of a blast by adding components
 * to a root and filling in the references they work with. BuildPuzzle gets its link lines and face
 * from two helpers, each returning the viewer struct for one controller. Drawing order follows
 * EPieceOrder across pieces, so the line of one piece stays beneath the face of its neighbour.
 * Lengths that follow the grid come from BoardSquareSize and the row and column counts.
 */
#include "scenes/templates/battle/BoardTemplates.h"

#include "battle/Grid.h"
#include "battle/board/PuzzleBase.h"
#include "battle/board/PuzzleCoverController.h"
#include "battle/board/PuzzleLinkLineController.h"
#include "battle/field/Projectile.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "framework/tween/Tweens.h"
#include "framework/tween/ZELKTweener.h"
#include "game/common/GlimmoraExtensions.h"
#include "scenes/templates/battle/FeedbackTemplates.h"
#include "scenes/templates/battle/Sparkles.h"

namespace glimmora {
namespace {

using namespace sparkles;
using GlimmoraExtensions::BoardSquareSize;

// Across all pieces, back to front.
enum EPieceOrder { Halo = 1, LineGlow, Line, Face, Overlay };

// Makes a hidden segment for each direction in the viewer's table and stores it through the
// table's member pointer, so a direction added there gets its segment without a change here.
PuzzleLinkLineViewer BuildLinkLine(Node root) {
  PuzzleLinkLineViewer viewer;
  for (const auto& [direction, segmentOfViewer] : PuzzleLinkLineViewer::Segments) {
    // The vector to the neighbour's centre. With squares of size s, direction (1, 1) gives a
    // length of about 1.41 s and a turn of 45 degrees, and (1, 0) gives s and 0.
    const Vec2 reach = Vec2(direction) * BoardSquareSize;
    const float length = glm::length(reach), degrees = glm::degrees(std::atan2(reach.y, reach.x));
    // Placed halfway along, so that it runs from centre to centre.
    const auto segment = Group(root, "Segment").At(reach.x / 2, reach.y / 2).Turn(degrees).Hidden();
    // The amber strip is wider than the highlight over it and shows as a rim on both sides.
    WorldSprite(segment, "pieces/link").Size(length, 1).Tint(theme::Amber).Order(LineGlow);
    WorldSprite(segment, "pieces/link").Size(length, 0.72f).Tint(theme::Highlight).Order(Line);
    viewer.*segmentOfViewer = segment;
  }
  return viewer;
}

PuzzleCoverViewer BuildFace(Node root, Node center) {
  PuzzleCoverViewer viewer;
  // Scale and flip sit on separate nodes, so changing one leaves the other alone. The starting
  // scale is the controller's own constant, which keeps the two in step.
  viewer.EnlargeTransform = Group(center, "Enlarge").Scale(PuzzleCoverController::smallScale);
  const auto flip = Group(viewer.EnlargeTransform, "Flip").Order(Face);
  viewer.FlipTweener = flip.With<ZELKTweener>();
  viewer.FlipTweener->tweenDuration = 0.12f;
  // A quarter turn about the y axis leaves the face edge-on, where its picture can change unseen.
  flip.With<RotationTween>()->End = {0, 90, 0};

  viewer.Cover = WorldSprite(flip, "pieces/paw");
  viewer.FrontGlow = WorldSprite(flip, "pieces/paw_glow").Additive().Hidden();
  viewer.FrontLight = WorldSprite(flip, "pieces/paw_glow").Additive().Hidden();
  // The seat of a linked piece comes and goes with its glow.
  WorldSprite(viewer.FrontGlow->Object(), "ui/circle").Size(2.16f).Tint(theme::Amber).Order(LineGlow - Face);
  // Order counts from that of the flip group, so Face is subtracted: Line - Face = 3 - 4 = -1,
  // which lands the seat on the level of the lines.
  WorldSprite(viewer.FrontGlow->Object(), "ui/circle").Size(1.98f).Tint(theme::Highlight).Order(Line - Face);

  // Six a second, living 0.35 s each, keep about two overlapping, so the light never goes out
  // between them. The burst of one lights it at once.
  viewer.BackLight = Particles(root, {.Additive = true,
                                      .Palette = {theme::Gold.WithAlpha(0.55f)},
                                      .Burst = 1,
                                      .Rate = 6,
                                      .Loop = true,
                                      .Lifetime = {0.35f},
                                      .Size = {3.4f},
                                      .SizeOverLife = {{0, 0.8f}, {1, 1}}})
                         .Order(Halo);
  viewer.BackOrbParticle = Particles(root, Flash("effects/glow", 3.8f, 0.5f)).Order(Halo);
  viewer.SpinWind =
      Effect(root, {Flash("effects/swirl", 2.4f, 0.35f), Sparks("effects/spark", 4, 0.55f, 1.3f)}).Order(Overlay);
  viewer.SpinWind->Settings.Spin = {-900};
  return viewer;
}

// Centred on the root and running along x; a caller turns the root for another direction.
void BuildBeam(Node root, int cells) {
  const float length = cells * BoardSquareSize;
  for (float width : {3.4f, 1.6f, 0.8f}) {
    // The flash has size 1, so the scale sets its dimensions directly. Three widths over one
    // another make the beam densest along its middle, and 1.5 times the length carries the glow
    // past both ends.
    OneShot(root, {Flash("effects/glow", 1, 0.5f)}).Object().LocalScale = {1.5f * length, width, 1};
  }
  // Four sparks per cell keep the density the same for any length: 20 for five cells, 28 for
  // seven.
  ParticleSettings sparks = Sparks("effects/spark", 4 * cells, 0.8f, 1);
  sparks.Area = {length, 0.6f};
  OneShot(root, {sparks});
}

}  // namespace

void BuildPuzzle(Node root) {
  root->Name = "Puzzle";
  auto& puzzle = root->Add<PuzzleBase>();
  root->Add<OnBoardMovementController>();
  // Small enough that a diagonal drag misses both side neighbours.
  auto& touchArea = root->Add<Collider>();
  touchArea.Layer = layers::Puzzle;
  // A straight drag between two diagonal squares passes about 0.71 square sizes from the centres
  // of both side neighbours, so the radius must stay below that.
  touchArea.Radius = 0.72f;

  root->Add<PuzzleLinkLineController>().Viewer = BuildLinkLine(root);
  puzzle.CoverCenter = Group(root, "Center");
  // The centre has to exist by now, because the face is hung from it.
  root->Add<PuzzleCoverController>().Viewer = BuildFace(root, puzzle.CoverCenter);
  puzzle.Ice = WorldSprite(root, "pieces/ice").Size(1.86f).Order(Overlay).Hidden();
  // Belongs to the ice, which starts hidden, so it shows only once the ice does.
  OneShot(puzzle.Ice, {Flash("effects/snowflake", 2.6f, 0.6f, theme::Sky), Sparks("effects/snowflake", 8, 0.5f, 1.5f)});
  puzzle.PaintTextEffectTemplate = BuildPaintText;
}

void BuildProjectile(Node root) {
  root->Name = "Projectile";
  auto& projectile = root->Add<Projectile>();
  root->Add<Body>().Mass = 0.55f;
  auto& collider = root->Add<Collider>();
  collider.Layer = layers::Projectile;
  collider.Radius = 0.4f;

  // Tail and glitter emit by distance travelled, so their spacing is the same at any speed: 3.5
  // per unit leaves 35 over ten units. In world space the particles stay where they were born
  // instead of moving with the projectile.
  const ParticleSettings tail{.Picture = Sprite("effects/glow"),
                              .Additive = true,
                              .Palette = {Color::White.WithAlpha(0.7f)},
                              .RateOverDistance = 3.5f,
                              .Loop = true,
                              .WorldSpace = true,
                              .Lifetime = {0.2f},
                              .Size = {2},
                              .SizeOverLife = {{0, 1, 0, -1}, {1, 0.25f}}};
  const ParticleSettings glitter{.Picture = Sprite("effects/spark"),
                                 .Additive = true,
                                 .RateOverDistance = 1,
                                 .Loop = true,
                                 .WorldSpace = true,
                                 .Area = {0.9f, 0.4f},
                                 .Lifetime = {0.25f, 0.4f},
                                 .Size = {0.3f, 0.55f},
                                 .SizeOverLife = {{0, 1}, {1, 0.2f}}};
  projectile.Trail = OneShot(root, {tail, glitter});
  projectile.ProjectileImage = WorldSprite(root, "pieces/paw").Size(1.25f).Order(1);
}

void BuildRowBeam(Node root) { BuildBeam(root, ColumnCount); }

// The turn makes the beam run along y, so its length is counted in rows.
void BuildColumnBeam(Node root) { BuildBeam(Widget(*root).Turn(90), BoardRowCount); }

void BuildBlastBurst(Node root) {
  OneShot(root, {Flash("effects/ring", 6, 0.45f), Flash("effects/burst", 4.2f, 0.35f),
                 Sparks("effects/star", 14, 0.7f, 3.2f)});
}

}  // namespace glimmora
