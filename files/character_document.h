// One character as a document: the record, its file, whether it was changed since, and the
// history of its changes. Every command of the window is one call here; the window only shows
// what the document holds. Each document has its own history, so that several can be open.
#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/random.h"
#include "engine/rozmezi.h"
#include "engine/uroven.h"
#include "files/chyby.h"
#include "files/system_file.h"
#include "model/typy.h"

namespace kex {

// The commands that change the character.
enum class Command { NewCharacter, Reroll, LevelUp, Probe, Load, Rename, Alignment, Sex };

// One change of the character: the record before and after it, whole, and what names it.
struct Step {
  Command command;
  TPostava before;
  TPostava after;
  std::filesystem::path file;  // Load: the file read
  MezeVX range{};              // Probe: the range found
};

// How a command changed the history, for a view of it that mirrors it step by step.
enum class HistoryChange {
  Added,   // a new last step; the steps that could be redone are gone, and the oldest beyond the limit
  Merged,  // the last step now ends where the name typed since ends
  Removed  // the name was typed back to what it was: the last step is gone
};

class CharacterDocument {
 public:
  static constexpr std::size_t HistoryLimit = 1000;  // steps that can be undone

  // The randomness and the clock outlive the document; documents may share them.
  CharacterDocument(RandomSource& random, const DayClock& clock) : random_(random), clock_(clock) {}

  // All zero until a character is created or loaded.
  const TPostava& postava() const { return postava_; }
  bool hasCharacter() const { return hasCharacter_; }
  // The file last saved or loaded; empty before.
  const std::filesystem::path& path() const { return path_; }
  // Whether the character differs from its file, or has none.
  bool modified() const;

  // Called after each change of the history by a command (not by undo or redo).
  void onHistoryChange(std::function<void(HistoryChange)> observer) { observer_ = std::move(observer); }
  // Called after anything that may have changed the record or its file: a command, an undo or
  // redo, a load, a save. It is the owner's (a party follows its members so); a view that mirrors
  // the history uses the observer above.
  void onChange(std::function<void()> observer) { changeObserver_ = std::move(observer); }

  // Puts a record in place of the character, as a load would but with no file and no step.
  void setPostava(const TPostava& postava);

  // "Nová postava" once race (0..6) and class (0..4) are chosen.
  void newCharacter(std::uint8_t rasa, std::uint8_t povolani);
  // "Opakuj hod": false for a record the rule tables do not cover, which stays as it is.
  bool reroll();
  // "Zvyš úroveň"; `question` chooses the specialisation on the step into level 6.
  void levelUp(const OtazkaSpecializace& question);
  // "Zjisti rozmezí VX": none for a record the rule tables do not cover, which stays as it is.
  std::optional<MezeVX> probe();
  // The name box's text (Windows-1250). Typing is one step per editing run: the changes until
  // endTyping() make one step, and a name typed back to what it was makes none.
  void rename(std::string_view bytes);
  void endTyping() { ++typingRun_; }
  // The lists' items, 0 based; an item outside the list changes nothing.
  void setAlignment(int item);
  void setSex(int item);

  // A failure leaves the character, its file and its history as they were.
  [[nodiscard]] IoKod load(const std::filesystem::path& file);
  // The same of the file's bytes, read elsewhere.
  [[nodiscard]] IoKod load(const std::filesystem::path& file, std::string_view bytes);
  [[nodiscard]] IoKod save(const std::filesystem::path& file, LastLink link = LastLink::Follow);
  // The bytes that `write` makes of the character (a format's writer) as the whole new content of
  // `file`, replaced safely; the character's own file stays its file.
  [[nodiscard]] IoKod exportAs(const std::filesystem::path& file,
                               const std::function<std::string(const TPostava&)>& write) const;

  const std::vector<Step>& steps() const { return steps_; }
  // The steps done, which undo() takes back from the last; those after them can be redone.
  std::size_t stepsDone() const { return done_; }
  bool canUndo() const { return done_ > 0; }
  bool canRedo() const { return done_ < steps_.size(); }
  // The record as it was before the last step done, or after the next one. An undo ends the
  // editing run of the name.
  void undo();
  void redo();

 private:
  // Runs a command, which fills in what names its step; a change of an existing character
  // becomes a step.
  void record(Command command, const std::function<void(Step&)>& change);
  // A load of `file` whose record `read` reads.
  IoKod loadWith(const std::filesystem::path& file, const std::function<IoKod(TPostava&)>& read);
  // The step of a command that changed an existing character.
  void addStep(Step step);
  void notify(HistoryChange change) const;
  void changed() const;

  RandomSource& random_;
  const DayClock& clock_;
  TPostava postava_{};
  bool hasCharacter_ = false;
  std::filesystem::path path_;
  std::optional<TPostava> saved_;  // the record as its file holds it
  std::vector<Step> steps_;        // a vector takes no memory while empty, as a party's many documents are
  std::size_t done_ = 0;
  int typingRun_ = 0;
  int lastStepRun_ = -1;  // the editing run of the last step, when it is a name typed
  std::function<void(HistoryChange)> observer_;
  std::function<void()> changeObserver_;
};

}  // namespace kex
