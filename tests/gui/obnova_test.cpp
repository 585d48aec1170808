// The old content that an interrupted save left aside is told when the window starts.
#include <gtest/gtest.h>

#include <QMessageBox>
#include <csignal>
#include <cstdlib>

#include "files/system_file.h"
#include "tests/support/temp_folder.h"
#include "tests/support/unprivileged.h"
#include "ui/errorbox.h"
#include "ui/recovery_notice.h"

namespace kex::testing {
namespace {

// Breaks off an in-place save by killing a child process, then lets the parent find what was left
// and catches the message shown for it. Child and parent share one XDG_CACHE_HOME inside the
// temporary folder, set before the child starts, so the parent meets only the copy this test made.
TEST(Obnova, TheWindowNamesTheFileAndItsOldContentInTheErrorBox) {
  const TempFolder slozka;
  ASSERT_FALSE(slozka.path().empty());
  ::setenv("XDG_CACHE_HOME", (slozka.path() / "cache").c_str(), 1);
  const fs::path cesta = slozka.path() / "bandita.kex";
  writeBytes(cesta, std::string(508, 'o'));
  fs::create_hard_link(cesta, slozka.path() / "druhe-jmeno.kex");  // rewritten in place
  // The hook kills the child at the Rewrite step, so no exit code comes back and kod is empty; a
  // value there would mean that the save ran through.
  const auto kod = runInChild([&] {
    setWriteStepHook([](WriteStep krok) -> int {
      if (krok == WriteStep::Rewrite) ::raise(SIGKILL);
      return 0;
    });
    return replaceFile(cesta, std::string(508, 'N'));
  });
  ASSERT_FALSE(kod);
  const auto kopie = leftRecoveryCopies();
  ASSERT_EQ(kopie.size(), 1U);

  QStringList zpravy;
  ui::errorBoxHook = [&](QMessageBox& box) { zpravy << box.text(); };
  ui::tellRecoveryCopies(nullptr);
  ui::errorBoxHook = nullptr;
  ASSERT_EQ(zpravy.size(), 1);
  EXPECT_EQ(zpravy[0],
            QStringLiteral("Ukládání souboru %1 bylo přerušeno; jeho původní obsah je v souboru %2.")
                .arg(QString::fromStdString(cesta.string()), QString::fromStdString(kopie[0].copy.string())));
  ::unsetenv("XDG_CACHE_HOME");
}

}  // namespace
}  // namespace kex::testing
