// Downloading and committing bundles into the cache from the loopback server, against a plain libcurl
// download of the same files in the same run.
#include <benchmark/benchmark.h>
#include <curl/curl.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "assets/asset_bundle_loader.h"
#include "assets/asset_cache.h"
#include "assets/bundle_download_scheduler.h"
#include "assets/bundle_load_task.h"
#include "base/md5.h"
#include "engine/core/engine.h"
#include "peers/http_test_server.h"

namespace {

namespace fs = std::filesystem;

// The program serves generated bundles from a local HTTP server and fetches all of them twice per
// iteration, first with plain libcurl and then through the bundle loader. Bundles holds the server
// with the names and digests both paths use, and is built once per benchmark run, outside the
// timing. Each path times itself with the steady clock, and only the loader's time is reported as
// the iteration time. Any failed transfer aborts the program, so no ratio comes from partial work.
constexpr int kBundles = 200;
constexpr size_t kBundleBytes = 256 * 1024;

fs::path MakeTempFolder() {
  std::string pattern = (fs::temp_directory_path() / "halcyra-bench-XXXXXX").string();
  // mkdtemp overwrites the X characters in place, so the pattern must be a writable string, and it
  // then holds the name of the new folder.
  if (mkdtemp(pattern.data()) == nullptr) std::abort();
  return pattern;
}

struct Bundles {
  testing_peers::HttpTestServer server;
  std::vector<std::string> names;
  std::vector<std::string> md5s;

  Bundles() {
    for (int i = 0; i < kBundles; ++i) {
      std::string bytes(kBundleBytes, '\0');
      // The i * 7 term gives each bundle its own content and digest: at j = 1, bundle 0 has 131 >>
      // 3 = 16 and bundle 1 has 138 >> 3 = 17.
      for (size_t j = 0; j < bytes.size(); ++j) bytes[j] = static_cast<char>((j * 131 + i * 7) >> 3);
      names.push_back("bench/b" + std::to_string(i));
      // The digest must be taken before the next line moves the bytes into the route.
      md5s.push_back(base::Md5Hex(bytes));
      server.Route("/cdn/" + names.back(), testing_peers::HttpRoute::Text(std::move(bytes)));
    }
  }
};

// libcurl expects the number of bytes handled; a short write returns less, which fails the
// transfer and so aborts in CurlSeconds.
size_t WriteToFile(char* data, size_t size, size_t count, void* file) {
  return std::fwrite(data, size, count, static_cast<FILE*>(file)) * size;
}

// One easy handle after another, each body straight into its file, as a command-line download would.
double CurlSeconds(const Bundles& bundles, const fs::path& folder) {
  auto start = std::chrono::steady_clock::now();
  // Keeping one handle for all files lets libcurl reuse its connection.
  CURL* curl = curl_easy_init();
  for (int i = 0; i < kBundles; ++i) {
    FILE* file = std::fopen((folder / ("plain" + std::to_string(i))).c_str(), "wb");
    // libcurl copies the URL, so the temporary string may end with this statement.
    curl_easy_setopt(curl, CURLOPT_URL, bundles.server.Url("/cdn/" + bundles.names[i]).c_str());
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, WriteToFile);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, file);
    if (curl_easy_perform(curl) != CURLE_OK) std::abort();
    std::fclose(file);
  }
  curl_easy_cleanup(curl);
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Every bundle through the loader: download, MD5 check, sync and rename into the cache.
double CacheSeconds(const Bundles& bundles, const fs::path& persistent) {
  auto start = std::chrono::steady_clock::now();
  Halcyra::AssetCache cache(persistent.string(), nullptr);
  Halcyra::BundleDownloadScheduler scheduler;
  Halcyra::AssetBundleLoader loader(cache, scheduler);
  Halcyra::BundleLoadTask::SetDownloadingURL(bundles.server.Url("/cdn"));
  std::vector<std::shared_ptr<Halcyra::WaitUpdateAssetBundle>> waits;
  for (int i = 0; i < kBundles; ++i) waits.push_back(loader.UpdateBundle(bundles.names[i], bundles.md5s[i]));
  // Tasks advance only while this loop runs: it updates the loader and steps the engine until no
  // task is live, yielding so that other threads get processor time.
  while (loader.LiveTaskCount() > 0) {
    loader.Update();
    engine::Engine::Instance().Step(1.0 / 60.0);
    std::this_thread::yield();
  }
  // Errors are looked at once all tasks have ended, and one is enough to discard the run.
  for (const auto& wait : waits) {
    if (wait->Error()) std::abort();
  }
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BM_DownloadIntoCache(benchmark::State& state) {
  Bundles bundles;
  double curlTotal = 0;
  double cacheTotal = 0;
  for (auto _ : state) {
    fs::path folder = MakeTempFolder();
    double curl = CurlSeconds(bundles, folder);
    // The persistent folder is new in each iteration, so no bundle is already in the cache and
    // every one must be downloaded.
    double cached = CacheSeconds(bundles, folder / "persistent");
    fs::remove_all(folder);
    // Both paths move the same bytes, so the throughput ratio is the inverse ratio of times: 2.0
    // seconds for curl and 2.5 for the cache give 0.8.
    curlTotal += curl;
    cacheTotal += cached;
    state.SetIterationTime(cached);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * kBundles *
                          static_cast<int64_t>(kBundleBytes));
  // Throughput as a share of the plain download's: 1 is as fast, the goal is at least 0.7.
  state.counters["throughput_ratio_to_curl"] = curlTotal / cacheTotal;
}

BENCHMARK(BM_DownloadIntoCache)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
