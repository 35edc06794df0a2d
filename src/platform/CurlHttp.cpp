/*
 * Fetches small replies over HTTP, each on its own thread, and hands them back through futures.
 * Fetch starts Download, which sets up the transfer and lets Perform drive it until it ends or a
 * stop is requested. An error, a stop or a status outside 200 to 299 gives an empty reply.
 */
#include "platform/CurlHttp.h"

#include <curl/curl.h>

#include <functional>

#include "platform/Owned.h"

namespace glimmora {
namespace {

size_t Append(char* data, size_t, size_t length, void* target) {
  auto& body = *static_cast<std::string*>(target);
  // Breaks off the whole transfer instead of cutting the body short. With 65,000 bytes held, a
  // further 536 just fit the limit of 65,536, and 537 fail.
  if (body.size() + length > CurlHttp::LargestReply) return CURL_WRITEFUNC_ERROR;
  body.append(data, length);
  return length;
}

// Returns whether the transfer ran to a good end.
bool Perform(CURL* transfer, std::stop_token stop) {
  const Owned<CURLM, curl_multi_cleanup> driver(curl_multi_init());
  // Lets a stop request interrupt the poll below at once. Declared after the driver so that it is
  // destroyed first, and the wake-up cannot reach a freed handle.
  const std::stop_callback wake(stop, [&] { curl_multi_wakeup(driver.get()); });
  curl_multi_add_handle(driver.get(), transfer);
  int left = 0;
  while (curl_multi_perform(driver.get(), &left) == CURLM_OK && left > 0 && !stop.stop_requested()) {
    curl_multi_poll(driver.get(), nullptr, 0, 1000, nullptr);
  }
  // Null if the loop ended before the transfer did, as after a stop.
  const CURLMsg* outcome = curl_multi_info_read(driver.get(), &left);
  const bool good = outcome && outcome->data.result == CURLE_OK;
  curl_multi_remove_handle(driver.get(), transfer);
  return good;
}

HttpReply Download(const std::string& url, std::chrono::milliseconds timeLimit, std::stop_token stop) {
  std::string body;
  const Owned<CURL, curl_easy_cleanup> owner(curl_easy_init());
  CURL* transfer = owner.get();
  curl_easy_setopt(transfer, CURLOPT_URL, url.c_str());
  // Holds for redirects too, so a request that begins with https cannot be led to plain http.
  curl_easy_setopt(transfer, CURLOPT_PROTOCOLS_STR, url.starts_with("https:") ? "https" : "http,https");
  curl_easy_setopt(transfer, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(transfer, CURLOPT_MAXREDIRS, 3L);
  curl_easy_setopt(transfer, CURLOPT_TIMEOUT_MS, static_cast<long>(timeLimit.count()));
  curl_easy_setopt(transfer, CURLOPT_NOSIGNAL, 1L);
  // Otherwise giving up would wait for a name look-up that hangs.
  curl_easy_setopt(transfer, CURLOPT_QUICK_EXIT, 1L);
  curl_easy_setopt(transfer, CURLOPT_WRITEFUNCTION, Append);
  curl_easy_setopt(transfer, CURLOPT_WRITEDATA, &body);

  long status = 0;
  if (Perform(transfer, stop)) curl_easy_getinfo(transfer, CURLINFO_RESPONSE_CODE, &status);
  // Status stays 0 if the transfer failed: 204 / 100 is 2 and passes, while 404 and 0 do not.
  return status / 100 == 2 ? HttpReply(body) : std::nullopt;
}

}  // namespace

CurlHttp::CurlHttp(std::chrono::milliseconds timeLimit) : timeLimit(timeLimit) {
  curl_global_init(CURL_GLOBAL_DEFAULT);
}

std::future<HttpReply> CurlHttp::Fetch(const std::string& url) {
  std::packaged_task<HttpReply(std::stop_token)> request(std::bind_front(Download, url, timeLimit));
  // The future must be taken before the task is moved into its thread.
  auto reply = request.get_future();
  // The jthread passes its own stop token to the task. Its destructor requests a stop and joins,
  // which is how destroying the vector ends open requests.
  requests.emplace_back(std::move(request));
  return reply;
}

}  // namespace glimmora
