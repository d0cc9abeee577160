// 100 concurrent GETs of 64 KiB from the loopback server through the HTTP request queues, against
// libcurl's own multi interface doing the same in the same run.
#include <benchmark/benchmark.h>
#include <curl/curl.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "client/game_manager.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "net/http_requester.h"
#include "peers/http_test_server.h"

namespace {

// Each iteration fetches the same 100 bodies twice, first with a curl multi handle and then with
// the request queues, one after the other so that they do not compete. Both sides abort the
// process on a body of the wrong length, so a failed transfer cannot pass as a fast one. One
// iteration moves 100 x 65,536 = 6,553,600 bytes on each side.
constexpr int kRequests = 100;
constexpr size_t kBodyBytes = 64 * 1024;

// curl may deliver one body in many pieces, so each is appended. Returning any other count than
// the one received would make curl fail the transfer.
size_t Append(char* data, size_t size, size_t count, void* body) {
  static_cast<std::string*>(body)->append(data, size * count);
  return size * count;
}

double CurlMultiSeconds(const std::string& url) {
  auto start = std::chrono::steady_clock::now();
  CURLM* multi = curl_multi_init();
  std::vector<CURL*> handles;
  // Sized once and never grown, because curl holds a pointer to each string until its transfer
  // ends.
  std::vector<std::string> bodies(kRequests);
  for (int i = 0; i < kRequests; ++i) {
    CURL* easy = curl_easy_init();
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, Append);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &bodies[static_cast<size_t>(i)]);
    curl_multi_add_handle(multi, easy);
    handles.push_back(easy);
  }
  // Starts at 1 only to enter the loop; curl_multi_perform then sets the real count.
  int running = 1;
  while (running > 0) {
    curl_multi_perform(multi, &running);
    // Sleeps until a socket is ready, for at most 1000 ms, instead of spinning. It is skipped once
    // nothing is running.
    if (running > 0) curl_multi_poll(multi, nullptr, 0, 1000, nullptr);
  }
  for (CURL* easy : handles) {
    // Each easy handle leaves the multi handle before it is cleaned up, and the multi handle goes
    // last, as curl requires.
    curl_multi_remove_handle(multi, easy);
    curl_easy_cleanup(easy);
  }
  curl_multi_cleanup(multi);
  for (const auto& body : bodies) {
    if (body.size() != kBodyBytes) std::abort();
  }
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// One requester per request, so all of them are in flight at once; frames run as fast as they can.
double QueueSeconds(const std::string& url) {
  engine::Engine::Instance().Reset();
  engine::GameObject* object = engine::GameObject::Create("GameManager");
  object->AddComponent<Vesk::GameManager>();
  auto start = std::chrono::steady_clock::now();
  int answered = 0;
  std::vector<std::shared_ptr<Vesk::OldPrjAdapter::HttpRequester>> requesters;
  for (int i = 0; i < kRequests; ++i) {
    auto requester = Vesk::OldPrjAdapter::HttpRequester::create();
    // The callback holds a reference to a plain local int, so it must run on this thread and not
    // after this function has returned. The loop below waits for all 100 answers before going on.
    requester->setCallback([&answered](const std::string&, const std::optional<std::string>&,
                                       const std::string& text, int, int) {
      if (text.size() != kBodyBytes) std::abort();
      ++answered;
    });
    requester->addRequest(url, std::nullopt, 0);
    requesters.push_back(std::move(requester));
  }
  while (answered < kRequests) {
    engine::Engine::Instance().Step(1.0 / 60.0);
    std::this_thread::yield();
  }
  // Taken before the requesters are released and the object is destroyed, so teardown is not
  // counted.
  double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  for (const auto& requester : requesters) requester->release();
  engine::Object::DestroyImmediate(object);
  return seconds;
}

void BM_ConcurrentGets(benchmark::State& state) {
  testing_peers::HttpTestServer server;
  server.Route("/blob", testing_peers::HttpRoute::Text(std::string(kBodyBytes, 'x')));
  const std::string url = server.Url("/blob");
  double curlTotal = 0;
  double queueTotal = 0;
  for (auto _ : state) {
    double curl = CurlMultiSeconds(url);
    double queue = QueueSeconds(url);
    curlTotal += curl;
    queueTotal += queue;
    // Only the queue's time is reported as the iteration time; curl's goes into the ratio alone.
    state.SetIterationTime(queue);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * kRequests * static_cast<int64_t>(kBodyBytes));
  // Throughput as a share of curl's multi interface: 1 is as fast, the goal is at least 0.7.
  state.counters["throughput_ratio_to_curl_multi"] = curlTotal / queueTotal;
}

BENCHMARK(BM_ConcurrentGets)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace

BENCHMARK_MAIN();
