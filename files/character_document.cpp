/*
 * Runs the commands that change one character and keeps a linear history of whole-record copies.
 * Each command hands a small function to record, which copies the record, lets the function alter
 * it in place and passes a real difference to addStep. Entries of steps_ before done_ can be
 * undone, those from done_ on redone. Loading and saving also refresh saved_, which modified
 * compares with and which undo and redo leave alone.
 */
#include "files/character_document.h"

#include "engine/generovani.h"
#include "engine/upravy.h"
#include "files/soubor.h"
#include "files/system_file.h"

namespace kex {

bool CharacterDocument::modified() const { return hasCharacter_ && (!saved_ || !StejneHodnoty(postava_, *saved_)); }

void CharacterDocument::setPostava(const TPostava& postava) {
  postava_ = postava;
  hasCharacter_ = true;
  changed();
}

void CharacterDocument::newCharacter(std::uint8_t rasa, std::uint8_t povolani) {
  record(Command::NewCharacter, [&](Step&) {
    hasCharacter_ = true;
    NovaPostava(postava_, rasa, povolani, random_, clock_);
  });
}

bool CharacterDocument::reroll() {
  // Stays false when record returns early for want of a character.
  bool rolled = false;
  record(Command::Reroll, [&](Step&) { rolled = OpakujHod(postava_, random_, clock_); });
  return rolled;
}

void CharacterDocument::levelUp(const OtazkaSpecializace& question) {
  record(Command::LevelUp, [&](Step&) { ZvysUroven(postava_, random_, question); });
}

std::optional<MezeVX> CharacterDocument::probe() {
  std::optional<MezeVX> range;
  record(Command::Probe, [&](Step& step) {
    range = ZmerRozmeziVX(postava_, random_, clock_);
    if (range) step.range = *range;
  });
  return range;
}

void CharacterDocument::rename(std::string_view bytes) {
  record(Command::Rename, [&](Step&) { ZmenJmeno(postava_, bytes); });
}

void CharacterDocument::setAlignment(int item) {
  record(Command::Alignment, [&](Step&) { ZmenPresvedceni(postava_, item); });
}

void CharacterDocument::setSex(int item) {
  record(Command::Sex, [&](Step&) { ZmenPohlavi(postava_, item); });
}

IoKod CharacterDocument::load(const std::filesystem::path& file) {
  return loadWith(file, [&](TPostava& postava) { return NactiPostavu(postava, file); });
}

IoKod CharacterDocument::load(const std::filesystem::path& file, std::string_view bytes) {
  return loadWith(file, [&](TPostava& postava) { return NactiPostavu(postava, bytes); });
}

IoKod CharacterDocument::loadWith(const std::filesystem::path& file, const std::function<IoKod(TPostava&)>& read) {
  IoKod code = ioOk;
  record(Command::Load, [&](Step& step) {
    // Reads straight into the live record, so a failing read must leave it untouched; otherwise
    // record would add a Load step that names no file.
    code = read(postava_);
    if (code != ioOk) return;
    hasCharacter_ = true;
    // Path and saved copy are no part of the step: undoing a load restores the earlier record but
    // keeps this file.
    path_ = file;
    saved_ = postava_;
    step.file = file;
  });
  return code;
}

IoKod CharacterDocument::save(const std::filesystem::path& file, LastLink link) {
  const IoKod code = UlozPostavu(postava_, file, link);
  if (code == ioOk) {
    path_ = file;
    saved_ = postava_;
    changed();
  }
  return code;
}

IoKod CharacterDocument::exportAs(const std::filesystem::path& file,
                                  const std::function<std::string(const TPostava&)>& write) const {
  return replaceFile(file, write(postava_));
}

void CharacterDocument::undo() {
  if (!canUndo()) return;
  --done_;
  postava_ = steps_[done_].before;
  // Without a new run, the next rename could merge into steps_.back(), which is now the undone
  // step.
  endTyping();
  changed();
}

void CharacterDocument::redo() {
  if (!canRedo()) return;
  postava_ = steps_[done_].after;
  ++done_;
  changed();
}

void CharacterDocument::record(Command command, const std::function<void(Step&)>& change) {
  const TPostava before = postava_;
  const bool had = hasCharacter_;  // the first character has no step before it to return to
  // Without a character only a new one or a load can change the record.
  if (!had && command != Command::NewCharacter && command != Command::Load) return;
  Step step{.command = command, .before = before, .after = {}, .file = {}, .range = {}};
  change(step);
  // Equal values add no step, yet changed() still runs, even after a failed load.
  if (had && !StejneHodnoty(before, postava_)) addStep(std::move(step));
  changed();
}

void CharacterDocument::addStep(Step step) {
  const Command command = step.command;
  // Any other command's step sets lastStepRun_ to -1, which no run matches, so a name typed after
  // it starts its own step.
  if (command == Command::Rename && done_ > 0 && lastStepRun_ == typingRun_) {
    Step& last = steps_.back();
    last.after = postava_;
    if (!StejneHodnoty(last.before, last.after)) return notify(HistoryChange::Merged);
    steps_.pop_back();
    --done_;
    lastStepRun_ = -1;
    return notify(HistoryChange::Removed);
  }
  // With 5 steps and done_ at 2, the last three go and the new step becomes the third.
  steps_.erase(steps_.begin() + static_cast<std::ptrdiff_t>(done_), steps_.end());
  step.after = postava_;
  steps_.push_back(std::move(step));
  // Dropping the oldest shifts every index, so done_ is set only afterwards.
  if (steps_.size() > HistoryLimit) steps_.erase(steps_.begin());
  done_ = steps_.size();
  lastStepRun_ = command == Command::Rename ? typingRun_ : -1;
  notify(HistoryChange::Added);
}

void CharacterDocument::notify(HistoryChange change) const {
  if (observer_) observer_(change);
}

void CharacterDocument::changed() const {
  if (changeObserver_) changeObserver_();
}

}  // namespace kex
