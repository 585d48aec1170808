/*
 * Converts between Windows-1250 bytes and QString by way of UTF-8, and encodes file names for the
 * file functions.
 */
#include "ui/text.h"

#include <QFile>

#include "model/cp1250.h"

namespace kex::ui {

QString fromCp1250(std::string_view bytes) { return QString::fromStdString(cp1250::decode(bytes)); }

std::string toCp1250(const QString& text) { return cp1250::encode(text.toStdString()); }

std::filesystem::path filePath(const QString& file) { return QFile::encodeName(file).toStdString(); }

}  // namespace kex::ui
