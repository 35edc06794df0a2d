#pragma once

#include <string_view>
#include <vector>

#include "framework/save/JsonFields.h"
#include "framework/save/SavablePlayData.h"
#include "game/common/Enums.h"
#include "game/progress/Repairs.h"

namespace glimmora {

struct InventoryItemStatus {
  // Far above what can be bought, and low enough for everything that loops or grows with a level.
  static constexpr int LevelLimit = 999;

  // Obtained at least once.
  bool Known = false;
  int Level = 1;
  // Copies held for levelling up.
  int Stack = 0;

  void AddStack(int count);
  void RaiseLevel(int spendCount);

  GLIMMORA_FIELDS(Known, Level, Stack);
};

struct CatPlayDataRow {
  using Key = ECat;

  ECat Cat{};
  ESkill SelectedSkill{};
  InventoryItemStatus Status;

  // A row that names no cat would stand for the first one.
  static constexpr std::string_view JsonRequired = "Cat";

  static CatPlayDataRow ForNewPlayer(ECat cat);
  ECat GetKey() const { return Cat; }

  GLIMMORA_FIELDS(Cat, SelectedSkill, Status);
};

struct EquipmentPlayDataRow {
  using Key = EEquipment;

  EEquipment Equipment{};
  InventoryItemStatus Status;

  static constexpr std::string_view JsonRequired = "Equipment";

  static EquipmentPlayDataRow ForNewPlayer(EEquipment equipment) { return {equipment}; }
  EEquipment GetKey() const { return Equipment; }

  GLIMMORA_FIELDS(Equipment, Status);
};

// What the cat record and the equipment record have in common: a row for everything that can be collected.
template <class Row>
class InventoryPlayData : public SavablePlayData {
 public:
  using Key = typename Row::Key;

  std::vector<Row> Rows;

  // Never null for a member of the enumeration once the progress is loaded.
  Row* GetRow(Key key);
  bool IsKnown(Key key);

  void Reset();
  // Mends what play can never make.
  void Repair(Repairs& repairs);

 protected:
  void AddCopies(Key key, int count);
  // Returns whether there was such a row.
  bool SpendCopiesOnLevel(Key key, int spendCount);

 private:
  Row& GetOrAddRow(Key key);
};

extern template class InventoryPlayData<CatPlayDataRow>;
extern template class InventoryPlayData<EquipmentPlayDataRow>;

}  // namespace glimmora
