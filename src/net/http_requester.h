#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/coroutine.h"
#include "engine/web/web_form.h"

namespace Vesk::OldPrjAdapter {

// Queues of HTTP GET and POST requests for scripts, answered through one callback. Two worker
// routines on the game manager's object, one per queue, each run one request at a time. A request
// answered with a status outside 200-299, or failing on the way, hands on the empty text; one that
// outlives its time limit is logged, aborted and handed on with the empty text. The routines hold the
// requester, so it keeps working after the script dropped it, until release or the game manager goes.
class HttpRequester : public std::enable_shared_from_this<HttpRequester> {
 public:
  struct Task {
    std::string url;
    std::optional<std::string> arg;  // handed back unchanged
    std::shared_ptr<const engine::WebForm> form;  // POST only
    int timeout_s = 0;  // 0 or less: no time limit
  };

  // Pending tasks by id. A new task takes the slot most recently freed, else the next unused one;
  // tasks are visited by slot, so a task added later can run before older pending ones.
  class TaskTable {
   public:
    void Add(int id, Task task);
    void Remove(int id);
    // The id and task in the lowest slot; none when empty.
    std::optional<std::pair<int, Task>> First() const;
    bool empty() const { return slots_.size() == free_.size(); }

   private:
    std::vector<std::optional<std::pair<int, Task>>> slots_;
    std::vector<size_t> free_;  // the most recently freed last
  };

  // (url, arg, text, text length in UTF-16 code units, request id).
  using Callback = std::function<void(const std::string& url, const std::optional<std::string>& arg,
                                      const std::string& text, int length, int id)>;

  // A requester with both workers running on the game manager. Throws std::logic_error when there is
  // no game manager.
  static std::shared_ptr<HttpRequester> create();

  bool setCallback(Callback callback);
  // GET ids are 2, 4, 6, ...; POST ids 3, 5, 7, ...
  int addRequest(const std::string& url, const std::optional<std::string>& arg, int timeout_s);
  // Throws std::invalid_argument without a form.
  int addPostRequest(const std::string& url, const std::optional<std::string>& arg, int timeout_s,
                     std::shared_ptr<const engine::WebForm> form);
  // Stops both workers: pending tasks are never run, a request in flight is aborted without a callback.
  void release();

 private:
  static engine::Coroutine Work(std::shared_ptr<HttpRequester> self, bool post);
  void Answer(int id, const Task& task, const std::string& text);

  TaskTable m_Tasks;
  TaskTable m_PostTasks;
  Callback _impl;
  int _callCount = 0;
  int _postCallCount = 1;
  engine::CoroutineHandle _Coroutine;
  engine::CoroutineHandle _postCoroutine;
};

}  // namespace Vesk::OldPrjAdapter
