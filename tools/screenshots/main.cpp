#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>

#include "Studio.h"

namespace glimmora {
namespace {

constexpr size_t MostAtOnce = 4;

int Shoot(const std::string& name, const Scenario::Script& script, const std::string& folder) {
  try {
    Studio studio(folder);
    script(studio);
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s: %s\n", name.c_str(), error.what());
    return EXIT_FAILURE;
  }
}

// Returns whether the scenario that ended next went well.
bool AwaitOne(std::map<pid_t, std::string>& running) {
  int status = 0;
  const auto ended = running.extract(wait(&status));
  if (WIFSIGNALED(status)) std::fprintf(stderr, "%s: %s\n", ended.mapped().c_str(), strsignal(WTERMSIG(status)));
  return status == 0;
}

int ShootAll(const std::string& folder, const std::string& filter) {
  std::map<pid_t, std::string> running;
  bool good = true;
  for (const auto& [name, script] : Scenario::All()) {
    if (name.find(filter) == name.npos) continue;
    if (running.size() == MostAtOnce) good &= AwaitOne(running);
    const pid_t child = fork();
    if (child == 0) return Shoot(name, script, folder);
    if (child < 0) throw std::system_error(errno, std::generic_category(), "fork");
    running[child] = name;
  }
  if (running.empty()) {
    std::fprintf(stderr, "No scenario has \"%s\" in its name\n", filter.c_str());
    return EXIT_FAILURE;
  }
  while (!running.empty()) good &= AwaitOne(running);
  return good ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace
}  // namespace glimmora

int main(int count, char** arguments) {
  if (count == 2 || count == 3) return glimmora::ShootAll(arguments[1], count == 3 ? arguments[2] : "");
  std::fputs("Usage: screenshots DIR [NAME-FILTER]\n", stderr);
  return EXIT_FAILURE;
}
