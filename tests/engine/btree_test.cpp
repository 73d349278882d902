/*
 * Exercises a disk-based B-tree index through the engine's free functions. Each test builds a
 * one-key table "T" in a temporary directory with Make, changes it by inserting and removing
 * entries, then checks the result in three ways: pages read with GetPage, the raw bytes of T.IX,
 * and the ordered entry list produced by Walk. Error codes come from the global EngineError, so
 * each check that expects a specific code is preceded by ResetEngineError. CheckInvariants checks
 * the tree's shape and the accounting of used and free pages, and TearDown releases files and the
 * page pool so the next test starts fresh.
 */
#include "btree.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "engineerror.h"
#include "indexbuild.h"
#include "pagepool.h"
#include "tempdir.h"

namespace {

// The stored key is a length byte followed by that many bytes, so e.key[0] gives the length and
// e.key + 1 the text; embedded zero bytes survive.
std::string KeyOf(const PageEntry& e) {
  return std::string(reinterpret_cast<const char*>(e.key + 1), e.key[0]);
}

// Fixture for the B-tree tests. All helpers work on key number 1 of the table's descriptors.
class BTreeTest : public TempDirTest {
 protected:
  // Files are closed before the pool is freed, and both happen before the base class's own
  // teardown runs.
  void TearDown() override {
    CloseAllFileblockFiles();
    FreePagePool();
    TempDirTest::TearDown();
  }
  // A table "T" whose key 1 has the given layout.
  Fileblock* Make(int keyLength, bool duplicates, int entriesPerPage = 62, int buffers = 160) {
    // The pool must get every buffer requested; with fewer, tests that depend on eviction would
    // run under other conditions.
    EXPECT_EQ(AllocatePagePool(buffers), buffers);
    KeyDefinition key[1] = {{static_cast<std::uint8_t>(keyLength), duplicates}};
    ResetEngineError();
    EXPECT_TRUE(CreateFileblockFiles(Path("T"), 24, 1, key, entriesPerPage));
    Fileblock* fb = OpenFileblockFiles(Path("T"), false, false, false, false);
    EXPECT_NE(fb, nullptr) << EngineError;
    return fb;
  }
  // Returns true when the entry was added and false when it was reported as a duplicate. The call
  // itself must always succeed.
  bool Insert(Fileblock* fb, const std::string& key, std::int32_t ref) {
    bool duplicate = false;
    EXPECT_TRUE(InsertKeyEntry(fb, 1, ref, key, duplicate)) << EngineError;
    return !duplicate;
  }
  // Returns true when the entry was found and removed. A missing entry is reported through
  // notFound, not as a failure.
  bool Remove(Fileblock* fb, const std::string& key, std::int32_t ref) {
    bool notFound = false;
    EXPECT_TRUE(RemoveKeyEntry(fb, 1, ref, key, notFound)) << EngineError;
    return !notFound;
  }
  // All entries in key order, walking forward from the start.
  std::vector<std::pair<std::string, std::int32_t>> Walk(Fileblock* fb) {
    std::vector<std::pair<std::string, std::int32_t>> out;
    // Clears the search path so that the first StepNextKey starts at the lowest entry.
    TreeResetKey(fb, 1);
    std::int32_t ref = 0;
    std::string key;
    while (StepNextKey(fb, 1, fb->descriptors[1].path, ref, key)) out.emplace_back(key, ref);
    // Stepping past the last entry must end with the end-of-index code and no other error. The
    // code is cleared so that later checks start clean.
    EXPECT_EQ(EngineError, kEngineEndOfIndex);
    ResetEngineError();
    return out;
  }
  PageBuffer* Page(Fileblock* fb, std::int32_t page) {
    PageBuffer* b = GetPage(fb, page, 1);
    EXPECT_NE(b, nullptr) << EngineError;
    return b;
  }

