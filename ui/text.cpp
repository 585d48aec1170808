#include "ui/text.h"

#include <QFile>

#include "model/cp1250.h"

namespace kex::ui {

QString zCp1250(std::string_view bajty) { return QString::fromStdString(cp1250::decode(bajty)); }

std::string doCp1250(const QString& text) { return cp1250::encode(text.toStdString()); }

std::filesystem::path cesta(const QString& soubor) { return QFile::encodeName(soubor).toStdString(); }

}  // namespace kex::ui
