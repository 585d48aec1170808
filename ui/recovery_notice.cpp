/*
 * Raises an error box for every recovery copy found, in turn.
 */
#include "ui/recovery_notice.h"

#include <QCoreApplication>
#include <QFile>

#include "files/system_file.h"
#include "ui/errorbox.h"

namespace kex::ui {

void tellRecoveryCopies(QWidget* parent) {
  for (const RecoveryCopy& k : leftRecoveryCopies()) {
    // Both names go in through a single arg call, so a %2 inside a file name is left alone.
    showError(parent, QCoreApplication::translate(
                          "kex::ui", "Ukládání souboru %1 bylo přerušeno; jeho původní obsah je v souboru %2.")
                          .arg(QFile::decodeName(k.target.c_str()), QFile::decodeName(k.copy.c_str())));
  }
}

}  // namespace kex::ui
