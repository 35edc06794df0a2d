#pragma once

#include <functional>
#include <string>

namespace glimmora::Log {

enum class ELevel { Info, Warning, Error };
using Sink = std::function<void(ELevel, const std::string&)>;

void Info(const std::string& message);
void Warning(const std::string& message);
void Error(const std::string& message);

// Lines about a save quote what it holds, which may be of any length. These cut the message at its end, so that the
// whole line, its level's prefix included, takes fewer than 200 characters.
void BriefWarning(const std::string& message);
void BriefError(const std::string& message);
// Leaves out the middle of a text, such as a path whose two ends both tell, so that it takes at most `most`
// characters.
std::string CutInTheMiddle(const std::string& text, size_t most);

// Without a sink, messages go to the standard error stream.
void SetSink(Sink sink);

}  // namespace glimmora::Log
