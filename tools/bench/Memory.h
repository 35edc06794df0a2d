#pragma once

#include <fstream>
#include <stdexcept>
#include <string>

namespace glimmora {

inline double StatusMegabytes(const std::string& field) {
  std::ifstream status("/proc/self/status");
  double kilobytes = 0;
  for (std::string word; status >> word;) {
    if (word == field && status >> kilobytes) return kilobytes / 1024;
  }
  throw std::runtime_error("The system does not report " + field);
}

// This process's resident memory: now, and at its highest so far.
inline double ResidentMegabytes() { return StatusMegabytes("VmRSS:"); }
inline double PeakMegabytes() { return StatusMegabytes("VmHWM:"); }

}  // namespace glimmora
