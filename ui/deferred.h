// Parts of a window that its first appearance need not wait for: built the first time they
// are used, or right after the window has first painted, whichever comes first; or filled in
// as a widget is first shown.
#pragma once

#include <functional>
#include <utility>

class QWidget;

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

// Runs work once, from the event loop, after the widget's first paint has finished.
void afterFirstPaint(QWidget* widget, std::function<void()> work);

// Runs work once, as the widget is first shown, before it paints.
void onFirstShow(QWidget* widget, std::function<void()> work);

}  // namespace kex::ui
