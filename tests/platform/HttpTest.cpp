/*
 * Runs the HTTP client against a small real server on the loopback address and checks that Fetch
 * gives either a complete body or nullopt. The server's thread sends prepared bytes for one
 * request, or there is no thread and the client is left waiting. The time limit given to CurlHttp
 * is long where the reply decides the result and short where the limit itself is tested.
 */
#include <gmock/gmock.h>
#include <netinet/in.h>

#include "platform/CurlHttp.h"

namespace glimmora {
namespace {

using namespace std::chrono_literals;

// Answers one request on the loopback address with the given bytes; without any, it never answers.
class Server {
 public:
  explicit Server(const std::optional<std::string>& answer) {
    auto* name = reinterpret_cast<sockaddr*>(&address);
    socklen_t length = sizeof address;
    // The port is left at 0, so the system picks a free one and getsockname writes it into
    // address, where Url reads it. Listening starts before the thread does, so a client can
    // connect before accept is reached.
    if (bind(listener, name, length) || listen(listener, 1) || getsockname(listener, name, &length)) std::abort();
    // An empty string still counts as an answer: the server takes the request, sends nothing and
    // hangs up. Without a value no thread runs, and the connection just stays open.
    if (answer) thread = std::jthread(&Server::Answer, this, *answer);
  }
  ~Server() {
    // The order matters. Shutdown wakes a thread still blocked in accept, assigning an empty
    // thread joins it, and only then may the socket it was using be closed.
    shutdown(listener, SHUT_RDWR);
    thread = {};
    close(listener);
  }

  std::string Url() const { return "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)); }

 private:
  void Answer(const std::string& answer) const {
    const int client = accept(listener, nullptr, nullptr);
    char request[4096];
    if (recv(client, request, sizeof request, 0) > 0) send(client, answer.data(), answer.size(), MSG_NOSIGNAL);
    close(client);
  }

  int listener = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
  std::jthread thread;
};

class CurlHttpTest : public testing::Test {
 protected:
  // Keeps curl from sending these requests through a proxy set in the environment.
  CurlHttpTest() { setenv("no_proxy", "*", true); }
};

TEST_F(CurlHttpTest, OnlyAWholeGoodReplyGivesABody) {
  const std::string ok = "HTTP/1.1 200 OK\r\n";
  // Gives no length, so its body ends where the connection closes. It answers once, which is
  // enough for the single case that is redirected to it.
  const Server elsewhere(ok + "\r\nmoved here");
  const struct {
    std::string What, Answer;
    HttpReply Expected;
  } cases[] = {
      {"good", ok + "Content-Length: 2\r\n\r\n{}", "{}"},
      {"redirected", "HTTP/1.1 302 Found\r\nLocation: " + elsewhere.Url() + "\r\n\r\n", "moved here"},
      {"redirected to a file", "HTTP/1.1 302 Found\r\nLocation: file:///etc/passwd\r\n\r\n", std::nullopt},
      {"error status", "HTTP/1.1 503 Busy\r\nContent-Length: 2\r\n\r\n{}", std::nullopt},
      {"garbage", "\x01\x02 not HTTP\r\n\r\n", std::nullopt},
      {"hung up", "", std::nullopt},
      {"cut short", ok + "Content-Length: 50\r\n\r\n{}", std::nullopt},
      {"oversized", ok + "\r\n" + std::string(CurlHttp::LargestReply + 1, 'x'), std::nullopt},
  };
  for (const auto& [what, answer, expected] : cases) {
    // Each case needs its own server, since one answers a single request. The limit of 60 seconds
    // keeps a timeout from passing for a rejected reply.
    const Server server(answer);
    CurlHttp http(60s);
    EXPECT_EQ(http.Fetch(server.Url()).get(), expected) << what;
  }
}

TEST_F(CurlHttpTest, GivesUpOnAServerThatNeverAnswers) {
  const Server server(std::nullopt);
  CurlHttp http(200ms);
  auto reply = http.Fetch(server.Url());
  // The wait is bounded and asserted, because get would block for as long as no result came.
  ASSERT_EQ(reply.wait_for(10s), std::future_status::ready);
  EXPECT_EQ(reply.get(), std::nullopt);
}

TEST_F(CurlHttpTest, NeitherAskingNorQuittingWaitsForTheServer) {
  const Server server(std::nullopt);
  const auto start = std::chrono::steady_clock::now();
  {
    // Leaving the block destroys the client while its request is pending. With a limit of 60
    // seconds, finishing in under 10 shows that the destructor cuts the request short.
    CurlHttp http(60s);
    EXPECT_EQ(http.Fetch(server.Url()).wait_for(50ms), std::future_status::timeout);
  }
  EXPECT_LT(std::chrono::steady_clock::now() - start, 10s);
}

}  // namespace
}  // namespace glimmora
