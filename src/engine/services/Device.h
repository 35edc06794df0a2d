#pragma once

#include <string>

#include "engine/math/Rect.h"
#include "engine/services/Service.h"

namespace glimmora {

class Device : public Service<Device> {
 public:
  // Screen points are pixels from the lower left corner.
  virtual Vec2 ScreenSize() const = 0;
  virtual Rect SafeArea() const = 0;
  // A two-letter code such as "en" or "ko"; empty when unknown.
  virtual std::string Language() const = 0;
  virtual bool IsOnline() const = 0;

  virtual void SetFrameRate(int framesPerSecond) = 0;
  virtual void SetTyping(bool typing) = 0;
  // For quiet moments: hands freed memory back to the system.
  virtual void ReclaimMemory() = 0;
  virtual void Quit() = 0;
};

}  // namespace glimmora
