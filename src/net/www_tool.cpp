/*
 * Runs single HTTP transfers as scheduler routines. Each public call builds a request and a finish
 * step; the routine sends the request, yields until it is done and then runs that step, which
 * sorts the outcome into success or failure, logs failures and calls the matching callback.
 * Uploads and form posts share one finish step, while downloads have their own because they pass
 * on the body and may write a file.
 */
#include "net/www_tool.h"

#include <exception>
#include <memory>
#include <utility>
#include <vector>

#include "client/file_tool.h"
#include "engine/core/console.h"
#include "engine/core/coroutine.h"
#include "engine/web/web_request.h"
#include "foundation/scheduler.h"

namespace Vesk {

namespace {

using Request = std::shared_ptr<engine::WebRequest>;

// Why the finished request is a failure; none when it answered with a status in 200-299.
std::optional<std::string> FailureOf(const engine::WebRequest& request) {
  // A transport error counts as a failure even if its text is empty, because the returned optional
  // still holds a value.
  if (request.IsTransportError()) return request.Error();
  long status = request.ResponseCode();
  if (status >= 200 && status <= 299) return std::nullopt;
  std::string error = request.Error();
  // An answer such as 404 without any error text is reported as "HTTP status 404".
  return error.empty() ? "HTTP status " + std::to_string(status) : error;
}

void LogFailure(const char* method, const std::string& error, const std::string& url, bool asError) {
  std::string line = std::string("WWWTool::") + method + " error!!error=" + error + ",url=" + url;
  if (asError) {
    engine::Debug::LogError(std::move(line));
  } else {
    engine::Debug::Log(std::move(line));
  }
}

// Sends the request, waits for it, then hands it to the finish step. Everything is held by the
// routine's frame, so dropping the routine drops (and so aborts) the request.
engine::Coroutine Transfer(Request request, std::function<void(const engine::WebRequest&)> finish) {
  request->Send();
  // The routine resumes here once the request is done, so the finish step can read its status and
  // body.
  co_yield request;
  finish(*request);
}

void Run(Request request, std::function<void(const engine::WebRequest&)> finish) {
  Halcyra::Scheduler::RunCoroutine(Transfer(std::move(request), std::move(finish)));
}

// Upload and form POST: no body is handed on, so only the outcome counts.
void RunWithoutResult(Request request, const char* method, bool logAsError, WWWTool::VoidFun success,
                      WWWTool::VoidFun failure) {
  Run(std::move(request), [method, logAsError, success = std::move(success),
                           failure = std::move(failure)](const engine::WebRequest& done) {
    if (auto error = FailureOf(done)) {
      LogFailure(method, *error, done.url(), logAsError);
      if (failure) failure();
      return;
    }
    if (success) success();
  });
}

}  // namespace

void WWWTool::StartDownLoad(const std::string& url, const std::optional<std::string>& savePath, VoidFunByte success,
                            VoidFun failure) {
  Run(engine::WebRequest::Get(url), [savePath, success = std::move(success),
                                     failure = std::move(failure)](const engine::WebRequest& done) {
    if (auto error = FailureOf(done)) {
      LogFailure("StartDownLoad", *error, done.url(), true);
      if (failure) failure();
      return;
    }
    // An empty body still gives a present, zero-length array, so the success callback can tell it
    // from absent data.
    std::optional<base::Bytes> bytes(std::in_place, done.Body().begin(), done.Body().end());
    if (savePath && !savePath->empty()) {
      // Only the write is inside the try block: an exception thrown by the success callback is not
      // taken for a failed write.
      try {
        FileTool::WriteFile(bytes, *savePath);
      } catch (const std::exception& writeError) {
        LogFailure("StartDownLoad", writeError.what(), done.url(), true);
        if (failure) failure();
        return;
      }
    }
    if (success) success(bytes);
  });
}

void WWWTool::StartUpLoad(const std::string& url, const std::optional<base::Bytes>& data, VoidFun success,
                          VoidFun failure) {
  // Only absent data stops here, and neither callback runs. A present but empty array is sent as
  // an empty PUT body.
  if (!data) {
    engine::Debug::LogError("上传数据为空：" + url);
    return;
  }
  RunWithoutResult(engine::WebRequest::Put(url, std::string(data->begin(), data->end())), "StartUpLoad", true,
                   std::move(success), std::move(failure));
}

void WWWTool::StartUpLoad(const std::string& url, const std::string& path, VoidFun success, VoidFun failure) {
  // The whole file is read during this call, before any routine starts, so later changes to it do
  // not affect the upload.
  StartUpLoad(url, FileTool::ReadFile(path), std::move(success), std::move(failure));
}

void WWWTool::StartSendForm(const std::string& url, const std::string& formStr, VoidFun success, VoidFun failure) {
  // The text goes out whole as one section; it is not split into separate form fields.
  std::vector<engine::MultipartSection> sections{{"", formStr, "", "text/plain; charset=utf-8"}};
  RunWithoutResult(engine::WebRequest::PostMultipart(url, sections), "StartSendForm", false, std::move(success),
                   std::move(failure));
}

}  // namespace Vesk
