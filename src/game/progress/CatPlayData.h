#pragma once

#include "game/common/GlimmoraEvent.h"
#include "game/progress/InventoryPlayData.h"

namespace glimmora {

class CatPlayData : public InventoryPlayData<CatPlayDataRow> {
 public:
  static inline GlimmoraEvent::CatEvent OnCatLevelUp, OnCatStackAdded;

  void AddCatCount(ECat cat, int count);
  void RaiseLevel(ECat cat, int spendCount);
  void Repair(Repairs& repairs);

  std::string SaveFileName() const override { return saveFileName; }
  void Overwrite(const std::string& json) override;
  std::string ToText() const override;

  // This record's stored form begins with its own name, which is ignored when it is read.
  GLIMMORA_FIELDS_AS("<SaveFileName>k__BackingField, Rows", saveFileName, Rows);

 private:
  std::string saveFileName = "Cats";
};

}  // namespace glimmora
