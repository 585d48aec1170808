// The GUI tests run on Qt's offscreen platform unless told otherwise, also when ctest lists them.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>

#include "formats/module.h"
#include "ui/start.h"

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // An empty folder of the user's settings, where a test sees whether anything writes one.
  const QTemporaryDir nastaveni;
  qputenv("XDG_CONFIG_HOME", nastaveni.path().toLocal8Bit());
  QApplication aplikace(argc, argv);
  kex::ui::prepareApplication(aplikace);
  kex::formats::testModuleFolders = {KEX_TISK_MODULE_DIR};
  // A test closes its window without ending the application.
  QApplication::setQuitOnLastWindowClosed(false);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
