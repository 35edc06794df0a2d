/*
 * Runs jobs in forked child processes and gathers the text that they return. RunJobs starts
 * children up to the limit, then waits for one to end before it goes on. A reply travels through a
 * temporary file opened before the fork, so that parent and child share it, and the parent reads
 * it once the child has exited with status 0.
 */
#include "support/Jobs.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>

namespace glimmora {
namespace {

// Children end in any order, so the index tells which place in the replies is theirs.
struct Child {
  size_t JobIndex;
  std::unique_ptr<FILE, int (*)(FILE*)> Reply{std::tmpfile(), std::fclose};
};

int Work(const Job& job, FILE* reply) {
  try {
    std::fputs(job.Work().c_str(), reply);
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s: %s\n", job.Name.c_str(), error.what());
    return EXIT_FAILURE;
  }
}

pid_t Start(const Job& job, FILE* reply) {
  if (!reply) throw std::system_error(errno, std::generic_category(), "tmpfile");
  // What is still buffered would be written by both processes.
  std::fflush(nullptr);
  const pid_t child = fork();
  // The child ends here and never gets back into the loop of RunJobs. The exit also flushes the
  // reply to its file.
  if (child == 0) std::exit(Work(job, reply));
  if (child < 0) throw std::system_error(errno, std::generic_category(), "fork");
  return child;
}

std::string ReadAll(FILE* file) {
  std::string text;
  std::rewind(file);
  for (int byte; (byte = std::fgetc(file)) != EOF;) text += static_cast<char>(byte);
  return text;
}

}  // namespace

std::vector<std::optional<std::string>> RunJobs(const std::vector<Job>& jobs, size_t mostAtOnce) {
  std::vector<std::optional<std::string>> replies(jobs.size());
  std::map<pid_t, Child> running;
  for (size_t next = 0; next < jobs.size() || !running.empty();) {
    if (next < jobs.size() && running.size() < mostAtOnce) {
      Child child{next};
      const pid_t id = Start(jobs[next++], child.Reply.get());
      running.emplace(id, std::move(child));
      continue;
    }
    int status = 0;
    const auto ended = running.extract(wait(&status));
    // No child of this map ended, so there is no reply to take.
    if (!ended) continue;
    const Child& child = ended.mapped();
    if (WIFSIGNALED(status))
      std::fprintf(stderr, "%s: %s\n", jobs[child.JobIndex].Name.c_str(), strsignal(WTERMSIG(status)));
    if (status == 0) replies[child.JobIndex] = ReadAll(child.Reply.get());
  }
  return replies;
}

}  // namespace glimmora
