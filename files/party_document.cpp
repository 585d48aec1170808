/*
 * Keeps an ordered party of characters, each in its own CharacterDocument, with undo and redo of
 * changes to the list. Commands build a Step and hand it to push, which applies it and stores it
 * in steps_; undo and redo apply the stored steps again. The first done_ steps are in force and
 * the later ones can be redone. savedAt_ is the value done_ had at the last complete save, or
 * empty when history no longer reaches that state. Edits inside a member make no step here and are
 * only passed on to the observer.
 */
#include "files/party_document.h"

#include <algorithm>
#include <set>
#include <system_error>

#include "engine/hodnoty.h"
#include "engine/nazvy.h"
#include "files/file_names.h"
#include "files/system_file.h"

namespace kex {

namespace fs = std::filesystem;

namespace {

// The extension of the character file.
constexpr std::string_view KexExtension = ".kex";

// The path of a file of the folder named in UTF-8.
fs::path inFolder(const fs::path& folder, const std::string& name) {
#ifdef _WIN32
  return folder / fs::path(std::u8string(name.begin(), name.end()));
#else
  return folder / fs::path(name);  // the bytes as they are
#endif
}

// A name as a file system that ignores case compares it: ASCII letters folded.
std::string caseless(std::string name) {
  for (char& c : name)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return name;
}

}  // namespace

PartyDocument::~PartyDocument() = default;

std::optional<std::size_t> PartyDocument::indexOf(MemberId id) const {
  for (std::size_t i = 0; i < members_.size(); ++i)
    if (members_[i].id == id) return i;
  return std::nullopt;
}

std::vector<TPostava> PartyDocument::records() const {
  std::vector<TPostava> out;
  out.reserve(members_.size());
  for (const Entry& e : members_) out.push_back(e.document->postava());
  return out;
}

bool PartyDocument::modified() const {
  // An empty savedAt_ differs from any done_, so a party whose saved state is out of reach counts
  // as modified.
  if (savedAt_ != done_) return true;
  const auto changed = [](const Entry& e) { return e.document->modified(); };
  if (std::any_of(members_.begin(), members_.end(), changed)) return true;
  // Each member's record is in the file of the folder that a save would write it to.
  const std::vector<std::string> names = fileNames(KexExtension);
  for (std::size_t i = 0; i < members_.size(); ++i)
    if (members_[i].document->path() != inFolder(folder_, names[i])) return true;
  return false;
}

PartyDocument::Entry PartyDocument::newEntry() {
  Entry e;
  e.id = nextId_++;
  e.document = std::make_unique<CharacterDocument>(random_, clock_);
  // The callback keeps the id because a member's index shifts as others come and go. It also keeps
  // `this`, so the party must stay at its address while its entries live.
  e.document->onChange([this, id = e.id] { memberChanged(id); });
  return e;
}

void PartyDocument::memberChanged(MemberId id) {
  if (observer_ == nullptr) return;
  // An entry held by a step is not in members_, so its changes are not reported; this covers the
  // setPostava calls made before push.
  if (const auto index = indexOf(id)) observer_->memberChanged(*index);
}

// The step spans the whole party from index 0, so the old members move into the step and one undo
// brings them all back.
void PartyDocument::generate(const Druzina& recipe, std::uint64_t seed) {
  Step step{
      .command = PartyCommand::Generate, .index = 0, .to = 0, .inParty = members_.size(), .held = {}, .seed = seed};
  ClenoveDruziny members(recipe, seed);
  while (const auto p = members.Dalsi()) {
    Entry e = newEntry();
    e.document->setPostava(*p);
    if (members.JmenoMaCislo()) e.numberedName = utf8::JmenoPostavy(*p);
    step.held.push_back(std::move(e));
  }
  push(std::move(step));
}

// The seed is known only while a Generate step is the last one in force: adding a member hides it,
// and undoing that shows it again.
std::optional<std::uint64_t> PartyDocument::seed() const {
  if (done_ == 0 || steps_[done_ - 1].command != PartyCommand::Generate) return std::nullopt;
  return steps_[done_ - 1].seed;
}

void PartyDocument::add(const TPostava& postava) {
  Step step{
      .command = PartyCommand::Add, .index = members_.size(), .to = 0, .inParty = 0, .held = {}, .seed = std::nullopt};
  step.held.push_back(newEntry());
  step.held.back().document->setPostava(postava);
  push(std::move(step));
}

// All files that load form one step, so a single undo takes them out together. With three files of
// which the second fails, opened is 2 and failed has one entry. If none loads, no step is pushed
// and the steps that could be redone remain.
PartyOpen PartyDocument::open(const std::vector<fs::path>& files) {
  PartyOpen result;
  Step step{
      .command = PartyCommand::Open, .index = members_.size(), .to = 0, .inParty = 0, .held = {}, .seed = std::nullopt};
  for (const fs::path& file : files) {
    Entry e = newEntry();
    if (const IoKod code = e.document->load(file)) {
      result.failed.emplace_back(file, code);
      continue;
    }
    step.held.push_back(std::move(e));
  }
  result.opened = step.held.size();
  if (!step.held.empty()) push(std::move(step));
  return result;
}

void PartyDocument::remove(std::size_t index) {
  if (index >= members_.size()) return;
  push({.command = PartyCommand::Remove, .index = index, .to = 0, .inParty = 1, .held = {}, .seed = std::nullopt});
}

void PartyDocument::duplicate(std::size_t index) {
  if (index >= members_.size()) return;
  Step step{
      .command = PartyCommand::Duplicate, .index = index + 1, .to = 0, .inParty = 0, .held = {}, .seed = std::nullopt};
  // The copy gets its own id and an empty numberedName, so its file name has its position added.
  step.held.push_back(newEntry());
  step.held.back().document->setPostava(members_[index].document->postava());
  push(std::move(step));
}

void PartyDocument::move(std::size_t from, std::size_t to) {
  if (from >= members_.size() || to >= members_.size() || from == to) return;
  push({.command = PartyCommand::Move, .index = from, .to = to, .inParty = 0, .held = {}, .seed = std::nullopt});
}

void PartyDocument::push(Step step) {
  apply(step, true);
  if (savedAt_ && *savedAt_ > done_) savedAt_.reset();  // the saved state could only be redone to
  steps_.erase(steps_.begin() + static_cast<std::ptrdiff_t>(done_), steps_.end());
  steps_.push_back(std::move(step));
  done_ = steps_.size();
  // Dropping the oldest step moves every position down by one: a savedAt_ of 4 becomes 3, and 0
  // becomes empty, because the state before the dropped step cannot be reached any more.
  if (steps_.size() > HistoryLimit) {
    steps_.pop_front();
    --done_;
    if (savedAt_) savedAt_ = *savedAt_ == 0 ? std::nullopt : std::optional(*savedAt_ - 1);
  }
  if (observer_) observer_->historyChanged();
}

void PartyDocument::apply(Step& step, bool forward) {
  if (step.command != PartyCommand::Move) return swap(step);
  if (forward)
    shift(step.index, step.to);
  else
    shift(step.to, step.index);
}

// `to` is the index after the removal: in A B C D, a shift from 0 to 2 gives B C A D, and a shift
// from 2 to 0 restores the order.
void PartyDocument::shift(std::size_t from, std::size_t to) {
  if (observer_) observer_->aboutToMove(from, to);
  Entry e = std::move(members_[from]);
  members_.erase(members_.begin() + static_cast<std::ptrdiff_t>(from));
  members_.insert(members_.begin() + static_cast<std::ptrdiff_t>(to), std::move(e));
  if (observer_) observer_->moved(from, to);
}

// Exchanges inParty members at the index with the held entries and stores the new counts, so the
// same call also reverses itself. A Remove starts with inParty 1 and nothing held, and ends with
// inParty 0 and one held; the next call puts that same document back.
void PartyDocument::swap(Step& step) {
  const auto at = members_.begin() + static_cast<std::ptrdiff_t>(step.index);
  const std::size_t out = step.inParty;
  const std::size_t in = step.held.size();
  const bool whole = out > 0 && in > 0;
  if (observer_) {
    if (whole)
      observer_->aboutToReset();
    else if (out > 0)
      observer_->aboutToRemove(step.index, out);
    else if (in > 0)
      observer_->aboutToInsert(step.index, in);
  }
  std::vector<Entry> taken(std::make_move_iterator(at), std::make_move_iterator(at + static_cast<std::ptrdiff_t>(out)));
  members_.erase(at, at + static_cast<std::ptrdiff_t>(out));
  // The position is worked out anew, as the erase has invalidated `at`.
  members_.insert(members_.begin() + static_cast<std::ptrdiff_t>(step.index),
                  std::make_move_iterator(step.held.begin()), std::make_move_iterator(step.held.end()));
  step.held = std::move(taken);
  step.inParty = in;
  if (observer_) {
    if (whole)
      observer_->reset();
    else if (out > 0)
      observer_->removed(step.index, out);
    else if (in > 0)
      observer_->inserted(step.index, in);
  }
}

void PartyDocument::undo() {
  if (!canUndo()) return;
  // With done_ at 3, undo reverses steps_[2] and leaves 2; redo then applies steps_[2] and returns
  // to 3.
  apply(steps_[--done_], false);
  if (observer_) observer_->historyChanged();
}

void PartyDocument::redo() {
  if (!canRedo()) return;
  apply(steps_[done_++], true);
  if (observer_) observer_->historyChanged();
}

// The number is the member's place from 1, so moving or removing a member can change the file
// names of others.
std::vector<std::string> PartyDocument::fileNames(std::string_view extension) const {
  std::vector<std::string> names;
  names.reserve(members_.size());
  for (std::size_t i = 0; i < members_.size(); ++i) {
    const TPostava& p = members_[i].document->postava();
    // A number generated into the name names the file while the name is still the generated one.
    const bool nameHasNumber = !members_[i].numberedName.empty() && members_[i].numberedName == utf8::JmenoPostavy(p);
    names.push_back(memberFileStem(p, i + 1, nameHasNumber) + std::string(extension));
  }
  return names;
}

PartySave PartyDocument::saveFolder(const fs::path& folder, bool replace) {
  PartySave result;
  std::error_code error;
  fs::create_directories(folder, error);
  if (error) {
    result.fault = PartySave::Fault::CannotWrite;
    result.code = KodChybySystemu(error);
    result.file = folder;
    return result;
  }
  const std::vector<std::string> names = fileNames(KexExtension);
  std::set<std::string> seen;
  // Every name is checked before the first file is written, so a clash leaves the files there
  // untouched. "Jan.kex" and "JAN.kex" count as the same file. Without `replace`, the party's own
  // files from an earlier save also count as taken.
  for (const std::string& name : names) {
    const fs::path path = inFolder(folder, name);
    if (!seen.insert(caseless(name)).second) return {PartySave::Fault::SameFile, ioOk, path, 0};
    if (!replace && isTaken(path, false)) return {PartySave::Fault::Taken, ioOk, path, 0};
  }
  // Stops at the first failure; files already written stay, and `i` is their number.
  for (std::size_t i = 0; i < members_.size(); ++i) {
    const fs::path path = inFolder(folder, names[i]);
    // The names are the party's own: a link found at one is replaced, never followed out of the
    // folder.
    if (const IoKod code = members_[i].document->save(path, LastLink::Replace))
      return {PartySave::Fault::CannotWrite, code, path, i};
  }
  // Reached only when every member was written, so after a partial save modified() still compares
  // with the earlier save.
  savedAt_ = done_;
  folder_ = folder;
  result.written = members_.size();
  return result;
}

IoKod PartyDocument::exportAs(const fs::path& file,
                              const std::function<std::string(const std::vector<TPostava>&)>& write) const {
  // The whole text is built from copies of the records, in party order, before replaceFile is
  // called.
  return replaceFile(file, write(records()));
}

}  // namespace kex
