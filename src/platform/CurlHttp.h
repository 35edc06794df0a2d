#pragma once

#include <chrono>
#include <thread>
#include <vector>

#include "engine/services/Http.h"

namespace glimmora {

// Each request has a thread of its own. Destroying this breaks off those that are still under way.
class CurlHttp : public Http {
 public:
  static constexpr size_t LargestReply = 64 * 1024;

  explicit CurlHttp(std::chrono::milliseconds timeLimit = std::chrono::seconds(3));

  std::future<HttpReply> Fetch(const std::string& url) override;

 private:
  std::chrono::milliseconds timeLimit;
  std::vector<std::jthread> requests;
};

}  // namespace glimmora
