// A part of a window that is built the first time it is used, for the costly parts that the
// window's first appearance need not wait for. Once built, it lives as long as its Qt parent.
#pragma once

#include <functional>
#include <utility>

namespace kex::ui {

template <typename T>
class BuiltOnFirstUse {
 public:
  BuiltOnFirstUse() = default;
  // build returns the new object, owned by its Qt parent.
  explicit BuiltOnFirstUse(std::function<T*()> build) : build_(std::move(build)) {}

  T* operator->() { return get(); }
  T* get() {
    if (object_ == nullptr) object_ = build_();
    return object_;
  }

 private:
  std::function<T*()> build_;
  T* object_ = nullptr;
};

}  // namespace kex::ui
