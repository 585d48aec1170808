#include "files/party_document.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <string>
#include <vector>

#include "engine/nazvy.h"
#include "engine/upravy.h"
#include "files/system_file.h"
#include "model/cp1250.h"
#include "tests/support/bytes.h"
#include "tests/support/folder_test.h"
#include "tests/support/straz.h"
#ifndef _WIN32
#include "tests/support/unprivileged.h"
#endif

namespace kex::testing {
namespace {

// A clock that moves on at every look, so that each roll differs from the one before.
class TickingClock final : public DayClock {
 public:
  std::uint32_t msSinceMidnightUtc() const override { return ms_ += 1000; }

 private:
  mutable std::uint32_t ms_ = 0;
};

// What the party told its view, one line per call.
class Journal final : public PartyObserver {
 public:
  void aboutToInsert(std::size_t i, std::size_t n) override { add("+? " + range(i, n)); }
  void inserted(std::size_t i, std::size_t n) override { add("+ " + range(i, n)); }
  void aboutToRemove(std::size_t i, std::size_t n) override { add("-? " + range(i, n)); }
  void removed(std::size_t i, std::size_t n) override { add("- " + range(i, n)); }
  void aboutToMove(std::size_t from, std::size_t to) override { add("m? " + range(from, to)); }
  void moved(std::size_t from, std::size_t to) override { add("m " + range(from, to)); }
  void aboutToReset() override { add("r?"); }
  void reset() override { add("r"); }
  void memberChanged(std::size_t i) override { add("c " + std::to_string(i)); }
  void historyChanged() override { add("h"); }

  std::string lines;

 private:
  static std::string range(std::size_t a, std::size_t b) { return std::to_string(a) + " " + std::to_string(b); }
  void add(const std::string& line) {
    if (!lines.empty()) lines += ", ";
    lines += line;
  }
};

// A party of one row of guards.
Druzina watch(std::uint64_t count, const std::string& name) {
  return {.radky = {radekStraze(count, name)}, .jmena = {}};
}

// The names in a folder as UTF-8, sorted and separated by spaces, on every system.
std::string utf8Names(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(folder)) {
    const std::u8string name = e.path().filename().u8string();
    names.emplace_back(name.begin(), name.end());
  }
  std::sort(names.begin(), names.end());
  std::string list;
  for (const auto& name : names) {
    if (!list.empty()) list += ' ';
    list += name;
  }
  return list;
}

TPostava named(const std::string& utf8) {
  TPostava p = patterned(7);
  ZmenJmeno(p, cp1250::encode(utf8));
  return p;
}

class PartyDocuments : public FolderTest {
 protected:
  // The members' names, in order.
  std::string names() const {
    std::string out;
    // Step by step: as one sum of strings, MinGW's GCC 12 at -O3 takes it for an overlapping copy.
    for (std::size_t i = 0; i < party.size(); ++i) {
      if (i != 0) out += ',';
      out += utf8::JmenoPostavy(party.member(i).postava());
    }
    return out;
  }
  std::vector<MemberId> ids() const {
    std::vector<MemberId> out;
    for (std::size_t i = 0; i < party.size(); ++i) out.push_back(party.id(i));
    return out;
  }
  fs::path kexFile(const std::string& name, const TPostava& p) {
    fs::path path = slozka / name;
    EXPECT_TRUE(writeBytes(path, bytesOf(p)));
    return path;
  }

