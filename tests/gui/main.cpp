// The GUI tests run on Qt's offscreen platform unless told otherwise, also when ctest lists them.
#include <gtest/gtest.h>

#include <QApplication>

#include "ui/start.h"

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication aplikace(argc, argv);
  kex::ui::prepareApplication(aplikace);
  // A test closes its window without ending the application.
  QApplication::setQuitOnLastWindowClosed(false);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
