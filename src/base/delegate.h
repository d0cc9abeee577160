#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

namespace base {

// What a delegate compares to find a handler again: a function, an object with a member function, or a
// key of the caller's choice. Two identities are equal when they are of the same kind and equal value.
class DelegateIdentity {
 public:
  template <typename T>
  static DelegateIdentity Of(T value) {
    return DelegateIdentity(std::make_shared<Holder<T>>(std::move(value)));
  }

  bool operator==(const DelegateIdentity& other) const { return held_->Equals(*other.held_); }

 private:
  struct HolderBase {
    virtual ~HolderBase() = default;
    virtual bool Equals(const HolderBase& other) const = 0;
  };
  template <typename T>
  struct Holder final : HolderBase {
    explicit Holder(T held) : value(std::move(held)) {}
    bool Equals(const HolderBase& other) const override {
      const auto* same = dynamic_cast<const Holder*>(&other);
      return same != nullptr && same->value == value;
    }
    T value;
  };

  explicit DelegateIdentity(std::shared_ptr<const HolderBase> held) : held_(std::move(held)) {}

  std::shared_ptr<const HolderBase> held_;
};

// Names a handler added without an identity of its own, so that it can be removed later.
struct DelegateToken {
  uint64_t id = 0;
  bool operator==(const DelegateToken&) const = default;
};

template <typename Signature>
class Delegate;

// A multicast delegate: an ordered list of handlers, each with an identity. The same handler may be added
// more than once; removing takes out its last occurrence. Invoking runs a snapshot of the list taken when
// the call starts, so handlers may add or remove handlers while it runs: those changes apply to the next
// call. An exception from a handler propagates and the later handlers of that call do not run; callers
// that must go on iterate Snapshot() themselves.
template <typename... Args>
class Delegate<void(Args...)> {
 public:
  using Function = std::function<void(Args...)>;
  struct Handler {
    DelegateIdentity identity;
    Function function;
  };
  using HandlerList = std::vector<Handler>;

  DelegateToken Add(Function function) {
    DelegateToken token{next_token_++};
    AddHandler(DelegateIdentity::Of(token), std::move(function));
    return token;
  }
  // Function pointers only; a lambda goes through the Function overload, which returns a token.
  template <typename F>
    requires std::is_same_v<F, void (*)(Args...)>
  void Add(F function) {
    AddHandler(DelegateIdentity::Of(function), function);
  }
  template <typename T>
  void Add(T* object, void (T::*method)(Args...)) {
    AddHandler(DelegateIdentity::Of(std::make_pair(object, method)),
               [object, method](Args... args) { (object->*method)(std::forward<Args>(args)...); });
  }
  template <typename T>
  void Add(const T* object, void (T::*method)(Args...) const) {
    AddHandler(DelegateIdentity::Of(std::make_pair(object, method)),
               [object, method](Args... args) { (object->*method)(std::forward<Args>(args)...); });
  }
  // A handler whose identity is the given key (it must support ==), such as a script function's reference.
  template <typename Key>
  void AddKeyed(Key key, Function function) {
    AddHandler(DelegateIdentity::Of(std::move(key)), std::move(function));
  }

  bool Remove(DelegateToken token) { return RemoveIdentity(DelegateIdentity::Of(token)); }
  template <typename F>
    requires std::is_same_v<F, void (*)(Args...)>
  bool Remove(F function) {
    return RemoveIdentity(DelegateIdentity::Of(function));
  }
  template <typename T>
  bool Remove(T* object, void (T::*method)(Args...)) {
    return RemoveIdentity(DelegateIdentity::Of(std::make_pair(object, method)));
  }
  template <typename T>
  bool Remove(const T* object, void (T::*method)(Args...) const) {
    return RemoveIdentity(DelegateIdentity::Of(std::make_pair(object, method)));
  }
  template <typename Key>
  bool RemoveKeyed(const Key& key) {
    return RemoveIdentity(DelegateIdentity::Of(key));
  }

  template <typename F>
    requires std::is_same_v<F, void (*)(Args...)>
  bool Contains(F function) const {
    return Find(DelegateIdentity::Of(function)) >= 0;
  }
  template <typename T>
  bool Contains(T* object, void (T::*method)(Args...)) const {
    return Find(DelegateIdentity::Of(std::make_pair(object, method))) >= 0;
  }
  template <typename Key>
  bool ContainsKeyed(const Key& key) const {
    return Find(DelegateIdentity::Of(key)) >= 0;
  }

  void Clear() { handlers_ = std::make_shared<const HandlerList>(); }
  size_t Count() const { return handlers_->size(); }
  bool Empty() const { return handlers_->empty(); }

  // The handlers as they are now; later changes to the delegate do not touch it.
  std::shared_ptr<const HandlerList> Snapshot() const { return handlers_; }

  void Invoke(Args... args) const {
    std::shared_ptr<const HandlerList> snapshot = handlers_;
    for (const Handler& handler : *snapshot) handler.function(args...);
  }
  void operator()(Args... args) const { Invoke(args...); }

 private:
  void AddHandler(DelegateIdentity identity, Function function) {
    auto changed = std::make_shared<HandlerList>(*handlers_);
    changed->push_back(Handler{std::move(identity), std::move(function)});
    handlers_ = std::move(changed);
  }

  long Find(const DelegateIdentity& identity) const {
    for (long i = static_cast<long>(handlers_->size()) - 1; i >= 0; --i) {
      if ((*handlers_)[static_cast<size_t>(i)].identity == identity) return i;
    }
    return -1;
  }

  bool RemoveIdentity(const DelegateIdentity& identity) {
    long found = Find(identity);
    if (found < 0) return false;
    auto changed = std::make_shared<HandlerList>(*handlers_);
    changed->erase(changed->begin() + found);
    handlers_ = std::move(changed);
    return true;
  }

  std::shared_ptr<const HandlerList> handlers_ = std::make_shared<const HandlerList>();
  uint64_t next_token_ = 1;
};

}  // namespace base