  // Checks the tree's shape: fill of every page, equal leaf depth, order
  // within pages, entry count, and that every page is reachable or free.
  void CheckInvariants(Fileblock* fb) {
    // Pages reached from the root and pages on the free list are gathered in one set. Any page
    // that is both in use and free, or reached twice, fails the test.
    const Descriptor& d = fb->descriptors[1];
    std::set<std::int32_t> seen;
    int leafDepth = -1;
    std::int32_t entries = 0;
    CheckPage(fb, d.root, 0, true, seen, leafDepth, entries);
    EXPECT_EQ(entries, d.keyEntries);
    std::int32_t free = d.firstFree;
    int freeCount = 0;
    // The free list is a chain of page numbers ending in -1. Each link is the first four bytes of
    // the free page, read straight from the index file at page number times record size.
    while (free != -1) {
      ASSERT_GE(free, 1);
      ASSERT_LE(free, d.slotsInUse);
      ASSERT_TRUE(seen.insert(free).second) << "page " << free << " free and in use";
      std::uint8_t raw[4];
      ASSERT_TRUE(EngineFileRead(fb->index, static_cast<std::int64_t>(free) * fb->indexRecordSize, raw, 4));
      free = GetLong(raw);
      ++freeCount;
    }
    EXPECT_EQ(freeCount, d.freeCount);
    // Since every page in the set is unique, a size equal to slotsInUse means no page is leaked or
    // counted twice.
    EXPECT_EQ(static_cast<std::int32_t>(seen.size()), d.slotsInUse);
  }
  void CheckPage(Fileblock* fb, std::int32_t page, int depth, bool root, std::set<std::int32_t>& seen,
                 int& leafDepth, std::int32_t& entries) {
    // Page 0 stands for no page, which is the root of an empty tree.
    if (page == 0) return;
    ASSERT_TRUE(seen.insert(page).second) << "page " << page << " reached twice";
    PageBuffer* b = Page(fb, page);
    ASSERT_NE(b, nullptr);
    const int E = fb->descriptors[1].entriesPerPage;
    EXPECT_LE(b->count, E);
    if (!root) {
      // A non-root page holds at least half of E, rounded down: 31 for E = 62 and 1 for E = 3.
      EXPECT_GE(b->count, E / 2) << "page " << page;
    }
    entries += b->count;
    std::vector<std::int32_t> children;
    // A page with count entries has count + 1 child links. ChildAt(0) is the left child.
    for (int i = 0; i <= b->count; ++i) children.push_back(b->ChildAt(i));
    // A leaf is recognised by a zero first child. The first leaf reached fixes the depth that
    // every other leaf must match.
    if (children[0] == 0) {
      if (leafDepth < 0) leafDepth = depth;
      EXPECT_EQ(depth, leafDepth) << "leaves at different depths";
      return;
    }
    for (std::int32_t child : children) CheckPage(fb, child, depth + 1, false, seen, leafDepth, entries);
  }
};

// With E = 62, the 63rd ascending key overflows leaf page 1. The leaf splits into 31 entries, a
// separator, and 31 entries. The separator "0032" goes up into a new root on page 3, and the upper
// half goes to new page 2.
TEST_F(BTreeTest, SixtyThreeAscendingKeysSplitIntoTwoLeaves) {
  Fileblock* fb = Make(4, false);
  char key[5];
  for (int i = 1; i <= 63; ++i) {
    std::snprintf(key, sizeof key, "%04d", i);
    ASSERT_TRUE(Insert(fb, key, i));
  }
  const Descriptor& d = fb->descriptors[1];
  EXPECT_EQ(d.root, 3);
  EXPECT_EQ(d.slotsInUse, 3);
  PageBuffer* root = Page(fb, 3);
  ASSERT_EQ(root->count, 1);
  EXPECT_EQ(KeyOf(root->Entry(1)), "0032");
  EXPECT_EQ(root->leftChild, 1);
  EXPECT_EQ(Page(fb, 1)->count, 31);
  EXPECT_EQ(Page(fb, 2)->count, 31);

  // On disk after close: header root 3, 63 entries; the root page holds one
  // entry and zeros behind it.
  ASSERT_TRUE(CloseFileblockFiles(fb));
  auto ix = ReadFile("T.IX");
  // Page size in bytes. A page has a 2-byte count and a 4-byte left child, then 62 entries of 13
  // bytes each: a 4-byte reference, a 4-byte child, a length byte and 4 key bytes.
  const std::size_t P = 62 * 13 + 6;
  // Four pages on disk: page 0 holds the header, and pages 1 to 3 hold the tree.
  ASSERT_EQ(ix.size(), 4 * P);
  EXPECT_EQ(GetLong(&ix[16]), 3);
  EXPECT_EQ(GetLong(&ix[22]), 63);
  const std::uint8_t* page3 = &ix[3 * P];
  // count 1, left child 1, then entry 1: reference 32, child 2, length 4, key "0032".
  const std::vector<std::uint8_t> rootBytes = {1, 0, 1, 0, 0, 0, 32, 0, 0, 0, 2, 0, 0, 0, 4, '0', '0', '3', '2'};
  EXPECT_EQ(std::vector<std::uint8_t>(page3, page3 + rootBytes.size()), rootBytes);
  for (std::size_t i = rootBytes.size(); i < P; ++i) ASSERT_EQ(page3[i], 0) << i;
}

// Keys 10 to 630 in steps of 10 split into leaves 10..310 and 330..630 under root "0320". The 31
// keys ending in 1 all fall below 0320, so they fill the left leaf to 62.
TEST_F(BTreeTest, FullLeafSharesWithSiblingInsteadOfSplitting) {
  Fileblock* fb = Make(4, false);
  char key[5];
  for (int i = 1; i <= 63; ++i) {
    std::snprintf(key, sizeof key, "%04d", i * 10);
    Insert(fb, key, i);
  }
  // Fill the left leaf (31 entries below 0320) up to 62.
  for (int i = 1; i <= 31; ++i) {
    std::snprintf(key, sizeof key, "%04d", i * 10 + 1);
    Insert(fb, key, 100 + i);
  }
  EXPECT_EQ(Page(fb, 1)->count, 62);
  // One more into the full left leaf: the right sibling takes the overflow.
  Insert(fb, "0005", 200);
  const Descriptor& d = fb->descriptors[1];
  EXPECT_EQ(d.slotsInUse, 3);
  EXPECT_EQ(Page(fb, 3)->count, 1);
  // 62 + 31 + 1 new entry = 94 entries shared between the two leaves, and the root still holds
  // one. So no page was added.
  EXPECT_EQ(Page(fb, 1)->count + Page(fb, 2)->count, 94);
  CheckInvariants(fb);
  EXPECT_EQ(Walk(fb).size(), 95u);
}

TEST_F(BTreeTest, MergeFreesAPageThatIsReusedNext) {
  Fileblock* fb = Make(4, false);
  char key[5];
  for (int i = 1; i <= 63; ++i) {
    std::snprintf(key, sizeof key, "%04d", i);
    Insert(fb, key, i);
  }
  // The left leaf drops to 30, below E/2. It merges with its 31-entry sibling and the root
  // separator into 62 entries on page 1. That empties the root, so the merged leaf becomes the
  // root.
  ASSERT_TRUE(Remove(fb, "0001", 1));
  const Descriptor& d = fb->descriptors[1];
  // Leaves of 30 and 31 and the separator merge into one page; the root and
  // the right leaf are free, the merged leaf is the root.
  EXPECT_EQ(d.root, 1);
  EXPECT_EQ(Page(fb, 1)->count, 62);
  EXPECT_EQ(d.freeCount, 2);
  // Page 3, the old root, heads the free list because it was freed after page 2.
  EXPECT_EQ(d.firstFree, 3);
  CheckInvariants(fb);
  // The root is full at 62, so it splits. Page 3 is taken first from the free list for the new
  // leaf, and page 2 for the new root.
  Insert(fb, "0001", 1);  // splits the full root: the new leaf takes page 3
  EXPECT_EQ(d.root, 2);
  EXPECT_EQ(Page(fb, 2)->Entry(1).child, 3);
}

TEST_F(BTreeTest, DeletingTheOnlyEntryEmptiesTheTree) {
  Fileblock* fb = Make(4, false);
  Insert(fb, "AB", 1);
  ASSERT_TRUE(Remove(fb, "AB", 1));
  const Descriptor& d = fb->descriptors[1];
  // Root 0 marks the empty tree, and its only page goes onto the free list.
  EXPECT_EQ(d.root, 0);
  EXPECT_EQ(d.keyEntries, 0);
  EXPECT_EQ(d.firstFree, 1);
  EXPECT_FALSE(Remove(fb, "AB", 1));
  // The insert reuses freed page 1, which leaves the free list empty.
  Insert(fb, "CD", 2);
  EXPECT_EQ(d.root, 1);
  EXPECT_EQ(d.freeCount, 0);
}

TEST_F(BTreeTest, KeyOrderAndDuplicates) {
  Fileblock* fb = Make(4, true);
  for (auto [key, ref] : std::vector<std::pair<std::string, int>>{
           {"AB", 7}, {"B", 1}, {"ABC", 2}, {"AB", 3}, {"\xff", 4}, {"AB", 5}, {"", 6}, {"A\x80", 8}}) {
    ASSERT_TRUE(Insert(fb, key, ref));
  }
  // With duplicates allowed, only the same key with the same reference counts as a duplicate.
  EXPECT_FALSE(Insert(fb, "AB", 3));
  using E = std::pair<std::string, std::int32_t>;
  EXPECT_EQ(Walk(fb), (std::vector<E>{{"", 6}, {"AB", 3}, {"AB", 5}, {"AB", 7}, {"ABC", 2},
                                      {"A\x80", 8}, {"B", 1}, {"\xff", 4}}));
  std::int32_t ref = 0;
  // TreeFindKey returns the lowest reference stored under the key: 3 of 3, 5 and 7.
  EXPECT_TRUE(TreeFindKey(fb, 1, ref, "AB"));
  EXPECT_EQ(ref, 3);
  EXPECT_TRUE(TreeKeyExists(fb, 1, 5, "AB"));
  EXPECT_FALSE(TreeKeyExists(fb, 1, 4, "AB"));
  // A reference of 0 matches any reference under the key.
  EXPECT_TRUE(TreeKeyExists(fb, 1, 0, "AB"));

  Fileblock* unique = nullptr;
  {
    KeyDefinition key[1] = {{4, false}};
    ASSERT_TRUE(CreateFileblockFiles(Path("U"), 24, 1, key));
    unique = OpenFileblockFiles(Path("U"), false, false, false, false);
    ASSERT_NE(unique, nullptr);
  }
  bool duplicate = false;
  ASSERT_TRUE(InsertKeyEntry(unique, 1, 7, "AB", duplicate));
  // The second insert is a duplicate even though its reference differs, because this key does not
  // allow duplicates.
  ASSERT_TRUE(InsertKeyEntry(unique, 1, 3, "AB", duplicate));
  EXPECT_TRUE(duplicate);
  // Without duplicates a delete finds the key whatever the reference.
  bool notFound = false;
  ASSERT_TRUE(RemoveKeyEntry(unique, 1, 99, "AB", notFound));
  EXPECT_FALSE(notFound);
}

TEST_F(BTreeTest, SteppingAndDirectedSearch) {
  Fileblock* fb = Make(4, false);
  char key[5];
  // Even keys "0002" to "0400", where key i*2 carries reference i. Odd keys and keys outside that
  // range are therefore absent.
  for (int i = 1; i <= 200; ++i) {
    std::snprintf(key, sizeof key, "%04d", i * 2);
    Insert(fb, key, i);
  }
  SearchPathState& path = fb->descriptors[1].path;
  std::int32_t ref = 0;
  std::string k;
  struct Case {
    const char* key;
    int direction;
    std::int32_t code;
    const char* found;
  } cases[] = {
      {"0100", 0, 0, "0100"},          {"0101", 0, kEngineKeyAndRefNotFound, ""},
      {"0101", 1, 0, "0102"},          {"0101", -1, 0, "0100"},
      {"0001", -1, kEngineStartOfIndex, ""}, {"9999", 1, kEngineEndOfIndex, ""},
      {"9999", -1, 0, "0400"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.key) + " " + std::to_string(c.direction));
    ResetEngineError();
    k = c.key;
    ref = 0;
    bool ok = TreeFindKeyAndRef(fb, 1, ref, c.direction, k);
    EXPECT_EQ(ok, c.code == 0);
    EXPECT_EQ(EngineError, c.code);
    if (ok) {
      EXPECT_EQ(k, c.found);
    }
  }
  ResetEngineError();
  k = "0101";
  // TreeSearchKey overwrites k with the first key greater than or equal to it.
  EXPECT_TRUE(TreeSearchKey(fb, 1, ref, k));
  EXPECT_EQ(k, "0102");
  k = "0401";
  EXPECT_FALSE(TreeSearchKey(fb, 1, ref, k));
  EXPECT_EQ(EngineError, kEngineNoKeyGreaterOrEqual);

