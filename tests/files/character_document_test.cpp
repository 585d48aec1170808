/*
 * Drives a CharacterDocument through commands, undo, redo and file operations, and compares its
 * record and steps with copies kept along the way. The fixture holds the dice, the clock and the
 * list of announced history changes, and document() makes a document that reports into that list.
 * The first newCharacter fills an empty document without a step, so the counting of steps starts
 * with the command after it. The file tests work in the folder slozka and also check which path
 * the document takes as its own and whether it counts as modified.
 */
#include "files/character_document.h"

#include <gtest/gtest.h>

#include <vector>

#include "files/export.h"
#include "files/soubor.h"
#include "tests/support/bytes.h"
#include "tests/support/folder_test.h"

namespace kex::testing {
namespace {

// The export's sheet, as a format's writer makes it.
std::string sheet(const TPostava& postava) { return TextExportu(postava); }

// A clock that moves on at every look, so that each roll differs from the one before.
class TickingClock final : public DayClock {
 public:
  // The sum is returned after the addition, so the looks read 1000, 2000 and so on. ms_ is mutable
  // because the interface makes the look const.
  std::uint32_t msSinceMidnightUtc() const override { return ms_ += 1000; }

 private:
  mutable std::uint32_t ms_ = 0;
};

// Takes the first specialization whatever the two texts say, so that levelUp gets its answer
// without a user.
Specializace prvni(std::string_view, std::string_view) { return Specializace::Prvni; }

class Document : public FolderTest {
 protected:
  // A document whose history records what it announces.
  CharacterDocument document() {
    CharacterDocument d(random, clock);
    // The listener holds the fixture, not d, so it stays valid when d is handed to the caller; the
    // fixture outlives the documents its tests make.
    d.onHistoryChange([this](HistoryChange c) { changes.push_back(c); });
    return d;
  }

