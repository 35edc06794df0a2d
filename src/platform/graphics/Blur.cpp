/*
 * Halves the picture until its deviation suits five taps, smears it across and then down at that
 * level, and doubles it back up to the destination. Each level keeps a picture and a scratch
 * texture, created on first need and reused by later calls. The source is level zero's picture, so
 * it has to be drawn before the blur is applied.
 */
#include "platform/graphics/Blur.h"

namespace glimmora {
namespace {

constexpr float DeviationPerRadius = 0.6f;
// In pixels; taps further apart would show as double images.
constexpr float WidestTapSpacing = 1.7f;

}  // namespace

Texture CreateTarget(SDL_Renderer& renderer, GridPoint size) {
  Texture target(SDL_CreateTexture(&renderer, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_TARGET, size.x, size.y));
  if (!target) throw SdlError("Cannot create a render target");
  SDL_SetTextureScaleMode(target.get(), SDL_ScaleModeLinear);
  return target;
}

Blur::Level& Blur::LevelAt(int halvings) {
  while (std::ssize(levels) <= halvings) {
    // Rounding up keeps a side from reaching zero: 5 gives 3, then 2, then 1, and stays there.
    const GridPoint levelSize = levels.empty() ? size : (levels.back().Size + 1) / 2;
    levels.push_back({levelSize, CreateTarget(renderer, levelSize), CreateTarget(renderer, levelSize)});
  }
  return levels[halvings];
}

void Blur::Apply(float radiusPixels, SDL_Texture* destination) {
  const auto picture = [this](int halvings) { return LevelAt(halvings).Picture.get(); };
  int halvings = 0;
  float deviation = std::min(radiusPixels * DeviationPerRadius, static_cast<float>(size.y));
  // A radius of 10 gives a deviation of 6, then 3, then 1.5, so it takes two halvings.
  for (; deviation > WidestTapSpacing; deviation /= 2, ++halvings) Copy(picture(halvings), picture(halvings + 1));

  // Taken after the loop, since adding a level may move the others. The calls below find theirs
  // already there.
  const Level& level = LevelAt(halvings);
  Smear(level.Picture.get(), level.Scratch.get(), level.Size, {deviation, 0});
  Smear(level.Scratch.get(), halvings == 0 ? destination : level.Picture.get(), level.Size, {0, deviation});
  for (; halvings > 0; --halvings) Copy(picture(halvings), halvings == 1 ? destination : picture(halvings - 1));
}

void Blur::Copy(SDL_Texture* from, SDL_Texture* to) {
  SDL_SetRenderTarget(&renderer, to);
  SDL_SetTextureBlendMode(from, SDL_BLENDMODE_NONE);
  SDL_SetTextureAlphaMod(from, 255);
  SDL_RenderCopy(&renderer, from, nullptr, nullptr);
}

// Each tap is blended into the average of those before it. So rounding cannot darken the picture, and neither can
// the edges, where a shifted tap is simply missing.
void Blur::Smear(SDL_Texture* from, SDL_Texture* to, Vec2 area, Vec2 deviation) {
  Copy(from, to);
  SDL_SetTextureBlendMode(from, SDL_BLENDMODE_BLEND);
  float total = 1;
  for (float distance : {-1.0f, 1.0f, -2.0f, 2.0f}) {
    const float weight = std::exp(-distance * distance / 2);
    total += weight;
    // The first tap weighs 0.61 of a total of 1.61, which makes an alpha of 96.
    SDL_SetTextureAlphaMod(from, RoundTo<uint8_t>(255 * weight / total));
    const SDL_FRect shifted{distance * deviation.x, distance * deviation.y, area.x, area.y};
    SDL_RenderCopyF(&renderer, from, nullptr, &shifted);
  }
}

}  // namespace glimmora
