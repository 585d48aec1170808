// The output formats of kexgen: each appends the text of one character after another.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "model/typy.h"

namespace kex::cli {

// A format: the text before the first character, each character's text, the text after the
// last. Only the standard library and the record cross this interface, so that a format can
// also come from a module loaded at run time.
class Writer {
 public:
  virtual ~Writer() = default;
  virtual void begin(std::string& out) { (void)out; }
  virtual void character(std::string& out, const TPostava& postava) = 0;
  virtual void end(std::string& out) { (void)out; }
  // The extension of the files of one character each, with its dot.
  virtual std::string_view extension() const = 0;
  // Bytes that a terminal should not be shown.
  virtual bool binary() const { return false; }
  // One document holds any number of characters (the PDF's cards), binary or not.
  virtual bool oneDocument() const { return !binary(); }
};

enum class Encoding {
  Export,  // the export's own bytes: Windows-1250 with CR LF
  Utf8,    // the same sheet in UTF-8 with LF
};

// The control characters that a name from a file may hold.
enum class Controls {
  AsTheyAre,  // the format's own bytes, for files and pipes
  Visible,    // for a terminal, which would act on them: escaped as `ls -b` does (\033, \r, \\)
};

// The formats built in: txt (in the given encoding), csv, json, jsonl and kex; none for any other.
std::unique_ptr<Writer> builtInWriter(std::string_view format, Encoding encoding,
                                      Controls controls = Controls::AsTheyAre);

// A name's Windows-1250 bytes with its control characters (C0, DEL and the five bytes the code
// page leaves undefined, which stand for C1 controls) and backslashes escaped, as `ls -b` does.
std::string visibleControls(std::string_view bajty);

// Standard base64 with padding.
void appendBase64(std::string& out, std::string_view bytes);
// A JSON string: quotes, backslashes and control characters escaped, UTF-8 kept; with
// Controls::Visible also DEL and the C1 controls, which a terminal may act on.
void appendJsonString(std::string& out, std::string_view utf8, Controls controls = Controls::AsTheyAre);

}  // namespace kex::cli
