#pragma once

#include <array>
#include <optional>
#include <vector>

#include "framework/save/JsonFields.h"
#include "framework/save/SavablePlayData.h"
#include "game/common/Enums.h"
#include "game/progress/Repairs.h"

namespace glimmora {

class DeckPlayData : public SavablePlayData {
 public:
  static constexpr std::array StartingCats{ECat::FireNormalCat, ECat::ToxicNormalCat, ECat::IceNormalCat,
                                           ECat::WindNormalCat};
  static constexpr int StartingSlotCount = 2, MaxSlotCount = 4;

  // Four cats of four elements, in slot order.
  std::vector<ECat> SelectedCats{StartingCats.begin(), StartingCats.end()};
  std::vector<EEquipment> EquippedEquipments;
  int AvailableEquipmentSlotCount = 1;
  // What the player has looked at on the deck page; everything else is new.
  std::vector<ECat> ListCheckedCat;
  std::vector<EEquipment> ListCheckedEquipment;

  bool IsNew(ECat cat) const;
  bool IsNew(EEquipment equipment) const;
  bool IsSelectedCat(ECat cat) const;
  bool IsSelectedEquipment(EEquipment equipment) const;
  bool HasAvailableSlot() const { return std::ssize(EquippedEquipments) < AvailableEquipmentSlotCount; }
  std::optional<ECat> GetSelectedCat(EType type) const;
  // None for a slot that is empty or not open.
  std::optional<EEquipment> GetEquipped(int slot) const;

  void ExchangeCat(ECat inCat, ECat outCat);
  // The caller makes sure that the item is not equipped already.
  void Equip(EEquipment equipment);
  void ExchangeEquipment(EEquipment inEquipment, EEquipment outEquipment);
  void Release(EEquipment equipment);
  void ExpandEquipmentSlot();
  void AddChecked(ECat cat);
  void AddChecked(EEquipment equipment);

  void Reset();
  // Mends what play can never make.
  void Repair(Repairs& repairs);

  std::string SaveFileName() const override { return "Deck"; }
  void Overwrite(const std::string& json) override;
  std::string ToText() const override;

  GLIMMORA_FIELDS(SelectedCats, EquippedEquipments, AvailableEquipmentSlotCount, ListCheckedCat, ListCheckedEquipment);

 private:
  void RepairSelectedCats(Repairs& repairs);
};

}  // namespace glimmora
