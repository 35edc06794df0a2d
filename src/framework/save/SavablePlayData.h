#pragma once

#include <string>

namespace glimmora {

// A record that is kept as JSON text under one key of the settings store.
class SavablePlayData {
 public:
  virtual ~SavablePlayData() = default;

  virtual std::string SaveFileName() const = 0;
  // Replaces the contents. Throws JsonFormatError, having changed nothing, on a text that it cannot read.
  virtual void Overwrite(const std::string& json) = 0;
  virtual std::string ToText() const = 0;

  bool IsDirty() const { return dirty; }
  void SetDirty() { dirty = true; }
  // Writes a changed record, or any when forced. It does not flush the store.
  void Save(bool force);
  // Returns whether the store has the record. What `Overwrite` throws reaches the caller.
  bool Load();

 protected:
  // Takes all of another record's fields; whether this one counts as changed stays as it was.
  template <class Record>
  void TakeContents(Record other) {
    other.dirty = dirty;
    static_cast<Record&>(*this) = std::move(other);
  }

 private:
  bool dirty = false;
};

}  // namespace glimmora
