// The floor of the start-up benchmark: a bare window holding as many labels,
// edit boxes, drop-down lists, buttons and text boxes as the main window, in
// the toolkit's defaults, with nothing else: no menu, dialogs, fonts, colours
// or icons.
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QWidget>

namespace {

// The controls of the main window by kind.
constexpr int kLabels = 29;
constexpr int kButtons = 4;
constexpr int kLists = 2;

}  // namespace

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QWidget window;
  window.setObjectName(QStringLiteral("floor"));
  window.resize(536, 329);

  for (int i = 0; i < kLabels; ++i) {
    auto* label = new QLabel(QStringLiteral("Label %1:").arg(i), &window);
    label->move(24 + 186 * (i / 16), 6 + 18 * (i % 16));
  }
  auto* edit = new QLineEdit(QStringLiteral("Bezejmenný"), &window);
  edit->setGeometry(84, 42, 121, 22);
  for (int i = 0; i < kLists; ++i) {
    auto* list = new QComboBox(&window);
    list->addItems({QStringLiteral("ZkD"), QStringLiteral("ZmD"), QStringLiteral("N")});
    list->setGeometry(120, 270 + 24 * i, 85, 22);
  }
  for (int i = 0; i < kButtons; ++i) {
    auto* button = new QPushButton(QStringLiteral("Button %1").arg(i), &window);
    button->setGeometry(360, 138 + 48 * i, 169, 43);
  }
  auto* memo = new QPlainTextEdit(QStringLiteral("Memo1"), &window);
  memo->setGeometry(396, 6, 133, 125);

  window.show();
  return app.exec();
}
