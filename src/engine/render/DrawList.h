#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/math/Math.h"

namespace glimmora {

// One frame as textured triangles, back to front, on black.
struct DrawList {
  struct Vertex {
    // Pixels from the upper left corner.
    Vec2 Position;
    // Premultiplied red, green, blue and alpha. Alpha 0 adds light, so glows join the same batch.
    std::array<uint8_t, 4> Color;
    Vec2 Uv;
  };

  struct Batch {
    int Page = 0;
    int FirstIndex = 0, IndexCount = 0;
    // Above 0: all that is drawn so far is first blurred with this radius in pixels.
    float BlurBefore = 0;
  };

  std::vector<Vertex> Vertices;
  std::vector<int> Indices;
  std::vector<Batch> Batches;
};

// Replaces the list's contents with the current world as its cameras see it.
void DrawFrame(DrawList& list);

}  // namespace glimmora