  SystemRandom random;
  TickingClock clock;
  PartyDocument party{random, clock};
};

TEST_F(PartyDocuments, EachStepIsOneStepUndoneAndRedoneWithTheSameMembers) {
  party.generate(watch(3, "S{n}"), 7);
  EXPECT_EQ(party.seed(), 7u);
  const fs::path a = kexFile("a.kex", named("A"));
  const fs::path b = kexFile("b.kex", named("B"));
  const struct {
    const char* what;
    std::function<void()> step;
    const char* after;
  } steps[] = {
      {"add", [&] { party.add(named("R")); }, "S1,S2,S3,R"},
      {"open",
       [&] {
         party.open({a, slozka / "none.kex", b});
       },
       "S1,S2,S3,R,A,B"},
      {"remove", [&] { party.remove(1); }, "S1,S3,R,A,B"},
      {"duplicate", [&] { party.duplicate(0); }, "S1,S1,S3,R,A,B"},
      {"move down", [&] { party.move(0, 4); }, "S1,S3,R,A,S1,B"},
      {"move up", [&] { party.move(5, 0); }, "B,S1,S3,R,A,S1"},
      {"generate", [&] { party.generate(watch(2, "T{n}"), 1); }, "T1,T2"},
  };
  for (const auto& s : steps) {
    const std::string before = names();
    const std::vector<MemberId> idsBefore = ids();
    const std::size_t done = party.stepsDone();
    s.step();
    EXPECT_EQ(names(), s.after) << s.what;
    EXPECT_EQ(party.stepsDone(), done + 1) << s.what;
    const std::vector<MemberId> idsAfter = ids();
    party.undo();
    EXPECT_EQ(names(), before) << s.what;
    EXPECT_EQ(ids(), idsBefore) << s.what;
    party.redo();
    EXPECT_EQ(ids(), idsAfter) << s.what << ": a redo brings back the members it made, not new ones";
  }
  EXPECT_EQ(party.seed(), 1u) << "the cards name the seed of the party generated";
  party.undo();
  EXPECT_EQ(names(), "B,S1,S3,R,A,S1");
  EXPECT_EQ(party.seed(), std::nullopt) << "members added and moved since: the numbers no longer make it";
  while (party.canUndo()) party.undo();
  EXPECT_TRUE(party.empty());
  EXPECT_EQ(party.seed(), std::nullopt);
}

TEST_F(PartyDocuments, AnIndexOutOfRangeAndAFileThatDoesNotLoadMakeNoStep) {
  party.generate(watch(2, ""), 7);
  party.remove(2);
  party.duplicate(2);
  party.move(0, 2);
  party.move(1, 1);
  const PartyOpen opened = party.open({slozka / "none.kex"});
  EXPECT_EQ(opened.opened, 0U);
  ASSERT_EQ(opened.failed.size(), 1U);
  EXPECT_EQ(opened.failed[0].first, slozka / "none.kex");
  EXPECT_EQ(opened.failed[0].second, ioFileNotFound);
  EXPECT_EQ(party.stepsDone(), 1U);
  EXPECT_EQ(party.size(), 2U);
}

TEST_F(PartyDocuments, ARemovedMemberComesBackAtItsPlaceWithItsHistory) {
  party.generate(watch(3, "S{n}"), 7);
  CharacterDocument& second = party.member(1);
  const TPostava rolled = second.postava();
  ASSERT_TRUE(second.reroll());
  second.rename("Karel");
  const MemberId id = party.id(1);

  party.remove(1);
  EXPECT_EQ(party.indexOf(id), std::nullopt);
  party.add(named("R"));  // the removed member outlives the steps after its removal
  party.undo();
  party.undo();
  ASSERT_EQ(party.indexOf(id), 1U);
  EXPECT_EQ(&party.member(1), &second);
  EXPECT_EQ(second.steps().size(), 2U);
  second.undo();
  second.undo();
  EXPECT_TRUE(StejneHodnoty(second.postava(), rolled));
}

TEST_F(PartyDocuments, ItsViewIsToldOfEveryChangeBeforeAndAfterAndFollowsTheMembers) {
  Journal journal;
  party.setObserver(&journal);
  party.generate(watch(3, "S{n}"), 7);
  EXPECT_EQ(journal.lines, "+? 0 3, + 0 3, h");
  const auto told = [&](const std::function<void()>& change) {
    journal.lines.clear();
    change();
    return journal.lines;
  };
  EXPECT_EQ(told([&] { party.generate(watch(2, "T{n}"), 7); }), "r?, r, h");
  EXPECT_EQ(told([&] { party.undo(); }), "r?, r, h");
  EXPECT_EQ(told([&] { party.remove(0); }), "-? 0 1, - 0 1, h");
  EXPECT_EQ(told([&] { party.duplicate(1); }), "+? 2 1, + 2 1, h");
  EXPECT_EQ(told([&] { party.move(2, 0); }), "m? 2 0, m 2 0, h");
  EXPECT_EQ(told([&] { party.undo(); }), "m? 0 2, m 0 2, h");
  party.redo();
  // The member that was last is first now: its own commands, undo and redo name its new place.
  CharacterDocument& moved = party.member(0);
  EXPECT_EQ(told([&] { moved.rename("X"); }), "c 0");
  EXPECT_EQ(told([&] { moved.undo(); }), "c 0");
  EXPECT_EQ(told([&] { moved.redo(); }), "c 0");
  party.remove(0);
  EXPECT_EQ(told([&] { moved.rename("Y"); }), "") << "a member out of the party has no place";
}

TEST_F(PartyDocuments, IsModifiedByEveryStepAndMemberChangeUntilItsFolderIsSaved) {
  EXPECT_FALSE(party.modified()) << "never saved and empty";
  party.generate(watch(2, "S{n}"), 7);
  EXPECT_TRUE(party.modified());
  party.undo();
  EXPECT_FALSE(party.modified()) << "empty again, as it was";
  party.redo();
  ASSERT_EQ(party.saveFolder(slozka / "a").fault, PartySave::Fault::None);
  EXPECT_FALSE(party.modified());

  const struct {
    const char* what;
    std::function<void()> change;
    std::function<void()> back;
  } changes[] = {
      {"a member's command", [&] { party.member(0).rename("X"); }, [&] { party.member(0).undo(); }},
      {"added", [&] { party.add(named("R")); }, [&] { party.undo(); }},
      {"removed", [&] { party.remove(1); }, [&] { party.undo(); }},
      {"moved", [&] { party.move(1, 0); }, [&] { party.undo(); }},
  };
  for (const auto& c : changes) {
    c.change();
    EXPECT_TRUE(party.modified()) << c.what;
    c.back();
    EXPECT_FALSE(party.modified()) << c.what << ": back as saved";
  }
  party.member(0).setAlignment(party.member(0).postava().presvedceni == 0 ? 1 : 0);
  ASSERT_EQ(party.member(0).save(party.member(0).path()), ioOk);
  EXPECT_FALSE(party.modified()) << "the member saved to its file in the folder";
  party.member(0).rename("X");
  party.member(0).endTyping();
  ASSERT_EQ(party.member(0).save(party.member(0).path()), ioOk);
  EXPECT_TRUE(party.modified()) << "renamed, its record goes to another file of the folder";
  party.member(0).undo();
  ASSERT_EQ(party.member(0).save(slozka / "x.kex"), ioOk);
  EXPECT_TRUE(party.modified()) << "the folder holds the old record, whatever the member's own file holds";

  // A save, an undo, and another step in place of the one undone.
  party.move(0, 1);
  ASSERT_EQ(party.saveFolder(slozka / "b").fault, PartySave::Fault::None);
  party.undo();
  EXPECT_TRUE(party.modified());
  party.move(1, 0);
  EXPECT_EQ(party.stepsDone(), 2U);
  EXPECT_TRUE(party.modified()) << "as many steps as at the save, but not the same";
}

TEST_F(PartyDocuments, SavesOneFilePerMemberNamedAsABatchNamesThem) {
  party.generate(watch(12, "Stráž {n}"), 7);
  party.add(named("Karel"));
  party.member(1).rename("Hron");  // the number it was generated with is no longer in its name
  party.duplicate(0);
  const std::vector<TPostava> records = party.records();
  const PartySave saved = party.saveFolder(slozka / "watch");
  ASSERT_EQ(saved.fault, PartySave::Fault::None);
  EXPECT_EQ(saved.written, 14U);
  EXPECT_EQ(utf8Names(slozka / "watch"),
            "Hron 3.kex Karel 14.kex Stráž 01 2.kex Stráž 01.kex Stráž 03.kex Stráž 04.kex Stráž 05.kex Stráž 06.kex "
            "Stráž 07.kex Stráž 08.kex Stráž 09.kex Stráž 10.kex Stráž 11.kex Stráž 12.kex");
  EXPECT_EQ(readBytes(slozka / "watch" / u8"Stráž 01.kex"), bytesOf(records[0]));
  EXPECT_EQ(readBytes(slozka / "watch" / u8"Stráž 01 2.kex"), bytesOf(records[1]));
  EXPECT_EQ(readBytes(slozka / "watch" / "Karel 14.kex"), bytesOf(records[13]));
  EXPECT_EQ(party.member(13).path(), slozka / "watch" / "Karel 14.kex") << "each file becomes its member's own";
  EXPECT_FALSE(party.member(13).modified());
}

TEST_F(PartyDocuments, WritesNothingWhenAFileIsThereOrTwoMembersWouldShareOne) {
  party.generate(watch(2, "X {n}"), 7);
  party.remove(0);
  party.add(named("X"));  // "X" second is "X 2", as the generated member's name
  PartySave saved = party.saveFolder(slozka);
  EXPECT_EQ(saved.fault, PartySave::Fault::SameFile);
  EXPECT_EQ(saved.file, slozka / "X 2.kex");
  EXPECT_EQ(listFolder(slozka), "");

  party.undo();
  party.redo();
  party.member(1).rename("Y");
#ifdef _WIN32
  for (const bool link : {false}) {
#else
  for (const bool link : {false, true}) {
#endif
    const fs::path there = slozka / "Y 2.kex";
    if (link)
      fs::create_symlink(slozka / "nowhere", there);  // dangling
    else
      writeBytes(there, "old");
    saved = party.saveFolder(slozka);
    EXPECT_EQ(saved.fault, PartySave::Fault::Taken) << link;
    EXPECT_EQ(saved.file, there) << link;
    EXPECT_EQ(listFolder(slozka), "Y 2.kex") << link << ": the first member's file is not written either";
    EXPECT_TRUE(party.modified());
    fs::remove(there);
  }
  // Saved again over its own files, when told to.
  ASSERT_EQ(party.saveFolder(slozka).fault, PartySave::Fault::None);
  party.member(0).rename("Z");
  EXPECT_EQ(party.saveFolder(slozka).fault, PartySave::Fault::Taken);
  EXPECT_EQ(party.saveFolder(slozka, true).fault, PartySave::Fault::None);
  EXPECT_EQ(readBytes(slozka / "Y 2.kex"), bytesOf(party.member(1).postava()));
  EXPECT_EQ(listFolder(slozka), "X 2.kex Y 2.kex Z 1.kex") << "the file of the old name stays";
}

// The system's number of a full disk, which the hook fails a step with.
#ifdef _WIN32
constexpr int DiskFull = 112;  // ERROR_DISK_FULL
#else
constexpr int DiskFull = ENOSPC;
#endif

int failSecondWrite(WriteStep step) {
  static int writes = 0;
  return step == WriteStep::Write && ++writes == 2 ? DiskFull : 0;
}

TEST_F(PartyDocuments, AFailedWriteNamesItsFileAndLeavesNoPartOfIt) {
  party.generate(watch(3, "S{n}"), 7);
  setWriteStepHook(&failSecondWrite);
  const PartySave saved = party.saveFolder(slozka);
  setWriteStepHook(nullptr);
  EXPECT_EQ(saved.fault, PartySave::Fault::CannotWrite);
  EXPECT_EQ(saved.code, ioDiskFull);
  EXPECT_EQ(saved.file, slozka / "S2.kex");
  EXPECT_EQ(saved.written, 1U);
  EXPECT_EQ(listFolder(slozka), "S1.kex");
  EXPECT_TRUE(party.modified());

  // A folder that cannot be made: the file it concerns is the folder.
  writeBytes(slozka / "file", "");
  const PartySave folder = party.saveFolder(slozka / "file" / "watch");
  EXPECT_EQ(folder.fault, PartySave::Fault::CannotWrite);
  EXPECT_NE(folder.code, ioOk);
  EXPECT_EQ(folder.file, slozka / "file" / "watch");
}

#ifndef _WIN32
// A dangling link that the first save plants at the second member's name, once every name has
// been found free.
fs::path plantedAt;
fs::path plantedTo;
int plantLink(WriteStep step) {
  if (step == WriteStep::CreateUnnamed && !plantedAt.empty()) {
    fs::create_symlink(plantedTo, plantedAt);
    plantedAt.clear();
  }
  return 0;
}

TEST_F(PartyDocuments, ALinkPlantedAtAMembersNameIsReplacedNotFollowedOutOfTheFolder) {
  party.generate(watch(2, "S{n}"), 7);
  fs::create_directory(slozka / "watch");
  fs::create_directory(slozka / "elsewhere");
  plantedAt = slozka / "watch" / "S2.kex";
  plantedTo = slozka / "elsewhere" / "taken.kex";
  setWriteStepHook(&plantLink);
  const PartySave saved = party.saveFolder(slozka / "watch");
  setWriteStepHook(nullptr);
  ASSERT_TRUE(plantedAt.empty()) << "the link was not planted";
  EXPECT_EQ(saved.fault, PartySave::Fault::None);
  EXPECT_EQ(listFolder(slozka / "elsewhere"), "");
  EXPECT_FALSE(fs::is_symlink(slozka / "watch" / "S2.kex"));
  EXPECT_EQ(readBytes(slozka / "watch" / "S2.kex"), bytesOf(party.member(1).postava()));
}

TEST_F(PartyDocuments, AFolderWithoutWriteRightsIsNamedWithTheFirstFile) {
  party.generate(watch(2, "S{n}"), 7);
  const fs::path closed = slozka / "closed";
  fs::create_directory(closed);
  fs::permissions(closed, fs::perms::owner_read | fs::perms::owner_exec);
  const auto code = runUnprivileged(slozka, [&] {
    const PartySave saved = party.saveFolder(closed);
    const bool named = saved.fault == PartySave::Fault::CannotWrite && saved.file == closed / "S1.kex";
    return named && saved.written == 0 ? saved.code : -1;
  });
  if (!code) GTEST_SKIP() << "needs a user whom file permissions bind, and root cannot become one here";
  EXPECT_EQ(*code, ioAccessDenied);
  EXPECT_EQ(listFolder(closed), "");
}
#endif

TEST_F(PartyDocuments, ExportsItsMembersRecordsAsOneFile) {
  party.generate(watch(2, "S{n}"), 7);
  const std::vector<TPostava> records = party.records();
  ASSERT_EQ(party.exportAs(slozka / "party.bin",
                           [](const std::vector<TPostava>& all) {
                             std::string out;
                             for (const TPostava& p : all) out += bytesOf(p);
                             return out;
                           }),
            ioOk);
  EXPECT_EQ(readBytes(slozka / "party.bin"), bytesOf(records[0]) + bytesOf(records[1]));
  EXPECT_FALSE(party.exportAs(slozka / "none" / "party.bin", [](const std::vector<TPostava>&) { return ""; }) == ioOk);
  EXPECT_TRUE(party.modified()) << "an export is no save";
}

}  // namespace
}  // namespace kex::testing
