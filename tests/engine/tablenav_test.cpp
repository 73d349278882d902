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
  SearchRecord(t, 2, "BX");
  EXPECT_EQ(Name(t), "CARL");
  FindRecord(t, 2, "BX");
  EXPECT_EQ(ShellStatus, 1);
  EXPECT_EQ(Name(t), "CARL");
  GetRecord(t, 4);
  EXPECT_EQ(Name(t), "DORA");
  EXPECT_EQ(CurrentRef(t), 4);
}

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

TEST_F(TableNavTest, SavedPositionsComeBack) {
  FindRecord(t, 2, "BERT");
  NextRecord(t, 2);  // BERT, id 5
  TablePosition pos;
  SavePosition(t, 2, pos);
  EXPECT_EQ(pos.RecordNr, 5);
  EXPECT_EQ(pos.Key, "BERT");
  DeleteRecord(t, 0);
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
  RestorePosition(t, pos, 2);
  EXPECT_EQ(ShellStatus, 1);
  EXPECT_EQ(GetErrorEntry(1).code, kShellNoRecordInDirection);
  RestorePosition(t, pos, 1);
  EXPECT_EQ(t->CurrentRef, 4);

  TablePosition none;
  none.Table = t;
  none.RecordNr = 0;
  RestorePosition(t, none, 0);
  EXPECT_EQ(ShellStatus, 0);
  EXPECT_EQ(t->CurrentRef, -1);
  EXPECT_EQ(t->CopyRef, -1);

  TablePosition dead;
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
    std::snprintf(name, sizeof name, "N%04d", (i * 7919) % 600);
    Add(big, name);
  }
  std::uint16_t last = 0;
  int i = 0;
  FirstRecord(big, 2);
  while (ShellStatus == 0) {
    std::uint16_t position = 0;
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
  KeyAtApproxPosition(big, 2, 50, 100, ref, key);
  ASSERT_EQ(ShellStatus, 0);
  EXPECT_GT(key, "N0150");
  EXPECT_LT(key, "N0450");
}

}  // namespace
