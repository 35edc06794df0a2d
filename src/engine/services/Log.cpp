#include "engine/services/Log.h"

#include <cstdio>

namespace glimmora::Log {
namespace {

Sink currentSink;

void Write(ELevel level, const char* prefix, const std::string& message) {
  if (currentSink) return currentSink(level, message);
  std::fprintf(stderr, "%s%s\n", prefix, message.c_str());
}

}  // namespace

void Info(const std::string& message) { Write(ELevel::Info, "", message); }
void Warning(const std::string& message) { Write(ELevel::Warning, "warning: ", message); }
void Error(const std::string& message) { Write(ELevel::Error, "error: ", message); }
void SetSink(Sink sink) { currentSink = std::move(sink); }

}  // namespace glimmora::Log