  // Prev from "no position" gives the last entry, next the first.
  ResetEngineError();
  TreeResetKey(fb, 1);
  ASSERT_TRUE(StepPrevKey(fb, 1, path, ref, k));
  EXPECT_EQ(k, "0400");
  TreeResetKey(fb, 1);
  ASSERT_TRUE(StepNextKey(fb, 1, path, ref, k));
  EXPECT_EQ(k, "0002");
  // Stepping back from the first entry fails. Stepping forward afterwards starts again at the
  // first entry, not the second.
  EXPECT_FALSE(StepPrevKey(fb, 1, path, ref, k));
  EXPECT_EQ(EngineError, kEngineStartOfIndex);
  ResetEngineError();
  ASSERT_TRUE(StepNextKey(fb, 1, path, ref, k));  // past the start: first again
  EXPECT_EQ(k, "0002");

  // Walk backwards over every entry.
  TreeResetKey(fb, 1);
  int n = 0;
  std::string last = "9999";
  while (StepPrevKey(fb, 1, path, ref, k)) {
    EXPECT_LT(k, last);
    last = k;
    ++n;
  }
  EXPECT_EQ(n, 200);

  // Stepping on from an entry that was deleted meanwhile.
  ResetEngineError();
  k = "0100";
  // Key "0100" carries reference 50, so the path ends up on that entry before the entry is
  // removed.
  ASSERT_TRUE(TreeFindKeyAndRef(fb, 1, ref, 0, k));
  ASSERT_TRUE(Remove(fb, "0100", 50));
  // Stepping works from the position the path holds even though its entry is gone, giving the
  // neighbour "0102".
  ASSERT_TRUE(StepNextKey(fb, 1, path, ref, k));
  EXPECT_EQ(k, "0102");
  k = "0100";
  ref = 50;
  ASSERT_TRUE(Remove(fb, "0102", 51));
  k = "0102";
  ASSERT_TRUE(StepPrevKey(fb, 1, path, ref, k));
  EXPECT_EQ(k, "0098");
}

