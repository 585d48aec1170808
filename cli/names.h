// What kexgen takes from its arguments by name: races, classes, characters' names, and the
// names of the files it writes.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kex::cli {

// A race or basic class by its Czech name, in any case, with or without diacritics
// ("Člověk", "clovek", "KUDUK"), or by its code.
std::optional<std::uint8_t> parseRace(std::string_view utf8);
std::optional<std::uint8_t> parseBasicClass(std::string_view utf8);
// "Hobit, Kudůk, ..., Kroll (or 0-6)": what the two accept.
std::string raceChoices();
std::string classChoices();

// The characters' names: a text in which "{n}" stands for the character's number in the batch.
class NameTemplate {
 public:
  explicit NameTemplate(std::string utf8) : utf8_(std::move(utf8)) {}

  // Why the name of the character `n` cannot be stored in the record, or nothing when it can:
  // a character outside Windows-1250 or a control character (named with its code point),
  // or more than the record's 40 bytes.
  std::optional<std::string> problem(std::uint64_t n) const;
  // The Windows-1250 bytes of the name of the character `n`; problem(n) must be empty.
  std::string bytes(std::uint64_t n) const;
  // Whether the names differ by their number, so that they name files by themselves.
  bool numbered() const;

 private:
  std::string expanded(std::uint64_t n) const;
  std::string utf8_;
};

// A file name made from a character's name (UTF-8), which the character's file is named after.
// It never leads out of its folder: separators, control characters and what the file systems
// cannot hold become "_", and a name that would be hidden, read as an option, or be a reserved
// device name gets a safe form.
std::string safeFileStem(std::string_view utf8);

}  // namespace kex::cli
