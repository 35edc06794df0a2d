/*
 * Lays art out in captioned grids and saves one picture for each grid. A scenario gathers its
 * exhibits, from whole folders or from a fixed list, and SaveSheet sizes a rig to their number,
 * fills the cells and saves while the rig is alive. Layout is in canvas units, which are scaled to
 * pixels only for the size of the screen.
 */
#include "Sheet.h"
#include "Studio.h"
#include "engine/ui/Effects.h"

namespace glimmora {
namespace {

using namespace sheet;

// Ten columns of 300 units make 3000, so a sheet is 1500 pixels wide.
constexpr float PixelsPerUnit = 0.5f;
constexpr int Columns = 10;
// A picture of full height centred at 145 covers 10 to 280, which keeps it clear of the caption at
// 302.
const Vec2 CellSize{300, 330}, PictureSize{280, 270};

// Layers that are shown on top of each other, under a caption.
struct Exhibit {
  std::string Caption;
  std::vector<std::string> Sprites;
  bool Grey = false;
};

// A nine-slice is stretched over its cell; anything else keeps its shape.
void AddExhibit(Node cell, const Exhibit& exhibit) {
  for (const std::string& name : exhibit.Sprites) {
    const Sprite sprite(name);
    // A plain sprite of 400 by 100 grows to 600 by 150, is cut to a box of 280 by 150, and keeps
    // its shape in there as 280 by 70.
    const Vec2 room = sprite.IsSliced() ? Vec2(PictureSize.x, sprite.Size().y) : 1.5f * sprite.Size();
    AddImage(cell, name, {CellSize.x / 2, 145}, glm::min(room, PictureSize)).PreserveAspect = true;
  }
  AddLabel(cell, exhibit.Caption, 32, {CellSize.x / 2, 302}, {PictureSize.x, 0});
  cell->Add<ui::Grayscale>().Factor = exhibit.Grey ? 1 : 0;
}

std::vector<Exhibit> ExhibitsOf(const std::vector<std::string>& folders) {
  std::vector<Exhibit> exhibits;
  for (const std::string& folder : folders) {
    for (const std::string& name : FakeAssets().List("art/" + folder, ".svg")) {
      exhibits.push_back({name, {folder + "/" + name}});
    }
  }
  return exhibits;
}

void SaveSheet(Studio& studio, const std::string& name, const std::vector<Exhibit>& exhibits) {
  // The division is in whole numbers and rounds up: 24 exhibits give 33 / 10 = 3 rows, so 990
  // units.
  const Vec2 size = CellSize * Vec2(Columns, (exhibits.size() + Columns - 1) / Columns);
  Rig rig(studio.Options(size * PixelsPerUnit));
  rig.Build([&](Node root) {
    const Node canvas = AddCanvas(root, size);
    for (int i = 0; i < std::ssize(exhibits); ++i) {
      // Boxes are placed by their centres: exhibit 13 is in column 3 of row 1, at {1050, 495}.
      AddExhibit(AddBox(canvas, CellSize * (Vec2(i % Columns, i / Columns) + 0.5f), CellSize), exhibits[i]);
    }
  });
  studio.Save("art_" + name);
}

Scenario SheetOf(const std::string& name, std::vector<std::string> folders) {
  // Captures copies, since the scenario runs after this call has returned. The folders are listed
  // only then.
  return {"art_" + name, [=](Studio& studio) { SaveSheet(studio, name, ExhibitsOf(folders)); }};
}

const Scenario sheets[] = {
    SheetOf("cats", {"cats", "loading", "app", "tutorial"}),
    SheetOf("pieces", {"pieces"}),
    SheetOf("enemies", {"enemies"}),
    SheetOf("battle", {"battle", "skills", "effects", "lights"}),
    SheetOf("goods", {"equipment", "chests", "currency", "shop"}),
    SheetOf("lobby", {"elements", "stages", "places"}),
    SheetOf("widgets", {"ui", "icons"}),
};

// Elements must be told apart without their colours.
const Scenario grey("art_grey", [](Studio& studio) {
  std::vector<Exhibit> exhibits;
  // Each element adds 4 pieces, 3 grey enemies and 3 coloured ones, which is exactly the 10
  // columns of a row. Another tier or rank would break that alignment.
  for (const std::string element : {"fire", "toxic", "ice", "wind", "light", "dark"}) {
    for (const char* tier : {"normal", "rare", "epic", "legend"}) {
      exhibits.push_back({element + " " + tier, {"pieces/" + element + "_" + tier}, true});
    }
    for (bool grey : {true, false}) {
      for (const char* rank : {"soldier", "elite", "boss"}) {
        const std::string stem = "enemies/" + element + "_" + rank;
        exhibits.push_back({element + " " + rank, {stem + "_body", stem + "_open"}, grey});
      }
    }
  }
  SaveSheet(studio, "grey", exhibits);
});

}  // namespace
}  // namespace glimmora
