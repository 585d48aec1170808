// The interface of every output format: the text before the first character, each character's
// text, the text after the last.
#pragma once

#include <cstdint>
#include <string>

#include "model/typy.h"

namespace kex::formats {

// Only the standard library and the record cross this interface, so that a format can also come
// from a module loaded at run time (see formats/writer_module.h). What is known of a format
// without its writer (its extension, whether it is binary) stands in formats/table.h.
class Writer {
 public:
  virtual ~Writer() = default;
  virtual void begin(std::string& out) { (void)out; }
  virtual void character(std::string& out, const TPostava& postava) = 0;
  // A character with its number in the batch or among the files shown (from 1), for a format
  // that prints it; the others write it as above.
  virtual void numberedCharacter(std::string& out, const TPostava& postava, std::uint64_t number) {
    (void)number;
    character(out, postava);
  }
  virtual void end(std::string& out) { (void)out; }
  // False when the format could not make its document (a painting that failed): what it wrote is
  // no good.
  virtual bool good() const { return true; }
};

// A whole document of one character: what a file of its own holds.
inline std::string documentOf(Writer& writer, const TPostava& postava) {
  std::string out;
  writer.begin(out);
  writer.character(out, postava);
  writer.end(out);
  return out;
}

enum class Encoding {
  Export,  // the export's own bytes: Windows-1250 with CR LF
  Utf8,    // the same sheet in UTF-8 with LF
};

// The control characters that a name from a file may hold.
enum class Controls {
  AsTheyAre,  // the format's own bytes, for files and pipes
  Visible,    // for a terminal, which would act on them: escaped as `ls -b` does (\033, \r, \\)
};

struct WriterOptions {
  Encoding encoding = Encoding::Export;  // of txt
  Controls controls = Controls::AsTheyAre;
};

}  // namespace kex::formats
