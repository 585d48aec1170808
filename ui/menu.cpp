/*
 * Turns a menu table into live Qt menus and later finds the built actions again, by name or by
 * enabling state. build() appends one action for each row, separators included, so the flat action
 * list and the rows share one numbering. enabled() walks the table by that numbering, so it needs
 * the result of a build() and a table whose rows have not moved since.
 */
#include "ui/menu.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenuBar>

#include "ui/shortcuts.h"

namespace kex::ui {

BuiltMenus build(QMenuBar* bar, const MenuBarLayout& layout, const QWidget* controls) {
  BuiltMenus built;
  built.layout_ = &layout;
  bar->setObjectName(QString::fromLatin1(layout.name));
  for (const Menu& m : layout.menus) {
    QMenu* menu = bar->addMenu(QCoreApplication::translate(layout.context, m.text));
    menu->setObjectName(QString::fromLatin1(m.name));
    for (const MenuItem& row : m.items) {
      if (row.name == nullptr) {
        menu->addSeparator();
        continue;
      }
      QAction* a = menu->addAction(QCoreApplication::translate(layout.context, row.text));
      a->setObjectName(QString::fromLatin1(row.name));
      QList<QKeySequence> keys;
      for (const QKeyCombination k : row.keys)
        if (k.key() != Qt::Key_unknown) keys << QKeySequence(k);
      a->setShortcuts(keys);
      if (row.everywhere) a->setShortcutContext(Qt::ApplicationShortcut);
      if (row.enabled == Enabled::WithButton)
        enableWith(a, controls->findChild<QWidget*>(QString::fromLatin1(row.button)));
      else if (row.enabled != Enabled::Always)
        a->setEnabled(false);
    }
    built.actions_ += menu->actions();
  }
  return built;
}

QAction* BuiltMenus::get(const char* name) const {
  for (QAction* a : actions_)
    if (a->objectName() == QLatin1String(name)) return a;
  qFatal("no menu item %s", name);
}

QList<QAction*> BuiltMenus::enabled(Enabled state) const {
  QList<QAction*> items;
  std::size_t i = 0;
  for (const Menu& m : layout_->menus)
    for (const MenuItem& row : m.items) {
      if (row.name != nullptr && row.enabled == state) items << actions_[static_cast<qsizetype>(i)];
      // Separators count too, as each holds a slot in actions_: in Form1Menus Konec1 is 0, the
      // first separator 4 and SaveChar1 5.
      ++i;
    }
  return items;
}

}  // namespace kex::ui
