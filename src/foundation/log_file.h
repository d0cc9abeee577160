#pragma once

#include <cstdio>
#include <filesystem>
#include <mutex>

#include "foundation/log_item.h"

namespace Halcyra {

// Writes log items as lines "[severity][module][time]: message" to a text file that is created or
// emptied when the appender is made and flushed after every line. Lines from different threads do not
// interleave. A file that cannot be created fails the constructor with std::system_error; a line that
// cannot be written throws from AppendLog.
class LogFile : public ILogAppender {
 public:
  // The diagnosis log at its default place: DefaultPath(DiagnosisBase()).
  LogFile();
  explicit LogFile(const std::filesystem::path& path);
  ~LogFile() override;
  LogFile(const LogFile&) = delete;
  LogFile& operator=(const LogFile&) = delete;

  void AppendLog(const LogItem& item) override;

  // "<base>/Log/DiagnosisLog.txt", creating the Log folder. The base is the persistent data folder on
  // every platform the host reports, so the log never lands in a "/Log" at the file-system root; an
  // empty base is refused with std::invalid_argument.
  static std::filesystem::path DefaultPath(const std::filesystem::path& base);
  // The base folder by platform: the data folder on the desktop player, the data folder's parent in
  // the editors, the persistent data folder on devices and everywhere else.
  static std::filesystem::path DiagnosisBase();

  static std::string FormatLine(const LogItem& item);

 private:
  std::mutex mutex_;
  std::FILE* file_ = nullptr;
  std::filesystem::path path_;
};

}  // namespace Halcyra