  SystemRandom random;
  TickingClock clock;
  std::vector<HistoryChange> changes;
};

TEST_F(Document, EveryChangeOfACharacterIsAStepUndoneAndRedoneByteForByte) {
  CharacterDocument d = document();
  d.newCharacter(Clovek, Valecnik);
  EXPECT_TRUE(d.steps().empty()) << "the first character has nothing before it to return to";

  std::vector<TPostava> records{d.postava()};
  const std::vector<std::pair<Command, std::function<void()>>> commands = {
      {Command::NewCharacter, [&] { d.newCharacter(Elf, 3); }},
      {Command::Reroll, [&] { EXPECT_TRUE(d.reroll()); }},
      {Command::LevelUp, [&] { d.levelUp(prvni); }},
      {Command::Probe, [&] { EXPECT_TRUE(d.probe()); }},
      {Command::Rename, [&] { d.rename("Abc"); }},
      {Command::Alignment, [&] { d.setAlignment(d.postava().presvedceni == 1 ? 1 : 0); }},
      {Command::Sex, [&] { d.setSex(1); }},
  };
  for (const auto& [command, run] : commands) {
    run();
    // Compared with the record just before: if a command left the values alone, undoing it below
    // would prove nothing.
    ASSERT_FALSE(StejneHodnoty(d.postava(), records.back())) << static_cast<int>(command);
    records.push_back(d.postava());
    ASSERT_EQ(d.steps().size(), records.size() - 1);
    EXPECT_EQ(d.steps().back().command, command);
  }
  EXPECT_EQ(changes, std::vector(commands.size(), HistoryChange::Added));
  EXPECT_LT(d.steps()[3].range.min, d.steps()[3].range.max) << "the probe's range names its step";

  // Eight records stand around seven steps. i starts at 7 and is lowered before the body runs, so
  // the first undo is compared with records[6] and the last with records[0].
  for (std::size_t i = records.size() - 1; i-- > 0;) {
    d.undo();
    EXPECT_TRUE(StejnaPostava(d.postava(), records[i])) << i;
  }
  EXPECT_FALSE(d.canUndo());
  for (std::size_t i = 1; i < records.size(); ++i) {
    d.redo();
    EXPECT_TRUE(StejnaPostava(d.postava(), records[i])) << i;
  }
  EXPECT_FALSE(d.canRedo());
  EXPECT_EQ(changes.size(), commands.size()) << "undo and redo are no commands";
}

TEST_F(Document, ACommandAfterAnUndoDropsTheStepsThatCouldBeRedone) {
  CharacterDocument d = document();
  d.newCharacter(Clovek, Valecnik);
  d.setSex(1);
  d.levelUp(prvni);
  d.undo();
  d.undo();
  // The argument is not in the numbering of the stored value: with 1 stored, passing 1 still has
  // to be a change, and otherwise 0 has to be one. Choosing by the stored value gives a step
  // whatever the character starts with.
  d.setAlignment(d.postava().presvedceni == 1 ? 1 : 0);
  ASSERT_EQ(d.steps().size(), 1u);
  EXPECT_EQ(d.steps()[0].command, Command::Alignment);
  EXPECT_FALSE(d.canRedo());
}

TEST_F(Document, WhatChangesNothingIsNoStep) {
  CharacterDocument d = document();
  EXPECT_FALSE(d.reroll()) << "no character yet";
  d.setSex(1);
  d.rename("Abc");
  // With no character to apply them to, the sex and the name leave the record as empty as it was.
  EXPECT_TRUE(StejnaPostava(d.postava(), TPostava{}));
  EXPECT_FALSE(d.hasCharacter());

  d.newCharacter(Clovek, Valecnik);
  d.setSex(d.postava().pohlavi);
  d.setSex(2);  // no such item
  d.rename(d.postava().jmeno.text());
  EXPECT_TRUE(d.steps().empty());
  EXPECT_TRUE(changes.empty());
}

TEST_F(Document, TypingIsOneStepPerEditingRunAndTypedBackIsNone) {
  CharacterDocument d = document();
  d.newCharacter(Clovek, Valecnik);
  const TPostava before = d.postava();
  d.rename("A");
  d.rename("Ab");
  ASSERT_EQ(d.steps().size(), 1u);
  EXPECT_EQ(d.steps()[0].after.jmeno.text(), "Ab");
  // The merged step keeps the record from before the first letter, so one undo takes back the
  // whole run.
  EXPECT_TRUE(StejnaPostava(d.steps()[0].before, before));
  d.endTyping();
  d.rename("Abc");
  EXPECT_EQ(d.steps().size(), 2u) << "a new run, a new step";
  d.undo();
  // The undo left one step done and "Abc" open to redo. "Abd" takes the place of "Abc" instead of
  // merging into "Ab", so the count is 2 again.
  d.rename("Abd");
  EXPECT_EQ(d.steps().size(), 2u);
  EXPECT_EQ(d.stepsDone(), 2u) << "an undo ends the run";

  d.endTyping();
  d.rename("X");
  // This is the name the run began with, so the step that "X" added is taken out again and
  // announced as Removed.
  d.rename("Abd");
  EXPECT_EQ(d.steps().size(), 2u);
  EXPECT_EQ(changes, (std::vector{HistoryChange::Added, HistoryChange::Merged, HistoryChange::Added,
                                  HistoryChange::Added, HistoryChange::Added, HistoryChange::Removed}));
  d.rename("Abe");
  EXPECT_EQ(d.steps().size(), 3u) << "the run goes on with a step of its own";
}

TEST_F(Document, KeepsTheLastThousandSteps) {
  CharacterDocument d = document();
  d.newCharacter(Clovek, Valecnik);
  d.setSex(1);
  const TPostava second = d.postava();
  d.setAlignment(d.postava().presvedceni == 1 ? 1 : 0);
  // Each call flips the sex, starting from 1, so none is skipped as no change. With the two steps
  // above that makes 1001, one over the limit: the first setSex falls out, the alignment becomes
  // the oldest step, and undoing everything ends at the record called second.
  for (int i = 0; i < 999; ++i) d.setSex(i % 2);
  ASSERT_EQ(d.steps().size(), CharacterDocument::HistoryLimit);
  EXPECT_EQ(d.steps().front().command, Command::Alignment);
  while (d.canUndo()) d.undo();
  EXPECT_TRUE(StejnaPostava(d.postava(), second));
}

TEST_F(Document, KnowsItsFileAndWhetherItDiffersFromIt) {
  CharacterDocument d = document();
  EXPECT_FALSE(d.modified());
  d.newCharacter(Clovek, Valecnik);
  EXPECT_TRUE(d.modified());
  ASSERT_EQ(d.save(slozka / "a.kex"), ioOk);
  EXPECT_EQ(d.path(), slozka / "a.kex");
  EXPECT_FALSE(d.modified());
  d.setSex(1);
  EXPECT_TRUE(d.modified());
  d.undo();
  EXPECT_FALSE(d.modified()) << "back where the file is";

  TPostava other{};
  other.rasa = Elf;
  ASSERT_EQ(UlozPostavu(other, slozka / "b.kex"), ioOk);
  ASSERT_EQ(d.load(slozka / "b.kex"), ioOk);
  EXPECT_TRUE(StejnaPostava(d.postava(), other));
  EXPECT_EQ(d.path(), slozka / "b.kex");
  EXPECT_FALSE(d.modified());
  ASSERT_FALSE(d.steps().empty());
  EXPECT_EQ(d.steps().back().command, Command::Load);
  EXPECT_EQ(d.steps().back().file, slozka / "b.kex");

  // The bytes of a file read elsewhere: the same load, named after that file.
  TPostava third = other;
  third.pohlavi = 1;
  ASSERT_EQ(d.load("c.kex", bytesOf(third)), ioOk);
  EXPECT_TRUE(StejnaPostava(d.postava(), third));
  EXPECT_EQ(d.steps().back().file, "c.kex");
  EXPECT_FALSE(d.modified());
  // Loading "c.kex" replaced both the record and the path; this brings back the ones the export is
  // checked against.
  ASSERT_EQ(d.load(slozka / "b.kex"), ioOk);

  ASSERT_EQ(d.exportAs(slozka / "b.txt", sheet), ioOk);
  EXPECT_EQ(readBytes(slozka / "b.txt"), TextExportu(other));
  EXPECT_FALSE(d.modified()) << "an export is no save";
  EXPECT_EQ(d.path(), slozka / "b.kex");
}

TEST_F(Document, AFailedFileCommandChangesNothing) {
  CharacterDocument d = document();
  EXPECT_EQ(d.load(slozka / "missing.kex"), ioFileNotFound);
  EXPECT_FALSE(d.hasCharacter());

  d.newCharacter(Clovek, Valecnik);
  ASSERT_EQ(d.save(slozka / "a.kex"), ioOk);
  d.setSex(1);
  const TPostava shown = d.postava();
  // Three bytes are fewer than a record has, so both ways of loading run out of data.
  ASSERT_TRUE(writeBytes(slozka / "short.kex", "abc"));
  EXPECT_EQ(d.load(slozka / "short.kex"), ioReadBeyondEnd);
  EXPECT_EQ(d.load("short.kex", "abc"), ioReadBeyondEnd);
  EXPECT_NE(d.save(slozka / "missing" / "b.kex"), ioOk);
  EXPECT_NE(d.exportAs(slozka / "missing" / "b.txt", sheet), ioOk);
  EXPECT_TRUE(StejnaPostava(d.postava(), shown));
  EXPECT_EQ(d.path(), slozka / "a.kex");
  EXPECT_TRUE(d.modified());
  // The one step is setSex; the two loads, the save and the export that failed added none.
  EXPECT_EQ(d.steps().size(), 1u);
}

TEST_F(Document, DocumentsSharingTheDiceKeepTheirOwnCharactersAndHistories) {
  CharacterDocument a = document();
  // Built without document(), so it shares the dice and the clock with a but reports to no
  // listener.
  CharacterDocument b(random, clock);
  a.newCharacter(Clovek, Valecnik);
  b.newCharacter(Elf, 3);
  a.setSex(1);
  EXPECT_EQ(a.steps().size(), 1u);
  EXPECT_TRUE(b.steps().empty());
  EXPECT_EQ(b.postava().rasa, Elf);
  EXPECT_EQ(b.postava().pohlavi, 0);
}

}  // namespace
}  // namespace kex::testing