TEST_F(BTreeTest, ApproximatePositions) {
  Fileblock* fb = Make(4, false);
  std::uint16_t pos = 0;
  std::int32_t ref = 0;
  std::string k;
  // On an empty tree both conversions fail, each with its own code.
  EXPECT_FALSE(TreeKeyToPosition(fb, 1, pos, 0, "0001", 100));
  EXPECT_EQ(EngineError, kEngineEmptyIndexPosition);
  ResetEngineError();
  EXPECT_FALSE(TreePositionToKey(fb, 1, 5, ref, k, 100));
  EXPECT_EQ(EngineError, kEngineEmptyIndexNear);
  // A root without children: position 0 lies before the first entry.
  for (int i = 1; i <= 3; ++i) Insert(fb, std::string(4, static_cast<char>('0' + i)), i);
  // Position 0 on a tree of only a root is before the first entry, so it yields an empty key and
  // reference 0.
  ASSERT_TRUE(TreePositionToKey(fb, 1, 0, ref, k, 100));
  EXPECT_EQ(k, "");
  EXPECT_EQ(ref, 0);
  ASSERT_TRUE(TreePositionToKey(fb, 1, 100, ref, k, 100));
  EXPECT_EQ(k, "3333");
  ASSERT_TRUE(TreeKeyToPosition(fb, 1, pos, 2, "2222", 100));
  // Key "2222" is the middle of three entries, so it lands at 50 on a scale of 100.
  EXPECT_EQ(pos, 50);
  for (int i = 1; i <= 3; ++i) Remove(fb, std::string(4, static_cast<char>('0' + i)), i);

  char key[5];
  for (int i = 1; i <= 1000; ++i) {
    std::snprintf(key, sizeof key, "%04d", i);
    Insert(fb, key, i);
  }
  ResetEngineError();
  EXPECT_FALSE(TreeKeyToPosition(fb, 1, pos, 0, "0001", 0));
  EXPECT_EQ(EngineError, kEngineScaleZero);
  ResetEngineError();
  EXPECT_FALSE(TreePositionToKey(fb, 1, 101, ref, k, 100));
  EXPECT_EQ(EngineError, kEnginePositionAboveScale);
  ResetEngineError();
  // Estimates grow with the key and stay within the scale.
  int previous = -1;
  for (int i = 1; i <= 1000; i += 37) {
    std::snprintf(key, sizeof key, "%04d", i);
    ASSERT_TRUE(TreeKeyToPosition(fb, 1, pos, i, key, 100));
    EXPECT_GE(pos, previous);
    EXPECT_LE(pos, 100);
    previous = pos;
  }
  ASSERT_TRUE(TreePositionToKey(fb, 1, 0, ref, k, 100));
  // With keys 0001 to 1000 carrying references 1 to 1000, the reference shows where the estimate
  // landed: near the start at 0, the middle at 50, and the end at 100.
  EXPECT_LT(ref, 20);
  ASSERT_TRUE(TreePositionToKey(fb, 1, 50, ref, k, 100));
  EXPECT_GT(ref, 350);
  EXPECT_LT(ref, 650);
  ASSERT_TRUE(TreePositionToKey(fb, 1, 100, ref, k, 100));
  EXPECT_GT(ref, 900);
}

