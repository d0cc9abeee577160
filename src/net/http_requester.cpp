/*
 * Runs queued GET and POST requests from coroutines and hands the answers to one callback.
 * addRequest and addPostRequest only store a Task in a TaskTable; a Work coroutine picks it up on
 * a later resume, polls the web request until it is done or out of time, removes the task and
 * calls Answer. The two workers have separate tables but share the callback, so one GET and one
 * POST can be in flight together. A static initializer publishes the requester and its form type
 * to scripts.
 */
#include "net/http_requester.h"

#include <algorithm>
#include <stdexcept>

#include "base/utf16.h"
#include "client/game_manager.h"
#include "engine/core/console.h"
#include "engine/core/time.h"
#include "engine/web/web_request.h"
#include "luabind/class_registry.h"
#include "luabind/lua_function.h"

namespace Vesk::OldPrjAdapter {

namespace {

// Both ends of the range count, so 204 succeeds, while 304 fails and its body is withheld.
bool Succeeded(const engine::WebRequest& request) {
  long status = request.ResponseCode();
  return !request.IsTransportError() && status >= 200 && status <= 299;
}

// A post dereferences the form, which addPostRequest has checked for null. The task shares the
// form instead of copying it, so it is read as it stands when the request starts, not when it was
// queued.
std::shared_ptr<engine::WebRequest> StartRequest(const HttpRequester::Task& task, bool post) {
  auto request = post ? engine::WebRequest::Post(task.url, *task.form) : engine::WebRequest::Get(task.url);
  request->Send();
  return request;
}

}  // namespace

// Reusing freed slots keeps the table no longer than the largest number of tasks held at once.
// With ids 2 and 4 in slots 0 and 1, removing 2 frees slot 0, and id 6 then lands there, ahead of
// 4.
void HttpRequester::TaskTable::Add(int id, Task task) {
  if (free_.empty()) {
    slots_.emplace_back(std::in_place, id, std::move(task));
    return;
  }
  slots_[free_.back()].emplace(id, std::move(task));
  free_.pop_back();
}

// An unknown id is ignored. Otherwise the slot is emptied in place, so the other tasks keep their
// positions and the indexes in free_ stay right.
void HttpRequester::TaskTable::Remove(int id) {
  auto slot = std::find_if(slots_.begin(), slots_.end(), [id](const auto& entry) { return entry && entry->first == id; });
  if (slot == slots_.end()) return;
  slot->reset();
  free_.push_back(static_cast<size_t>(slot - slots_.begin()));
}

// Returns a copy, so the caller can go on using the task after Remove has emptied the slot or Add
// has moved the slots.
std::optional<std::pair<int, HttpRequester::Task>> HttpRequester::TaskTable::First() const {
  for (const auto& entry : slots_) {
    if (entry) return entry;
  }
  return std::nullopt;
}

std::shared_ptr<HttpRequester> HttpRequester::create() {
  GameManager* manager = GameManager::Singleton();
  if (manager == nullptr) throw std::logic_error("HttpRequester.create needs the game manager");
  auto requester = std::make_shared<HttpRequester>();
  // The handles are kept so that release can stop exactly these two workers.
  requester->_Coroutine = manager->StartCoroutine(Work(requester, false));
  requester->_postCoroutine = manager->StartCoroutine(Work(requester, true));
  return requester;
}

bool HttpRequester::setCallback(Callback callback) {
  _impl = std::move(callback);
  return true;
}

int HttpRequester::addRequest(const std::string& url, const std::optional<std::string>& arg, int timeout_s) {
  // Steps of 2, from 0 here and from 1 for posts, keep GET ids even and POST ids odd, so the
  // shared callback can tell them apart by id alone.
  _callCount += 2;
  m_Tasks.Add(_callCount, Task{url, arg, nullptr, timeout_s});
  return _callCount;
}

int HttpRequester::addPostRequest(const std::string& url, const std::optional<std::string>& arg, int timeout_s,
                                  std::shared_ptr<const engine::WebForm> form) {
  // Checked before the count moves, so a rejected call uses up no id.
  if (form == nullptr) throw std::invalid_argument("HttpRequester.addPostRequest needs a form");
  _postCallCount += 2;
  m_PostTasks.Add(_postCallCount, Task{url, arg, std::move(form), timeout_s});
  return _postCallCount;
}

void HttpRequester::release() {
  if (GameManager* manager = GameManager::Singleton()) {
    manager->StopCoroutine(_Coroutine);
    manager->StopCoroutine(_postCoroutine);
  }
  // Nothing calls the callback any more; dropping it also lets a script's closure over this go.
  _impl = nullptr;
}

engine::Coroutine HttpRequester::Work(std::shared_ptr<HttpRequester> self, bool post) {
  // The reference stays valid because the coroutine's own self parameter keeps the requester
  // alive.
  TaskTable& tasks = post ? self->m_PostTasks : self->m_Tasks;
  for (;;) {
    // Yielding before each look keeps an empty queue from spinning and puts at least one resume
    // between two requests.
    co_yield nullptr;
    std::optional<std::pair<int, Task>> next = tasks.First();
    if (!next) continue;
    const int id = next->first;
    const Task& task = next->second;
    std::shared_ptr<engine::WebRequest> request = StartRequest(task, post);
    const float start = engine::Time::realtimeSinceStartup();
    bool timedOut = false;
    while (!request->IsDone()) {
      // The clock starts after Send and is read once per resume, so a limit of 5 ends the wait at
      // the first resume more than 5 seconds later.
      if (task.timeout_s > 0 && engine::Time::realtimeSinceStartup() - start > static_cast<float>(task.timeout_s)) {
        timedOut = true;
        break;
      }
      co_yield nullptr;
    }
    if (timedOut) {
      engine::Debug::LogError(std::string("HttpRequester::") + (post ? "PostRequest" : "Request") +
                              " error!!error=no answer within " + std::to_string(task.timeout_s) + " s,url=" +
                              task.url);
      request->Abort();
    }
    // Removed before the callback runs, so a request added from inside it can take this slot. The
    // local copy keeps the task usable for Answer.
    tasks.Remove(id);
    // The timeout is tested first, so an aborted request is not asked for its status or body.
    self->Answer(id, task, !timedOut && Succeeded(*request) ? request->Body() : std::string());
  }
}

void HttpRequester::Answer(int id, const Task& task, const std::string& text) {
  // A copy, so a callback that replaces itself is not destroyed while it runs.
  Callback callback = _impl;
  // A missing callback takes the same path as a failing one: the std::exception becomes a log line
  // and the worker goes on to its next task.
  try {
    if (!callback) throw std::runtime_error("no callback set");
    callback(task.url, task.arg, text, static_cast<int>(base::Utf16Length(text)), id);
  } catch (const std::exception& error) {
    engine::Debug::LogError("Call back fail.url=" + task.url + ",error=" + error.what());
  }
}

namespace {

// Scripts build the fields and files of a form to post as "engine.WebForm"; published first, so the
// requester's signatures name it.
void RegisterWebForm(luabind::ClassRegistry& registry) {
  registry
      .Class<engine::WebForm>("engine.WebForm")
      .Constructor<>()
      .Method("AddField", [](engine::WebForm& form, const std::string& fieldName,
                             const std::string& value) { form.AddField(fieldName, value); })
      .Method("AddBinaryData", [](engine::WebForm& form, const std::string& fieldName,
                                  const std::string& contents) { form.AddBinaryData(fieldName, contents); })
      .Method("AddBinaryData",
              [](engine::WebForm& form, const std::string& fieldName, const std::string& contents,
                 const std::string& fileName) { form.AddBinaryData(fieldName, contents, fileName); })
      .Method("AddBinaryData",
              [](engine::WebForm& form, const std::string& fieldName, const std::string& contents,
                 const std::string& fileName, const std::string& mimeType) {
                form.AddBinaryData(fieldName, contents, fileName, mimeType);
              });
}

const bool registered = [] {
  RegisterWebForm(luabind::ClassRegistry::Instance());
  luabind::ClassRegistry::Instance()
      .Class<HttpRequester>("Vesk.OldPrjAdapter.HttpRequester")
      .Function("create", &HttpRequester::create)
      .Method("setCallback",
              [](HttpRequester& requester, luabind::LuaFunction callback) {
                // An invalid function stores an empty callback, after which Answer logs a failure
                // for each finished request instead of delivering it.
                if (!callback.valid()) return requester.setCallback(nullptr);
                return requester.setCallback([callback](const std::string& url, const std::optional<std::string>& arg,
                                                        const std::string& text, int length, int id) {
                  callback.Call(url, arg, text, length, id);
                });
              })
      .Method("addRequest", &HttpRequester::addRequest)
      .Method("addPostRequest",
              [](HttpRequester& requester, const std::string& url, const std::optional<std::string>& arg,
                 int timeout_s, std::shared_ptr<engine::WebForm> form) {
                return requester.addPostRequest(url, arg, timeout_s, std::move(form));
              })
      .Method("release", &HttpRequester::release);
  return true;
}();

}  // namespace

}  // namespace Vesk::OldPrjAdapter
