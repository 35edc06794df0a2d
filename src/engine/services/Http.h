#pragma once

#include <future>
#include <optional>
#include <string>

#include "engine/services/Service.h"

namespace glimmora {

// The reply's body; none after a network error, an error status or the time limit.
using HttpReply = std::optional<std::string>;

class Http : public Service<Http> {
 public:
  // Returns at once. The reply always comes, within the time limit, and dropping the future never waits for it.
  virtual std::future<HttpReply> Fetch(const std::string& url) = 0;
};

}  // namespace glimmora
