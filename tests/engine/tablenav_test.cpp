/*
 * Tests moving through the fixture table: walks by key in both directions, exact and nearest
 * finds, reads by record number, key-only steps, reads into a caller's buffer, saved positions,
 * counts and approximate positions. SetUp adds five records, whose ids 1 to 5 come from
 * auto-numbered key 1. A failed move sets ShellStatus 1 with its code in error entry 1 and leaves
 * the record buffer and CurrentRef as they were. The next step then continues from the record read
 * last.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "datatable.h"
#include "engineerror.h"
#include "tablefixture.h"

namespace {

class TableNavTest : public TableTest {
 protected:
  void SetUp() override {
    TableTest::SetUp();
    t = Make();
    // ids 1..5; names in key 2 order: ANNA(3) BERT(2) BERT(5) CARL(1) DORA(4)
    for (const char* n : {"CARL", "BERT", "ANNA", "DORA", "BERT"}) Add(t, n);
  }
  std::vector<std::uint8_t> Buffer() const {
    return std::vector<std::uint8_t>(t->RecordBuffer, t->RecordBuffer + 40);
  }
  std::int32_t Id() const { return GetInt(t->RecordBuffer, 4); }

 public:
  // Public so that the plain function pointers in NextContinuesFromTheRecordReadLast can reach it
  // through a TableNavTest pointer.
  DataTable* t = nullptr;
};

TEST_F(TableNavTest, WalksEveryKeyOrderBothWays) {
  EXPECT_EQ(Walk(t, 2), (std::vector<std::string>{"ANNA", "BERT", "BERT", "CARL", "DORA"}));
  EXPECT_EQ(Walk(t, 1), (std::vector<std::string>{"CARL", "BERT", "ANNA", "DORA", "BERT"}));
  std::vector<std::string> back;
  LastRecord(t, 2);
  while (ShellStatus == 0) {
    back.push_back(Name(t));
    PrevRecord(t, 2);
  }
  EXPECT_EQ(back, (std::vector<std::string>{"DORA", "CARL", "BERT", "BERT", "ANNA"}));
}

// DORA, id 4, is last in key 2; the failed step past it keeps its bytes and reference, so stepping
// back reaches CARL.
TEST_F(TableNavTest, StepPastTheEndKeepsTheRecord) {
  LastRecord(t, 2);
  const auto before = Buffer();
  NextRecord(t, 2);
  EXPECT_EQ(ShellStatus, 1);
  EXPECT_EQ(GetErrorEntry(1).code, kEngineEndOfIndex);
  EXPECT_EQ(Buffer(), before);
  EXPECT_EQ(t->CurrentRef, 4);
  PrevRecord(t, 2);  // the walk goes on from the same record
  EXPECT_EQ(Name(t), "CARL");
}

TEST_F(TableNavTest, FindSearchAndGet) {
  FindRecord(t, 2, "BERT");
  EXPECT_EQ(t->CurrentRef, 2);  // the lowest reference of equal keys
  // SearchRecord takes the first key above BX, which is CARL, while FindRecord of the same key
  // fails and leaves CARL in place.
  SearchRecord(t, 2, "BX");
  EXPECT_EQ(Name(t), "CARL");
  FindRecord(t, 2, "BX");
  EXPECT_EQ(ShellStatus, 1);
  EXPECT_EQ(Name(t), "CARL");
  GetRecord(t, 4);
  EXPECT_EQ(Name(t), "DORA");
  EXPECT_EQ(CurrentRef(t), 4);
}

// ANNA, record 3, is deleted; reading it again fails and keeps record 1 as read.
TEST_F(TableNavTest, GetOfADeletedRecordLeavesTheBuffer) {
  GetRecord(t, 3);
  DeleteRecord(t, 0);
  GetRecord(t, 1);
  const auto before = Buffer();
  GetRecord(t, 3);
  EXPECT_EQ(ShellStatus, 1);
  EXPECT_EQ(GetErrorEntry(1).code, kShellDeletedRecordRead);
  EXPECT_EQ(Buffer(), before);
  EXPECT_EQ(t->CurrentRef, 1);
}

TEST_F(TableNavTest, NextContinuesFromTheRecordReadLast) {
  struct Case {
    const char* name;
    void (*read)(TableNavTest*);
    int keyNr;
    bool forward;
    std::int32_t expectedId;
  };
  const Case cases[] = {
      // walked key 2 to ANNA, then GetRecord of CARL: next in key 2 is DORA
      {"get then next", [](TableNavTest* f) { FirstRecord(f->t, 2); GetRecord(f->t, 1); }, 2, true, 4},
      {"get then prev", [](TableNavTest* f) { LastRecord(f->t, 2); GetRecord(f->t, 1); }, 2, false, 5},
      // read through key 2, step in key 1: from the record's own entry
      {"other index", [](TableNavTest* f) { FindRecord(f->t, 2, "ANNA"); }, 1, true, 4},
      {"other index back", [](TableNavTest* f) { FindRecord(f->t, 2, "ANNA"); }, 1, false, 2},
      // a key-only move of the same index does not carry the record along
      {"key-only move", [](TableNavTest* f) {
         FindRecord(f->t, 2, "ANNA");
         std::int32_t ref = 0;
         ZKRKeyStr key;
         FindKeyAndRef(f->t, 2, ref, 1, key = "DORA");
       }, 2, true, 2},
  };
  for (const Case& c : cases) {
    c.read(this);
    ASSERT_EQ(ShellStatus, 0) << c.name;
    if (c.forward)
      NextRecord(t, c.keyNr);
    else
      PrevRecord(t, c.keyNr);
    EXPECT_EQ(ShellStatus, 0) << c.name;
    EXPECT_EQ(Id(), c.expectedId) << c.name;
  }
}

// NextRecord on a table with no record read ends the program through the exit hook, which the
// fixture turns into Halted.
TEST_F(TableNavTest, NextWithoutCurrentRecordEndsTheProgram) {
  DataTable* fresh = Make("FRESH", "QZFRESH");
  EXPECT_THROW(NextRecord(fresh, 1), Halted);
  EXPECT_EQ(GetErrorEntry(1).code, kShellNextWithoutCurrent);
}

TEST_F(TableNavTest, KeyOnlyOperationsLeaveTheBuffers) {
  GetRecord(t, 1);
  const auto before = Buffer();
  std::int32_t ref = 0;
  ZKRKeyStr key = "B";
  // B gives the first key at or above it, BERT with reference 2; NextKey then moves to the
  // duplicate BERT at 5 and PrevKey moves back, while record 1 stays read.
  FindKeyAndRef(t, 2, ref, 1, key);
  EXPECT_EQ(key, "BERT");
  EXPECT_EQ(ref, 2);
  NextKey(t, 2, ref, key);
  EXPECT_EQ(ref, 5);
  PrevKey(t, 2, ref, key);
  EXPECT_EQ(ref, 2);
  EXPECT_EQ(Buffer(), before);
  EXPECT_EQ(t->CurrentRef, 1);
  EXPECT_EQ(UsedKeys(t, 2), 5);
}

// A read into the caller's buffer leaves the current record alone: its work
// buffer (with a change not yet written), its copy, and the entry that the
// next step starts from.
TEST_F(TableNavTest, ReadIntoOwnBufferLeavesTheCurrentRecord) {
  FindRecord(t, 2, "ANNA");
  // A change left unwritten in the work buffer, to show that the read into record does not
  // overwrite it.
  PutInt(t->RecordBuffer, 36, 77);
  const auto work = Buffer();
  const std::vector<std::uint8_t> copy(t->CopyBuffer, t->CopyBuffer + 40);
  std::vector<std::uint8_t> record;
  ReadRecordInto(t, 4, record);
  ASSERT_EQ(ShellStatus, 0);
  ASSERT_EQ(record.size(), 40u);
  EXPECT_EQ(BuildKeyOf(t, 2, record.data()), "DORA");
  EXPECT_EQ(Buffer(), work);
  EXPECT_EQ(std::vector<std::uint8_t>(t->CopyBuffer, t->CopyBuffer + 40), copy);
  EXPECT_EQ(t->CurrentRef, 3);
  EXPECT_EQ(t->CopyRef, 3);

  GetRecord(t, 5);
  DeleteRecord(t, 0);
  FindRecord(t, 2, "ANNA");
  ReadRecordInto(t, 5, record);  // deleted: refused, nothing moves
  EXPECT_EQ(ShellStatus, 1);
  EXPECT_EQ(GetErrorEntry(1).code, kShellDeletedRecordRead);
  EXPECT_EQ(BuildKeyOf(t, 2, record.data()), "DORA");
  // From ANNA the next record in key 2 is BERT with id 2, so the refused read did not move the
  // position.
  NextRecord(t, 2);
  EXPECT_EQ(Name(t), "BERT");
  EXPECT_EQ(Id(), 2);
}

// A short variable record read after a long one: the bytes past its length
// are zero, as the key procedure expects, and the length set for the
// owner's next write stays.
TEST_F(TableNavTest, ReadIntoOwnBufferOfAShortVariableRecord) {
  DataTable* v = InitDataTable("VAR", "QZVAR", false, false, true, true, 30, 2, nullptr, 200, BuildTestKey, 32);
  ASSERT_NE(v, nullptr);
  tables.push_back(v);
  DefineKey(v, 1, 5, false);
  DefineKey(v, 2, 20, true);
  std::int32_t refs[2] = {};
  const struct {
    std::int32_t id;
    const char* name;
    std::uint16_t length;
  } records[] = {{1, "LONGNAMEOFMANYBYTES", 120}, {2, "AB", 10}};
  for (int i = 0; i < 2; ++i) {
    ClearRecordBuffer(v);
    PutInt(v->RecordBuffer, 4, records[i].id);
    std::memcpy(v->RecordBuffer + 8, records[i].name, std::strlen(records[i].name));
    // Bytes 28 to 107 are x, so the long record leaves stored bytes where the short one ends.
    std::memset(v->RecordBuffer + 28, 'x', 80);
    v->VarWriteLength = records[i].length;
    AddRecord(v);
    ASSERT_EQ(ShellStatus, 0);
    refs[i] = v->CurrentRef;
  }
  GetRecord(v, refs[0]);
  // A write length set before the read, which the read of the short record must leave unchanged.
  v->VarWriteLength = 50;
  std::vector<std::uint8_t> record;
  ReadRecordInto(v, refs[1], record);
  ASSERT_EQ(ShellStatus, 0);
  ASSERT_EQ(record.size(), 200u);
  // Of the 200 bytes, the 10 that the short record stores come first and the other 190 are zero;
  // its x bytes past length 10 were never stored.
  EXPECT_EQ(std::count(record.begin() + 10, record.end(), 0), 190);
  EXPECT_EQ(BuildKeyOf(v, 2, record.data()), "AB");
  EXPECT_EQ(v->VarWriteLength, 50);
  EXPECT_EQ(v->CurrentRef, refs[0]);
}

// BERT with id 5 is saved and then deleted. A third argument of 0 asks for that exact entry and
// fails, 1 gives the record that follows (CARL), and 4 gives the one before (BERT with id 2).
TEST_F(TableNavTest, SavedPositionsComeBack) {
  FindRecord(t, 2, "BERT");
  NextRecord(t, 2);  // BERT, id 5
  TablePosition pos;
  SavePosition(t, 2, pos);
  EXPECT_EQ(pos.RecordNr, 5);
  EXPECT_EQ(pos.Key, "BERT");
  DeleteRecord(t, 0);
  // RestorePosition writes the position it reaches back into its argument, as copy.RecordNr
  // becoming 1 shows, so each try starts from a fresh copy.
  TablePosition copy = pos;
  RestorePosition(t, copy, 0);
  EXPECT_EQ(ShellStatus, 1);
  EXPECT_EQ(GetErrorEntry(1).code, kShellRestoreNotFound);
  copy = pos;
  RestorePosition(t, copy, 1);  // the record that now follows
  EXPECT_EQ(Name(t), "CARL");
  EXPECT_EQ(copy.RecordNr, 1);
  copy = pos;
  RestorePosition(t, copy, 4);  // or the one before
  EXPECT_EQ(t->CurrentRef, 2);

  LastRecord(t, 2);
  SavePosition(t, 2, pos);
  DeleteRecord(t, 0);
  RestorePosition(t, pos, 1);  // nothing follows: the one before
  EXPECT_EQ(Name(t), "CARL");
}

TEST_F(TableNavTest, SavedPositionsInRecordOrder) {
  TablePosition pos;
  GetRecord(t, 5);
  SavePosition(t, 0, pos);
  EXPECT_EQ(pos.Key, "");
  GetRecord(t, 1);
  RestorePosition(t, pos, 2);  // the highest record number, in use
  EXPECT_EQ(t->CurrentRef, 5);
  DeleteRecord(t, 0);
  // With record 5 deleted, argument 2 finds no record and argument 1 goes to record 4.
  RestorePosition(t, pos, 2);
  EXPECT_EQ(ShellStatus, 1);
  EXPECT_EQ(GetErrorEntry(1).code, kShellNoRecordInDirection);
  RestorePosition(t, pos, 1);
  EXPECT_EQ(t->CurrentRef, 4);

  // A position of a live table with record number 0 restores to no current record rather than
  // failing.
  TablePosition none;
  none.Table = t;
  none.RecordNr = 0;
  RestorePosition(t, none, 0);
  EXPECT_EQ(ShellStatus, 0);
  EXPECT_EQ(t->CurrentRef, -1);
  EXPECT_EQ(t->CopyRef, -1);

  TablePosition dead;
  // A default position names no table and ends the program; key number 4 is above the table's
  // three keys.
  EXPECT_THROW(RestorePosition(t, dead, 0), Halted);
  EXPECT_EQ(GetErrorEntry(1).code, kShellRestoreNotLive);
  EXPECT_THROW(SavePosition(t, 4, pos), Halted);
  EXPECT_EQ(GetErrorEntry(1).code, kShellKeyNumberTooHigh);
}

TEST_F(TableNavTest, RecordCounts) {
  DataTable* fresh = Make("FRESH", "QZFRESH");
  EXPECT_EQ(UsedRecords(fresh), 0);
  Add(fresh, "A");
  Add(fresh, "B");
  Add(fresh, "C");
  DeleteRecord(fresh, 0);
  EXPECT_EQ(UsedRecords(fresh), 2);
  EXPECT_EQ(UsedKeys(fresh, 3), 2);
}

TEST_F(TableNavTest, ApproximatePositionsFollowTheKeyOrder) {
  DataTable* big = Make("BIG", "QZBIG");
  char name[8];
  for (int i = 0; i < 600; ++i) {
    // 7919 shares no factor with 600, so i*7919 mod 600 runs through 0 to 599 once each: every
    // name appears once, added out of order.
    std::snprintf(name, sizeof name, "N%04d", (i * 7919) % 600);
    Add(big, name);
  }
  std::uint16_t last = 0;
  int i = 0;
  FirstRecord(big, 2);
  while (ShellStatus == 0) {
    std::uint16_t position = 0;
    // Each record's position on a scale of 100 must not fall as the walk goes on, and must reach
    // at least 90 by the end.
    ApproxKeyPosition(big, 2, position, 100, Name(big), big->CurrentRef);
    ASSERT_EQ(ShellStatus, 0);
    EXPECT_GE(position, last) << i;
    EXPECT_LE(position, 100);
    last = position;
    ++i;
    NextRecord(big, 2);
  }
  EXPECT_GE(last, 90);
  std::int32_t ref = 0;
  ZKRKeyStr key;
  // The key at half the scale must lie well inside the middle of N0000 to N0599.
  KeyAtApproxPosition(big, 2, 50, 100, ref, key);
  ASSERT_EQ(ShellStatus, 0);
  EXPECT_GT(key, "N0150");
  EXPECT_LT(key, "N0450");
}

}  // namespace
