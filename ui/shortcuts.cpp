#include "ui/shortcuts.h"

#include <QAction>
#include <QKeyEvent>
#include <QWidget>

namespace kex::ui {

namespace {

class MenuKeys : public QObject {
 public:
  MenuKeys(QWidget* box, const QList<QAction*>& actions) : QObject(box), actions_(actions) {}

  bool eventFilter(QObject* /*target*/, QEvent* e) override {
    if (e->type() != QEvent::ShortcutOverride && e->type() != QEvent::KeyPress) return false;
    if (!belongsToMenu(*static_cast<QKeyEvent*>(e))) return false;
    // Not taken as the box's own: the menu's shortcut gets the key. A key press comes only when
    // the item is disabled, and then the box must not act on it either.
    e->ignore();
    return true;
  }

 private:
  bool belongsToMenu(const QKeyEvent& key) const {
    const QKeySequence pressed(QKeyCombination(key.modifiers() & ~Qt::KeypadModifier, Qt::Key(key.key())));
    for (const QAction* a : actions_)
      for (const QKeySequence& shortcut : a->shortcuts())
        if (shortcut == pressed) return true;
    return false;
  }

  QList<QAction*> actions_;
};

class EnabledWith : public QObject {
 public:
  EnabledWith(QAction* item, QWidget* button) : QObject(item), item_(item) {
    button->installEventFilter(this);
    item->setEnabled(button->isEnabled());
  }

  bool eventFilter(QObject* button, QEvent* e) override {
    if (e->type() == QEvent::EnabledChange) item_->setEnabled(static_cast<QWidget*>(button)->isEnabled());
    return false;
  }

 private:
  QAction* item_;
};

}  // namespace

void enableWith(QAction* item, QWidget* button) { new EnabledWith(item, button); }

void keepMenuKeys(QWidget* box, const QList<QAction*>& actions) { box->installEventFilter(new MenuKeys(box, actions)); }

}  // namespace kex::ui
