#pragma once

#include <functional>
#include <string>

namespace glimmora::Log {

enum class ELevel { Info, Warning, Error };
using Sink = std::function<void(ELevel, const std::string&)>;

void Info(const std::string& message);
void Warning(const std::string& message);
void Error(const std::string& message);

// Without a sink, messages go to the standard error stream.
void SetSink(Sink sink);

}  // namespace glimmora::Log
