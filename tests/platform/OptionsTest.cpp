/*
 * Parses command lines given as lists of strings, and checks both the values read and the text of
 * the exception for lines that are refused.
 */
#include <gmock/gmock.h>

#include "platform/Options.h"

namespace glimmora {
namespace {

using Arguments = std::vector<std::string>;

TEST(Options, ReadsEveryOption) {
  const Options options = Options::Parse(Arguments{"--size", "360x720", "--debug-panel", "--safe-area", "40,0",
                                                   "--save-dir", "my saves", "--time-url", "http://localhost/now"});
  EXPECT_EQ(options.WindowSize, GridPoint(360, 720));
  EXPECT_EQ(options.Unsafe.Top, 40);
  EXPECT_EQ(options.Unsafe.Bottom, 0);
  EXPECT_EQ(options.SaveDir, "my saves");
  EXPECT_EQ(options.TimeUrl, "http://localhost/now");
  EXPECT_TRUE(options.DebugPanel);
  EXPECT_FALSE(options.PlaceholderAds);
  EXPECT_TRUE(Options::Parse(Arguments{"--placeholder-ads"}).PlaceholderAds);
}

TEST(Options, ARefusalNamesTheOption) {
  // The first argument of each case is the one the message must name. That is why --safe-area
  // stands before --size in the pair: 500 + 460 takes up all 960 units of the height, which can be
  // judged once both options are read.
  const Arguments cases[] = {
      {"--fullscreen"},
      {"stray"},
      {"--size"},
      {"--size", "480"},
      {"--size", "480x"},
      {"--size", "0x0"},
      {"--size", "480x960x2"},
      {"--size", "99999999999x960"},
      {"--safe-area", "-1,0"},
      {"--safe-area", "500,460", "--size", "480x960"},
      {"--save-dir", ""},
      {"--save-dir", "--debug-panel"},
      {"--time-url", "file:///etc/passwd"},
  };
  for (const Arguments& arguments : cases) {
    // The parse sits in a lambda because the matcher has to make the call itself to catch what it
    // throws.
    EXPECT_THAT([&] { Options::Parse(arguments); },
                testing::ThrowsMessage<std::invalid_argument>(testing::HasSubstr(arguments[0])))
        << testing::PrintToString(arguments);
  }
}

}  // namespace
}  // namespace glimmora