TEST_F(BTreeTest, DamagedPageGivesTheIndexDefectCode) {
  Fileblock* fb = Make(4, false);
  char key[5];
  for (int i = 1; i <= 63; ++i) {
    std::snprintf(key, sizeof key, "%04d", i);
    Insert(fb, key, i);
  }
  ASSERT_TRUE(CloseFileblockFiles(fb));
  // Same page size as in the layout test. Page 1 begins at offset P, and the root, page 3, at 3 *
  // P.
  const std::size_t P = 62 * 13 + 6;
  struct Case {
    const char* what;
    std::size_t offset;
    std::vector<std::uint8_t> bytes;
  } cases[] = {
      {"entry count above E", P, {63, 0}},
      {"key length above L", P + 6 + 8, {5}},
      {"child outside the pages", 3 * P + 2, {9, 0, 0, 0}},
      {"child pointing back at the root", 3 * P + 2, {3, 0, 0, 0}},
  };
  auto pristine = ReadFile("T.IX");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The undamaged file is restored first, so only one defect is present at a time.
    WriteFile("T.IX", pristine);
    PatchFile("T.IX", c.offset, c.bytes);
    ResetEngineError();
    fb = OpenFileblockFiles(Path("T"), false, false, false, false);
    ASSERT_NE(fb, nullptr);
    std::int32_t ref = 0;
    std::string k = "0010";
    EXPECT_FALSE(TreeFindKeyAndRef(fb, 1, ref, 0, k));
    // Every defect is reported with the short-read code, and the search fails rather than
    // returning an entry.
    EXPECT_EQ(EngineError, kEngineShortRead);
    ResetEngineError();
    ASSERT_TRUE(CloseFileblockFiles(fb));
  }
}

