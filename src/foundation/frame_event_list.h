#pragma once

#include <cstddef>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <vector>

#include "base/delegate.h"

namespace Halcyra {

// The ordered handler list behind the scheduler's frame event. A handler added as a function or as an
// object with a member function can be removed by the same pair (its last subscription goes); any
// handler can be removed through the subscription that adding it returned, without a search. Running
// calls the handlers that were subscribed when the run began, so handlers may subscribe and unsubscribe
// while it runs: one added meanwhile is first called in the next run, and one removed meanwhile is not
// called again, as its owner may be gone.
class FrameEventList {
 public:
  using Handler = std::function<void()>;

 private:
  struct Entry {
    std::optional<base::DelegateIdentity> identity;
    Handler handler;
    bool removed = false;
  };

 public:
  class Subscription {
   public:
    Subscription() = default;

   private:
    friend class FrameEventList;
    explicit Subscription(std::weak_ptr<Entry> entry) : entry_(std::move(entry)) {}
    std::weak_ptr<Entry> entry_;
  };

  Subscription Add(Handler handler) { return Subscription(AddEntry(std::nullopt, std::move(handler))); }
  // Function pointers only; a lambda goes through the Handler overload, which returns a subscription.
  template <typename F>
  requires std::is_same_v<F, void (*)()>
  void Add(F function) { AddEntry(base::DelegateIdentity::Of(function), function); }
  template <typename T>
  void Add(T* object, void (T::*method)()) {
    AddEntry(base::DelegateIdentity::Of(std::make_pair(object, method)),
             [object, method] { (object->*method)(); });
  }

  // Each Remove takes out one subscription and reports whether there was one.
  bool Remove(const Subscription& subscription);
  template <typename F>
  requires std::is_same_v<F, void (*)()>
  bool Remove(F function) { return RemoveIdentity(base::DelegateIdentity::Of(function)); }
  template <typename T>
  bool Remove(T* object, void (T::*method)()) {
    return RemoveIdentity(base::DelegateIdentity::Of(std::make_pair(object, method)));
  }

  size_t Count() const { return entries_.size() - removed_count_; }

  // Calls the handlers in subscription order. A handler that throws is reported to on_failure and the
  // handlers after it still run.
  void Run(const std::function<void(std::exception_ptr)>& on_failure);

 private:
  std::shared_ptr<Entry> AddEntry(std::optional<base::DelegateIdentity> identity, Handler handler);
  bool RemoveIdentity(const base::DelegateIdentity& identity);
  void MarkRemoved(Entry& entry);
  void Compact();

  std::vector<std::shared_ptr<Entry>> entries_;
  size_t removed_count_ = 0;
  bool running_ = false;
};

}  // namespace Halcyra
