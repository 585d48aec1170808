// A party as a document: its members, each a character document with its own history, and the
// party's own steps (a party generated, members added, opened, removed, duplicated or moved),
// which are undone and redone apart from the members' histories.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/druzina.h"
#include "files/character_document.h"
#include "files/chyby.h"

namespace kex {

// A member's id: given once, never reused within the party, kept by a member through every step.
using MemberId = std::uint64_t;

// The party's own steps.
enum class PartyCommand { Generate, Add, Open, Remove, Duplicate, Move };

// What a view of the party is told, each change before it is made and after (as a Qt model's
// rows are). Indexes are the members' places, from 0.
class PartyObserver {
 public:
  virtual ~PartyObserver() = default;
  // `count` members come in at `index`.
  virtual void aboutToInsert(std::size_t index, std::size_t count) { (void)index, (void)count; }
  virtual void inserted(std::size_t index, std::size_t count) { (void)index, (void)count; }
  // `count` members from `index` go.
  virtual void aboutToRemove(std::size_t index, std::size_t count) { (void)index, (void)count; }
  virtual void removed(std::size_t index, std::size_t count) { (void)index, (void)count; }
  // The member at `from` goes to `to`, its place once it is there.
  virtual void aboutToMove(std::size_t from, std::size_t to) { (void)from, (void)to; }
  virtual void moved(std::size_t from, std::size_t to) { (void)from, (void)to; }
  // Every member is replaced (a generated party, and its undo and redo).
  virtual void aboutToReset() {}
  virtual void reset() {}
  // The member's record or its file changed: a command, an undo or redo of its own, a save.
  virtual void memberChanged(std::size_t index) { (void)index; }
  // The party's own history changed: a step done, undone or redone.
  virtual void historyChanged() {}
};

// Why a save of the party's folder failed, and the file it concerns.
struct PartySave {
  enum class Fault {
    None,
    Taken,        // something is at `file` already; nothing was written
    SameFile,     // two members would be written to `file`; nothing was written
    CannotWrite,  // `code` says why `file` (or the folder) could not be written
  };
  Fault fault = Fault::None;
  IoKod code = ioOk;
  std::filesystem::path file;
  std::size_t written = 0;  // the files written before the failure, each whole
};

// What opening files gave: how many came in as members, and each file that did not, with why.
struct PartyOpen {
  std::size_t opened = 0;
  std::vector<std::pair<std::filesystem::path, IoKod>> failed;
};

class PartyDocument {
 public:
  static constexpr std::size_t HistoryLimit = CharacterDocument::HistoryLimit;  // steps that can be undone

  // The randomness and the clock the members' commands use; they outlive the party.
  PartyDocument(RandomSource& random, const DayClock& clock) : random_(random), clock_(clock) {}
  PartyDocument(const PartyDocument&) = delete;
  PartyDocument& operator=(const PartyDocument&) = delete;
  ~PartyDocument();

  // One view at a time; null for none. It is not told about what happens before it is set.
  void setObserver(PartyObserver* observer) { observer_ = observer; }

  std::size_t size() const { return members_.size(); }
  bool empty() const { return members_.empty(); }
  // 0 <= index < size(). The document stays where it is, and a reference to it valid, while
  // members come, go and move, for as long as the party holds it (its steps included).
  CharacterDocument& member(std::size_t index) { return *members_[index].document; }
  const CharacterDocument& member(std::size_t index) const { return *members_[index].document; }
  MemberId id(std::size_t index) const { return members_[index].id; }
  // The member's place, or none when it is not in the party (removed, or a step undone).
  std::optional<std::size_t> indexOf(MemberId id) const;
  // The members' records, in order.
  std::vector<TPostava> records() const;

  // Whether anything changed since the party was last saved: a step of its own, undone or
  // redone, or a member's record, unless the member saved it to its file in the party's folder.
  // A party never saved and empty is not modified.
  bool modified() const;

  // The party of the recipe and the seed in place of every member: the characters kexgen makes
  // of them, in its order. One step. Its names are the caller's to check first, as kexgen does
  // (formats/recipe_check.h): a name the record cannot hold is cut to it here.
  void generate(const Druzina& recipe, std::uint64_t seed);
  // A new member at the end with the record (the main window's character), with no file. One step.
  void add(const TPostava& postava);
  // Each file that loads becomes a member at the end, in the order given, with the file as its
  // own; all of them one step (none when none loaded).
  PartyOpen open(const std::vector<std::filesystem::path>& files);
  // Each one step; an index out of range does nothing.
  void remove(std::size_t index);
  // A copy of the member's record, with no file, after it.
  void duplicate(std::size_t index);
  // The member at `from` to the place `to`, counted once it is there.
  void move(std::size_t from, std::size_t to);

  // The seed the party was generated with, which its cards name with each member's number; none
  // once a member was added, removed or moved since, as the numbers no longer make it again.
  std::optional<std::uint64_t> seed() const;

  bool canUndo() const { return done_ > 0; }
  bool canRedo() const { return done_ < steps_.size(); }
  std::size_t stepsDone() const { return done_; }
  std::size_t stepCount() const { return steps_.size(); }
  PartyCommand stepCommand(std::size_t step) const { return steps_[step].command; }
  // A removed member comes back with its own history, at its place.
  void undo();
  void redo();

  // One file per member in the folder (made when missing), named as kexgen's folder output names
  // them: the name, and the member's place (from 1) unless a number the name was generated with
  // is still in it. Nothing is replaced: when anything is at one of the names, or two members
  // would share one, nothing is written. With `replace`, as kexgen's --force, what is at a name
  // is replaced (a folder there still fails). Each file is saved safely and becomes its member's
  // own.
  PartySave saveFolder(const std::filesystem::path& folder, bool replace = false);
  // The file name each member would get in the folder, in order, with the extension.
  std::vector<std::string> fileNames(std::string_view extension) const;

  // The bytes that `write` makes of the members' records as the whole content of the file,
  // replaced safely; the party and its members stay as they were.
  [[nodiscard]] IoKod exportAs(const std::filesystem::path& file,
                               const std::function<std::string(const std::vector<TPostava>&)>& write) const;

 private:
  struct Entry {
    MemberId id = 0;
    std::unique_ptr<CharacterDocument> document;
    std::string numberedName;  // UTF-8: the name generated with its number in it; empty for none
  };
  // One step: `inParty` of its members at `index` are in the party, and `held` are those it took
  // out (done) or will put back (undone); undo and redo swap them. A move has `to` and no members.
  struct Step {
    PartyCommand command;
    std::size_t index = 0;
    std::size_t to = 0;
    std::size_t inParty = 0;
    std::vector<Entry> held;
    std::optional<std::uint64_t> seed;  // Generate: the seed it was made with
  };

  // A member with no record yet, followed by the party.
  Entry newEntry();
  // Does the step and makes it the last; the steps that could be redone are gone.
  void push(Step step);
  // Does the step (forward) or undoes it.
  void apply(Step& step, bool forward);
  // The step's held members in place of those it has in the party.
  void swap(Step& step);
  void shift(std::size_t from, std::size_t to);
  void memberChanged(MemberId id);

  RandomSource& random_;
  const DayClock& clock_;
  std::vector<Entry> members_;
  std::deque<Step> steps_;
  std::size_t done_ = 0;
  std::optional<std::size_t> savedAt_ = 0;  // the steps done at the last save; none once unreachable
  std::filesystem::path folder_;            // of the last save
  MemberId nextId_ = 1;
  PartyObserver* observer_ = nullptr;
};

}  // namespace kex
