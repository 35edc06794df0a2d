/*
 * Sends messages to the sink, or to standard error when there is none. The brief forms shorten the
 * message first, leaving room for the prefix.
 */
#include "engine/services/Log.h"

#include <cstdio>
#include <cstring>
#include <string_view>

namespace glimmora::Log {
namespace {

constexpr size_t BriefLine = 199;
constexpr std::string_view Ellipsis = "...";

Sink currentSink;

void Write(ELevel level, const char* prefix, const std::string& message) {
  // The sink gets the level instead of the prefix.
  if (currentSink) return currentSink(level, message);
  std::fprintf(stderr, "%s%s\n", prefix, message.c_str());
}

void WriteBrief(ELevel level, const char* prefix, std::string message) {
  const size_t most = BriefLine - std::strlen(prefix);
  // "warning: " takes 9 of the 199 bytes, so a message over 190 keeps its first 187 and gains the
  // dots.
  if (message.size() > most) message.replace(most - Ellipsis.size(), message.npos, Ellipsis);
  Write(level, prefix, message);
}

}  // namespace

void Info(const std::string& message) { Write(ELevel::Info, "", message); }
void Warning(const std::string& message) { Write(ELevel::Warning, "warning: ", message); }
void Error(const std::string& message) { Write(ELevel::Error, "error: ", message); }
void BriefWarning(const std::string& message) { WriteBrief(ELevel::Warning, "warning: ", message); }
void BriefError(const std::string& message) { WriteBrief(ELevel::Error, "error: ", message); }

std::string CutInTheMiddle(const std::string& text, size_t most) {
  // With a limit of 3 or less the dots would leave no room for text, so the text is simply cut.
  if (text.size() <= most || most <= Ellipsis.size()) return text.substr(0, most);
  // A limit of 10 keeps 7: 3 from the head and 4 from the tail.
  const size_t kept = most - Ellipsis.size(), head = kept / 2;
  return text.substr(0, head).append(Ellipsis).append(text.substr(text.size() - (kept - head)));
}

void SetSink(Sink sink) { currentSink = std::move(sink); }

}  // namespace glimmora::Log
