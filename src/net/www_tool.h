#pragma once

#include <functional>
#include <optional>
#include <string>

#include "base/byte_stream.h"

namespace Vesk {

// Single HTTP transfers, each one routine on the framework scheduler: a download to memory and
// optionally to a file, an upload of bytes by PUT, a form POST. Exactly one of the two callbacks runs
// once the transfer has finished, on the main thread. A transport failure or an answer outside
// 200-299 is a failure; a failed download never touches the file. The routine holds the request and
// the callbacks until it ends; when the scheduler object goes, the transfer in flight is aborted and
// neither callback runs.
class WWWTool {
 public:
  using VoidFun = std::function<void()>;
  using VoidFunByte = std::function<void(const std::optional<base::Bytes>& bytes)>;

  // GET of url. On success the body is written to savePath first when that is given and not empty
  // (replacing the file atomically); a failed write is a failure.
  static void StartDownLoad(const std::string& url, const std::optional<std::string>& savePath, VoidFunByte success,
                            VoidFun failure);
  // PUT of data to url. Absent data logs "上传数据为空：" with the url and starts nothing.
  static void StartUpLoad(const std::string& url, const std::optional<base::Bytes>& data, VoidFun success,
                          VoidFun failure);
  // PUT of the bytes of the file at path; a missing file is absent data.
  static void StartUpLoad(const std::string& url, const std::string& path, VoidFun success, VoidFun failure);
  // POST of a multipart form body with one section, formStr as UTF-8 text, without a field name.
  static void StartSendForm(const std::string& url, const std::string& formStr, VoidFun success, VoidFun failure);
};

}  // namespace Vesk
