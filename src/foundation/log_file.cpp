/*
 * Opens a log file once, then appends one formatted line per item under a mutex. The default
 * constructor picks a base folder by platform, makes the Log folder below it and passes the
 * resulting path to the other constructor.
 */
#include "foundation/log_file.h"

#include <cerrno>
#include <stdexcept>
#include <system_error>

#include "base/composite_format.h"
#include "engine/core/application.h"

namespace Halcyra {

LogFile::LogFile(const std::filesystem::path& path) : path_(path) {
  file_ = std::fopen(path.c_str(), "wb");
  if (file_ == nullptr) {
    throw std::system_error(errno, std::generic_category(), "cannot create the log file " + path.string());
  }
}

LogFile::LogFile() : LogFile(DefaultPath(DiagnosisBase())) {}

// The file is never null here, because a constructor that throws leaves no object to destroy.
LogFile::~LogFile() { std::fclose(file_); }

void LogFile::AppendLog(const LogItem& item) {
  // Text and newline go out in one buffer, formatted before the lock so that other threads wait
  // only for the write and flush.
  std::string line = FormatLine(item) + "\n";
  std::lock_guard lock(mutex_);
  if (std::fwrite(line.data(), 1, line.size(), file_) != line.size() || std::fflush(file_) != 0) {
    throw std::system_error(errno, std::generic_category(), "cannot write the log file " + path_.string());
  }
}

std::filesystem::path LogFile::DefaultPath(const std::filesystem::path& base) {
  if (base.empty()) throw std::invalid_argument("no persistent data folder for the diagnosis log");
  // An absolute path no longer depends on later changes of the working directory. A Log folder
  // that already exists is not an error.
  std::filesystem::path folder = std::filesystem::absolute(base) / "Log";
  std::filesystem::create_directories(folder);
  return folder / "DiagnosisLog.txt";
}

std::filesystem::path LogFile::DiagnosisBase() {
  using engine::Application;
  using engine::RuntimePlatform;
  switch (Application::platform()) {
    case RuntimePlatform::WindowsPlayer:
      return Application::dataPath();
    case RuntimePlatform::WindowsEditor:
    case RuntimePlatform::OSXEditor:
      return Application::dataPath() + "/..";
    default:
      return Application::persistentDataPath();
  }
}

std::string LogFile::FormatLine(const LogItem& item) {
  return base::Format("[{0}][{1}][{2}]: {3}", LogSeverityName(item.Severity), item.ModuleName,
                      FormatRecordTime(item.RecordTime), item.Message);
}

}  // namespace Halcyra
