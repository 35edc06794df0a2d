/*
 * Turns the command line into Options, or throws std::invalid_argument with a message for the
 * player. Parse walks the arguments once, taking a value from the next argument where an option
 * needs one. Checks that involve two options wait until the walk is over. A repeated option
 * overwrites the earlier one, and --help does not stop the walk, so a later mistake is still
 * reported.
 */
#include "platform/Options.h"

#include <charconv>

namespace glimmora {
namespace {

constexpr int ShortestSide = 100, LongestSide = 8192;

// The whole text must be a number in range: "480px" fails because parsing stops at the p, and a
// number too big for an int fails with an error code.
std::optional<int> ParseLength(std::string_view text, int least) {
  int length = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), length);
  const bool good = error == std::errc() && end == text.data() + text.size();
  return good && length >= least && length <= LongestSide ? std::optional(length) : std::nullopt;
}

GridPoint ParseLengths(const std::string& option, const std::string& text, char separator, int least) {
  const size_t at = text.find(separator);
  const auto first = ParseLength(text.substr(0, at), least);
  // Without a separator the second part is empty and fails, so "480" is refused. In "1x2x3" the
  // second part is "2x3", which fails as well.
  const auto second = ParseLength(at == text.npos ? "" : text.substr(at + 1), least);
  if (first && second) return {*first, *second};
  throw std::invalid_argument(option + " takes two numbers from " + std::to_string(least) + " to " +
                              std::to_string(LongestSide) + " joined by '" + separator + "', not '" + text + "'");
}

}  // namespace

const char* const Options::Usage = R"(Usage: glimmora [OPTION...]

  --save-dir DIR          keep the save in DIR, not in your data folder
  --size WxH              the window's size, such as 480x960
  --safe-area TOP,BOTTOM  keep these strips of the window clear, as on a phone with a notch
  --time-url URL          ask this world-time service for the time
  --placeholder-ads       show a placeholder for rewarded ads
  --debug-panel           offer the debug panel
  --help                  show this text
)";

Options Options::Parse(std::span<const std::string> arguments) {
  Options options;
  for (size_t i = 0; i < arguments.size(); ++i) {
    const std::string& option = arguments[i];
    // Moves i on to the value, so it may be called only once per option. A following "--" argument
    // is not taken as the value: "--save-dir --help" reports the missing folder.
    const auto value = [&] {
      const bool given = ++i < arguments.size() && !arguments[i].empty() && !arguments[i].starts_with("--");
      if (!given) throw std::invalid_argument(option + " needs a value");
      return arguments[i];
    };

    if (option == "--save-dir") {
      options.SaveDir = value();
    } else if (option == "--size") {
      options.WindowSize = ParseLengths(option, value(), 'x', ShortestSide);
    } else if (option == "--safe-area") {
      const GridPoint strips = ParseLengths(option, value(), ',', 0);
      options.Unsafe = {strips[0], strips[1]};
    } else if (option == "--time-url") {
      options.TimeUrl = value();
      if (!options.TimeUrl->starts_with("http://") && !options.TimeUrl->starts_with("https://")) {
        throw std::invalid_argument(option + " takes an http:// or https:// address, not '" + *options.TimeUrl + "'");
      }
    } else if (option == "--placeholder-ads") {
      options.PlaceholderAds = true;
    } else if (option == "--debug-panel") {
      options.DebugPanel = true;
    } else if (option == "--help") {
      options.Help = true;
    } else {
      throw std::invalid_argument("Unknown option '" + option + "'; try --help");
    }
  }
  // Stands after the loop so that the two options may come in either order. At a height of 960,
  // strips of 500 and 459 leave one unit and pass, while 500 and 460 are refused. Without --size
  // there is no height to compare with here.
  if (options.WindowSize && options.Unsafe.Top + options.Unsafe.Bottom >= options.WindowSize->y) {
    throw std::invalid_argument("--safe-area leaves nothing of the window");
  }
  return options;
}

}  // namespace glimmora
