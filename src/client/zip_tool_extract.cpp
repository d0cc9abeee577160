#include <algorithm>
#include <cctype>
#include <filesystem>

#include "client/client_errors.h"
#include "client/name_filter.h"
#include "client/zip_extraction.h"
#include "client/zip_tool.h"
#include "engine/core/console.h"
#include "engine/core/coroutine.h"
#include "foundation/scheduler.h"
#include "foundation/task.h"

namespace Vesk {

namespace fs = std::filesystem;

namespace {

bool HasZipExtension(const std::string& path) {
  std::string extension = fs::path(path).extension().string();
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](unsigned char c) { return std::toupper(c); });
  return extension == ".ZIP";
}

void ExtractAll(const std::string& archive, const fs::path& folder, ZipExtraction::Backslash backslash,
                std::optional<NameFilter> filter = std::nullopt) {
  ZipExtraction extraction(ZipReader::OpenFile(archive), folder, backslash, std::move(filter));
  while (!extraction.AtEnd()) extraction.ExtractNext();
}

template <class Callback, class Value>
void Call(const Callback& callback, const Value& value) {
  if (!callback) return;
  try {
    callback(value);
  } catch (...) {
    engine::Debug::LogException(std::current_exception());
  }
}

engine::Coroutine UnzipRoutine(std::string archive, fs::path folder, ZipTool::UnZipDelegate onUnZipDel,
                               ZipTool::CompleteCallback onComplete, int64_t progressUpdateStep) {
  Call(onUnZipDel, 0.0f);
  co_yield nullptr;
  std::string error;
  try {
    ZipExtraction extraction(ZipReader::OpenFile(archive), folder, ZipExtraction::Backslash::Separator);
    auto total = static_cast<int64_t>(fs::file_size(archive));
    int64_t done = 0;
    int64_t step = 0;
    while (!extraction.AtEnd()) {
      ZipExtraction::Step entry = extraction.ExtractNext();
      if (!entry.fileWritten) continue;
      done += static_cast<int64_t>(entry.compressedSize);
      step += static_cast<int64_t>(entry.compressedSize);
      if (step < progressUpdateStep) continue;
      if (progressUpdateStep > 0) step -= progressUpdateStep;
      Call(onUnZipDel, total == 0 ? 0.0f : static_cast<float>(done) / static_cast<float>(total));
      co_yield nullptr;
    }
  } catch (...) {
    error = Halcyra::DescribeFailure(std::current_exception());
  }
  Call(onUnZipDel, 1.0f);
  Call(onComplete, error);
}

}  // namespace

void ZipTool::ExtractZip(const std::optional<std::string>& zipFileName, const std::string& targetDirectory,
                         const std::optional<std::string>& fileFilter) {
  if (!zipFileName || zipFileName->empty()) throw MissingArgumentError("ZIPFileName");
  if (!fs::exists(*zipFileName)) throw FileNotFoundError("zipFileName");
  if (!HasZipExtension(*zipFileName)) throw InvalidArgumentError("ZipFileName is not Zip ");
  NameFilter filter(fileFilter.value_or(""));
  fs::create_directories(targetDirectory);
  ExtractAll(*zipFileName, targetDirectory, ZipExtraction::Backslash::Character, std::move(filter));
}

bool ZipTool::UnZipFileSync(const std::string& zipFilePath, const std::optional<std::string>& unZipDir) {
  if (zipFilePath.empty() || !fs::exists(zipFilePath)) return false;
  if (!unZipDir) throw MissingArgumentError("unZipDir");
  fs::path folder = *unZipDir;
  if (folder.empty()) folder = fs::path(zipFilePath).parent_path() / fs::path(zipFilePath).stem();
  fs::create_directories(folder);
  try {
    ExtractAll(zipFilePath, folder, ZipExtraction::Backslash::Character);
  } catch (const std::exception& failure) {
    engine::Debug::LogError(failure.what());
    return false;
  }
  return true;
}

void ZipTool::UnZipFile(const std::string& zipFilePath, const std::optional<std::string>& unZipDir,
                        UnZipDelegate onUnZipDel, CompleteCallback onComplete, int64_t progressUpdateStep) {
  if (zipFilePath.empty()) return Call(onComplete, std::string("Zip file path is Empty!"));
  if (!fs::exists(zipFilePath)) return Call(onComplete, "Zip file not Exit:" + zipFilePath);
  if (!unZipDir || unZipDir->empty()) return Call(onComplete, std::string("UnZipDir is Empty!"));
  try {
    fs::create_directories(*unZipDir);
    Halcyra::Scheduler::RunCoroutine(
        UnzipRoutine(zipFilePath, *unZipDir, std::move(onUnZipDel), onComplete, progressUpdateStep));
  } catch (...) {
    Call(onComplete, Halcyra::DescribeFailure(std::current_exception()));
  }
}

}  // namespace Vesk