// Many inserts and deletes against an ordered model, with and without
// duplicates, on small and full-size pages and a small buffer pool.
TEST_F(BTreeTest, RandomizedAgainstOrderedModel) {
  struct Config {
    int entriesPerPage;
    bool duplicates;
    int buffers;
    int operations;
  } configs[] = {{6, true, 8, 10000}, {6, false, 8, 10000}, {62, true, 160, 20000}, {62, false, 160, 20000}};
  int run = 0;
  for (const Config& c : configs) {
    SCOPED_TRACE(run);
    // Make allocates a new pool and creates new files for each configuration, so the previous ones
    // are released first.
    FreePagePool();
    std::filesystem::remove(Path("T.DAT"));
    std::filesystem::remove(Path("T.IX"));
    Fileblock* fb = Make(6, c.duplicates, c.entriesPerPage, c.buffers);
    ASSERT_NE(fb, nullptr);
    std::mt19937 rng(1234 + run++);
    std::set<std::pair<std::string, std::int32_t>> model;
    std::map<std::string, std::int32_t> unique;
    auto randomKey = [&] {
      // Duplicate runs use keys of 0 to 3 bytes so that equal keys are frequent. Unique runs use 2
      // to 5 bytes. Every key fits the key length of 6.
      std::string k(rng() % 4 + (c.duplicates ? 0 : 2), 'a');
      // The four-byte alphabet includes bytes above 0x7F. std::string compares chars as unsigned,
      // so the model's order matches the tree's compare.
      for (char& ch : k) ch = static_cast<char>("ab\x7f\xe4"[rng() % 4]);
      return k;
    };
    for (int op = 1; op <= c.operations; ++op) {
      // Inserts make up 70% of operations in the first half and 35% in the second, so the tree
      // grows and then shrinks through merges.
      bool insert = rng() % 100 < (op < c.operations / 2 ? 70 : 35);
      if (insert || model.empty()) {
        std::string k = randomKey();
        std::int32_t ref = static_cast<std::int32_t>(rng() % 50 + 1);
        // With duplicates the entry is new when its key and reference pair is new. Without
        // duplicates it is new only when the key is absent, whatever the reference.
        bool expected = c.duplicates ? !model.count({k, ref}) : !unique.count(k);
        ASSERT_EQ(Insert(fb, k, ref), expected) << op;
        if (expected) {
          model.insert({k, ref});
          if (!c.duplicates) unique[k] = ref;
        }
      } else {
        auto it = model.begin();
        std::advance(it, static_cast<long>(rng() % model.size()));
        auto victim = *it;
        ASSERT_TRUE(Remove(fb, victim.first, victim.second)) << op;
        model.erase(it);
        // In duplicate runs this map stays empty, so the erase does nothing.
        unique.erase(victim.first);
      }
      if (op % 500 == 0) {
        CheckInvariants(fb);
        auto walked = Walk(fb);
        const std::vector<std::pair<std::string, std::int32_t>> expected(model.begin(), model.end());
        ASSERT_EQ(walked, expected);
      }
    }
    while (!model.empty()) {
      auto victim = *model.begin();
      ASSERT_TRUE(Remove(fb, victim.first, victim.second));
      model.erase(model.begin());
    }
    CheckInvariants(fb);
    // After every entry is removed, the root must be 0 again. CheckInvariants has already
    // confirmed that all pages are on the free list.
    EXPECT_EQ(fb->descriptors[1].root, 0);
    ASSERT_TRUE(CloseFileblockFiles(fb));
  }
}

