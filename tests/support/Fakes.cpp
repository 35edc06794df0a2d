/*
 * Fakes the network and sound: requests wait as promises until they are answered, and the latest
 * loop is the only sound that counts as playing.
 */
#include "support/Fakes.h"

namespace glimmora {

std::future<HttpReply> FakeHttp::Fetch(const std::string& url) {
  Requested.push_back(url);
  // The future must be taken first, since answering empties the queue.
  auto reply = waiting.emplace_back().get_future();
  if (!Hold) AnswerAll();
  return reply;
}

void FakeHttp::AnswerAll() {
  for (auto& request : waiting) request.set_value(Reply);
  waiting.clear();
}

Audio::Voice FakeAudio::Play(const AudioClip& clip, const std::string&, bool loop) {
  Played.push_back(clip.Name());
  ++last;
  if (loop) {
    looping = last;
    Music = clip.Name();
  }
  return last;
}

void FakeAudio::Stop(Voice voice) {
  if (voice != looping) return;
  looping = 0;
  Music.clear();
}

}  // namespace glimmora