// A tree written bottom-up holds exactly the entries given, in the order of
// the tree's compare (unsigned bytes, shorter first, then the reference where
// keys repeat), keeps the shape of one built by inserts, and takes inserts
// and removals afterwards. Sizes around the page and level boundaries.
TEST_F(BTreeTest, TreeBuiltFromSortedEntriesIsAnOrdinaryTree) {
  struct Case {
    int entries;
    bool duplicates;
    int entriesPerPage;
  };
  const Case cases[] = {{0, false, 62},   {1, true, 62},     {62, false, 62},  {63, true, 62},
                        {64, false, 62},  {125, true, 62},   {3969, false, 62}, {4100, true, 62},
                        {5, false, 4},    {24, true, 4},     {25, false, 4},    {700, true, 4},
                        {701, false, 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE("entries " + std::to_string(c.entries) + (c.duplicates ? " dup" : " unique") +
                 " E " + std::to_string(c.entriesPerPage));
    Fileblock* fb = Make(12, c.duplicates, c.entriesPerPage);
    ASSERT_NE(fb, nullptr);
    std::mt19937 rng(static_cast<unsigned>(c.entries * 3 + c.entriesPerPage));
    // Keys of 0..12 bytes sharing long prefixes, with bytes above 0x7F.
    auto randomKey = [&] {
      // The prefix is 0 to 8 bytes of this string. The tail brings the key to at most 12 bytes,
      // which is the key length. The alphabet includes zero bytes and 0xFF.
      std::string key = std::string("PREFIX\xE4\x01").substr(0, rng() % 9);
      const std::size_t tail = rng() % (13 - key.size());
      const char alphabet[] = {'\0', 'A', 'B', '\xFF'};
      for (std::size_t i = 0; i < tail; ++i) key += alphabet[rng() % 4];
      return key;
    };
    std::vector<std::pair<std::string, std::int32_t>> expected;
    std::set<std::string> taken;
    {
      // The initial estimate is half the real count, so the builder must grow beyond it.
      IndexBuilder builder(fb, 1, c.entries / 2);  // grows past its first guess
      // The reference advances even when Add rejects a key, so references stay distinct and the
      // sorted order is unique.
      for (std::int32_t ref = 1; static_cast<int>(expected.size()) < c.entries; ++ref) {
        const std::string key = randomKey();
        const bool fresh = taken.insert(key).second;
        // Add refuses a repeated key only when duplicates are not allowed.
        EXPECT_EQ(builder.Add(key, ref), c.duplicates || fresh) << ref;
        if (c.duplicates || fresh) expected.emplace_back(key, ref);
      }
      ASSERT_TRUE(builder.Finish()) << EngineError;
    }
    // Sorting the pairs gives the tree's order: unsigned bytes, shorter key first, then reference.
    std::sort(expected.begin(), expected.end());
    ASSERT_EQ(Walk(fb), expected);
    CheckInvariants(fb);

    for (std::int32_t ref = 90000; ref < 90300; ++ref) {
      const std::string key = randomKey();
      // Only inserts that the tree accepts join the expected list. In unique runs, a key that
      // already exists is rejected.
      if (Insert(fb, key, ref)) expected.emplace_back(key, ref);
    }
    // Every third entry of the unsorted list is removed, mixing built entries with inserted ones.
    for (std::size_t i = 0; i < expected.size(); i += 3) ASSERT_TRUE(Remove(fb, expected[i].first, expected[i].second));
    std::vector<std::pair<std::string, std::int32_t>> kept;
    for (std::size_t i = 0; i < expected.size(); ++i)
      if (i % 3 != 0) kept.push_back(expected[i]);
    std::sort(kept.begin(), kept.end());
    ASSERT_EQ(Walk(fb), kept);
    CheckInvariants(fb);
    ASSERT_TRUE(CloseFileblockFiles(fb));
    FreePagePool();
  }
}

}  // namespace
