/*
 * Tests how global settings are loaded from and saved into the setup and layout records, first on
 * records in memory and then on the settings files of a fresh database directory. SettingsSandbox
 * resets the settings and fixes the clock for each test, then restores the suffix table and UTC
 * offset, so each test starts from defaults and a known current date. A load must come before a
 * save: after a failed load nothing is saved. A save writes back the fields the settings own,
 * stores the yes/no bytes as 0 or 255, and stamps the date of the last save. Bytes the settings do
 * not own come back as they were read.
 */
#include "globalsettings.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <set>
#include <vector>

#include "callsign.h"
#include "clock.h"
#include "columnwidthslots.h"
#include "language.h"
#include "opdate.h"

namespace {

using Bytes = std::array<std::uint8_t, SetupRecord::Size>;

// Yes/no bytes of the setup record by the group flag that governs them
// (0: always loaded).
const std::vector<std::pair<int, std::vector<int>>> kYesNoBytes = {
    {0, {1775, 1783, 2749, 2750, 2751, 3196, 3197, 3399, 3485}},
    {1794, {1784, 1785, 1786, 1787, 1788, 1791, 1792, 1793}},
    {3163, {3155, 3156, 3157, 3158, 3159, 3160, 3161, 3162, 3163}},
    {3166, {3164, 3165, 3166}},
    {3168, {3167, 3168, 3169, 3170, 3476, 3477, 3478}},
};

// Stores the value little-endian, lowest byte first, at offset to offset + 3.
void PutLong(Bytes& b, int offset, std::int32_t v) {
  for (int i = 0; i < 4; ++i) b[offset + i] = static_cast<std::uint8_t>(static_cast<std::uint32_t>(v) >> (8 * i));
}

// The global settings reset and the clock fixed while a test runs; the
// suffix table and the UTC offset as they were afterwards.
class SettingsSandbox {
 public:
  // The suffix table and UTC offset are copied before the reset so the destructor can put them
  // back; the fixed clock makes CurrentDate known.
  SettingsSandbox() : savedSuffixes_(PortableSuffixTable), savedOffset_(UtcHourOffset) {
    ResetGlobalSettings();
    SetFixedClock({2026, 12, 14, 10, 0, 0, 0});
  }
  ~SettingsSandbox() {
    ClearFixedClock();
    PortableSuffixTable = savedSuffixes_;
    ResetGlobalSettings();
    // The offset is restored after the reset so the reset cannot overwrite it.
    UtcHourOffset = savedOffset_;
  }
  // Copying is removed so the saved state is restored only once.
  SettingsSandbox(const SettingsSandbox&) = delete;
  SettingsSandbox& operator=(const SettingsSandbox&) = delete;
  const std::array<PortableSuffixEntry, 16>& SavedSuffixes() const { return savedSuffixes_; }

 private:
  std::array<PortableSuffixEntry, 16> savedSuffixes_;
  std::int32_t savedOffset_;
};

class GlobalSettingsTest : public ::testing::Test {
 protected:
  SettingsSandbox sandbox_;

  // A record whose every byte follows a pattern, with the yes/no bytes in
  // their groups not normalised (1 .. 254) and every group flag set.
  static Bytes Pattern() {
    Bytes b{};
    // i * 37 + 11 wraps at 256, so neighbouring bytes differ and a shifted or dropped byte shows
    // up.
    for (std::size_t i = 0; i < b.size(); ++i) b[i] = static_cast<std::uint8_t>(i * 37 + 11);
    for (const auto& group : kYesNoBytes) {
      // 7 is neither 0 nor 255, so normalisation to 255 is visible; the flags 3163, 3166 and 3168
      // lie in their own lists and are set this way too.
      for (int offset : group.second) b[offset] = 7;
    }
    b[1794] = 255;
    b[2752] = 3;  // frequency decimals
    return b;
  }

  static SetupRecord Read(const Bytes& b) {
    SetupRecord r;
    r.ReadFrom(b.data());
    return r;
  }

  static Bytes Write(const SetupRecord& r) {
    Bytes b{};
    r.WriteTo(b.data());
    return b;
  }

};

TEST_F(GlobalSettingsTest, RoundTripKeepsEveryByteButTheNormalisedOnes) {
  // Clearing only byte 3168 makes every flagged group keep its stored bytes, so that byte decides
  // whether the groups are taken at all.
  for (bool groupsStored : {true, false}) {
    ResetGlobalSettings();
    Bytes stored = Pattern();
    if (!groupsStored) stored[3168] = 0;
    const SetupRecord loaded = Read(stored);
    // Loading first is what allows the save below.
    LoadSetupSettings(&loaded, false);

    // The save goes into a fresh read of the same bytes, so every byte the settings do not own
    // must come back as stored.
    SetupRecord again = Read(stored);
    ASSERT_TRUE(SaveSetupSettings(again));
    const Bytes saved = Write(again);

    Bytes expected = stored;
    for (const auto& [flag, offsets] : kYesNoBytes) {
      if (flag != 0 && !groupsStored) continue;
      for (int offset : offsets) expected[offset] = expected[offset] != 0 ? 255 : 0;
    }
    expected[3415] = 255;  // the last save was not today
    // The save stamps the fixed current date at offset 3416.
    PutLong(expected, 3416, CurrentDate());
    for (std::size_t i = 0; i < saved.size(); ++i) {
      EXPECT_EQ(saved[i], expected[i]) << "byte " << i << (groupsStored ? "" : " without groups");
    }
  }
}

TEST_F(GlobalSettingsTest, OwnedFieldsAreLoadedAndSaved) {
  SetupRecord s = Read(Bytes{});
  s.OwnCall = "DL1ABC/P";
  s.OwnLocator = "JO31AB";
  s.OwnName = "Hans";
  s.SwlNumber = "DE-1234";
  s.UtcHourOffset = -1;
  s.NameCaseStyle = 2;
  s.PanelColour = 0x123456;
  s.WindowColour = 0x02CD9E87;
  s.StripeColour = 0x00FF00;
  s.PortableSuffixes[0] = {"QRP", 0};
  s.PortableSuffixes[1] = {"", 255};
  LoadSetupSettings(&s, false);
  EXPECT_EQ(OwnCall, "DL1ABC/P");
  EXPECT_EQ(OwnLocator, "JO31AB");
  EXPECT_EQ(OwnName, "Hans");
  EXPECT_EQ(SwlNumber, "DE-1234");
  EXPECT_EQ(UtcHourOffset, -1);
  EXPECT_EQ(NameCaseStyle, 2);
  EXPECT_EQ(FrequencyDecimals, 4);  // stored 0
  EXPECT_EQ(PanelColour, 0x123456u);
  EXPECT_EQ(LabelColour, 0u);
  EXPECT_EQ(WindowColour, 0x02CF9F7Fu);
  EXPECT_EQ(StripeColour, 0x00FF00u);
  EXPECT_EQ(PortableSuffixTable[0].Suffix, "QRP");
  EXPECT_EQ(PortableSuffixTable[1].Suffix, "");
  // Entry 1, empty but with 255, is taken from the record, while entry 9 keeps the value from
  // before the test.
  EXPECT_EQ(PortableSuffixTable[9].Suffix, sandbox_.SavedSuffixes()[9].Suffix);

  // Changing these in memory shows what the save owns: the call is cut to 14 characters and the
  // name is not written.
  OwnCall = "DK0XYZ-TOO-LONG-CALL";
  OwnName = "not written back";
  SetupRecord target = Read(Bytes{});
  ASSERT_TRUE(SaveSetupSettings(target));
  EXPECT_EQ(target.OwnCall, "DK0XYZ-TOO-LON");
  EXPECT_EQ(target.OwnName, "");
  EXPECT_EQ(target.FrequencyDecimals, 4);
  EXPECT_EQ(target.WindowColour, 0x02CF9F7Fu);
  // NameCaseStyle 2 was loaded but is not saved.
  EXPECT_EQ(target.NameCaseStyle, 0);
}

// Window and stripe colours alone are not enough: with none of panel, label, heading, grid and
// grid font colour stored, all seven take defaults.
TEST_F(GlobalSettingsTest, ColoursNeedOneOfTheFiveStored) {
  SetupRecord s = Read(Bytes{});
  s.WindowColour = 0x112233;
  s.StripeColour = 0x445566;
  LoadSetupSettings(&s, false);
  EXPECT_EQ(PanelColour, ColourWhite);
  EXPECT_EQ(LabelColour, ColourBlack);
  EXPECT_EQ(HeadingColour, ColourYellow);
  EXPECT_EQ(GridColour, ColourWhite);
  EXPECT_EQ(GridFontColour, ColourBlack);
  EXPECT_EQ(WindowColour, ColourWhite);
  EXPECT_EQ(StripeColour, ColourBlue);
}

TEST_F(GlobalSettingsTest, DailyMarkOnTheNextDay) {
  SetupRecord s = Read(Bytes{});
  s.DailyMark = 0;
  LoadSetupSettings(&s, false);
  SetupRecord file = s;
  ASSERT_TRUE(SaveSetupSettings(file));
  // The save stamps today into LastSave.
  EXPECT_EQ(file.LastSave, CurrentDate());

  // The same day: as stored.
  ResetGlobalSettings();
  LoadSetupSettings(&file, false);
  EXPECT_EQ(DailyMark, 255);  // the first load saw another day
  file.DailyMark = 0;
  ResetGlobalSettings();
  LoadSetupSettings(&file, false);
  EXPECT_EQ(DailyMark, 0);

  // On the next day the stored mark no longer counts and it reads 255 again.
  SetFixedClock({2026, 12, 15, 8, 0, 0, 0});
  ResetGlobalSettings();
  LoadSetupSettings(&file, false);
  EXPECT_EQ(DailyMark, 255);
}

TEST_F(GlobalSettingsTest, NothingIsSavedAfterAFailedLoad) {
  LanguageFlag = 7;
  // A null record fails the load and resets LanguageFlag to 1; after that neither save may change
  // its record.
  LoadSetupSettings(nullptr, false);
  EXPECT_EQ(LanguageFlag, 1);
  EXPECT_FALSE(GlobalSettingsLoaded());
  const Bytes stored = Pattern();
  SetupRecord s = Read(stored);
  EXPECT_FALSE(SaveSetupSettings(s));
  EXPECT_EQ(Write(s), stored);
  LayoutRecord layout;
  layout.MemoryLabels[0] = "Mine";
  EXPECT_FALSE(SaveLayoutSettings(layout));
  EXPECT_EQ(layout.MemoryLabels[0], "Mine");
}

TEST_F(GlobalSettingsTest, EmptySetupFileLoadsNothingAndSavesTheOwnedFields) {
  SetupRecord empty = Read(Bytes{});
  // With true, an all-zero record counts as loaded, but nothing is taken from it; the save then
  // fills in the owned fields, while byte 1775 and byte 1800 stay zero.
  LoadSetupSettings(&empty, true);
  EXPECT_TRUE(GlobalSettingsLoaded());
  OwnCall = "DL2XX";
  ASSERT_TRUE(SaveSetupSettings(empty));
  const Bytes saved = Write(empty);
  EXPECT_EQ(empty.OwnCall, "DL2XX");
  EXPECT_EQ(empty.UtcHourOffset, -2);
  EXPECT_EQ(empty.PanelColour, ColourWhite);
  EXPECT_EQ(saved[1775], 0);
  EXPECT_EQ(saved[1800], 0);
}

TEST_F(GlobalSettingsTest, CarriedGroupsLoadedOnlyWhenCountedAreWrittenBack) {
  Bytes stored{};
  // The long at 1431 is the count of array 1 and the one at 1435 the count of array 2; their first
  // elements sit at 791 and 1111.
  PutLong(stored, 1431, 0);   // array 1 not counted
  PutLong(stored, 1435, 2);   // array 2 counted
  PutLong(stored, 791, 11);
  PutLong(stored, 1111, 22);
  const SetupRecord loaded = Read(stored);
  LoadSetupSettings(&loaded, false);
  // Another program changes both arrays before the save.
  Bytes changed = stored;
  PutLong(changed, 791, 99);
  PutLong(changed, 1111, 99);
  SetupRecord again = Read(changed);
  ASSERT_TRUE(SaveSetupSettings(again));
  EXPECT_EQ(again.CarriedArray1[0], 99);
  // Only the counted array was kept at load, so the save writes its loaded 22 and leaves array 1
  // as the other program left it.
  EXPECT_EQ(again.CarriedArray2[0], 22);
}

TEST_F(GlobalSettingsTest, MemoryLabels) {
  LayoutRecord layout;
  layout.MemoryLabels = {"", "Band", "", "", "", "Sechs"};
  SetupRecord s = Read(Bytes{});
  LoadSetupSettings(&s, false);
  LoadLayoutSettings(layout);
  // Empty labels are shown as "M" and their position.
  EXPECT_EQ(MemoryLabels, (std::array<std::string, 6>{"M1", "Band", "M3", "M4", "M5", "Sechs"}));
  auto target = std::make_unique<LayoutRecord>();
  target->MemoryLabels = {"a", "b", "c", "d", "e", "f"};
  MemoryLabels[1] = "Neu";
  ASSERT_TRUE(SaveLayoutSettings(*target));
  // Only labels that were loaded are written; the defaults never are.
  EXPECT_EQ(target->MemoryLabels, (std::array<std::string, 6>{"a", "Neu", "c", "d", "e", "Sechs"}));
}

TEST(ColumnWidthSlots, EachWindowStaysInItsRange) {
  struct Case {
    LayoutWindow window;
    int keyNr, column, slot;
  };
  const Case cases[] = {
      {LayoutWindow::WagLog, 1, 1, 11},   {LayoutWindow::WagLog, 19, 9, 199},
      {LayoutWindow::WagLog, 19, 10, -1}, {LayoutWindow::WagLog, 27, 3, -1},
      {LayoutWindow::WagList, 0, 1, 201}, {LayoutWindow::WagList, 44, 0, -1},
      {LayoutWindow::WagList, 44, 1, -1},
      {LayoutWindow::WagList, 43, 10, 640}, {LayoutWindow::WagLog, -1, 3, -1},
  };
  for (const Case& c : cases) {
    // WagLog gives key * 10 + column for columns 1 to 9 (19, 9 gives 199). WagList gives 200 + key
    // * 10 + column for keys 0 to 43 and columns 1 to 10 (43, 10 gives 640). Anything outside
    // gives -1.
    EXPECT_EQ(ColumnWidthSlot(c.window, c.keyNr, c.column), c.slot) << c.keyNr << "/" << c.column;
  }
  LayoutRecord layout;
  StoreColumnWidth(layout, LayoutWindow::WagLog, 20, 1, 77);  // would be the list's entry 201
  EXPECT_EQ(layout.ColumnWidths[201], 0);
  StoreColumnWidth(layout, LayoutWindow::WagList, 0, 1, 55);
  EXPECT_EQ(StoredColumnWidth(layout, LayoutWindow::WagList, 0, 1), 55);
  // The rejected store wrote nothing, and reading the same position also gives 0.
  EXPECT_EQ(StoredColumnWidth(layout, LayoutWindow::WagLog, 20, 1), 0);
}

}  // namespace

#include <filesystem>

#include "databasedir.h"
#include "databaseerror.h"
#include "datafileopen.h"
#include "datatable.h"
#include "scriptedui.h"
#include "shellerror.h"
#include "tablepool.h"

namespace {

// The settings files in a started database of a fresh directory.
class SettingsFileTest : public DatabaseDirTest {
 protected:
  void SetUp() override {
    DatabaseDirTest::SetUp();
    // Any attempt to end the program fails the test instead.
    SetShellExitHook([](int) { ADD_FAILURE() << "the program ended"; });
  }

  SettingsSandbox sandbox_;

  // Adds the setup as a new record to the open setup file; ShellStatus 0 means the add succeeded.
  static void StoreSetup(const SetupRecord& setup) {
    ASSERT_TRUE(OpenSetupFile());
    ClearRecordBuffer(SetupTable);
    setup.WriteTo(SetupBuffer);
    AddRecord(SetupTable);
    EXPECT_EQ(ShellStatus, 0);
    CloseSetupFile();
  }
  // Gives the record count and the first record by key 1; on an empty file it returns a default
  // record and count 0.
  static SetupRecord StoredSetup(std::int32_t& count) {
    SetupRecord setup;
    EXPECT_TRUE(OpenSetupFile());
    count = UsedRecords(SetupTable);
    FirstRecord(SetupTable, 1);
    if (ShellStatus == 0) setup.ReadFrom(SetupBuffer);
    CloseSetupFile();
    return setup;
  }
  // Returns null when the layout file has no first record, so an absent layout is told apart from
  // an empty one.
  static std::unique_ptr<LayoutRecord> StoredLayout() {
    auto layout = std::make_unique<LayoutRecord>();
    EXPECT_TRUE(OpenSetup2File());
    FirstRecord(LayoutTable, 1);
    const bool found = ShellStatus == 0;
    if (found) layout->ReadFrom(LayoutBuffer);
    CloseSetup2File();
    return found ? std::move(layout) : nullptr;
  }
};

TEST_F(SettingsFileTest, EmptyFilesGetRecordOneAndTheOwnedFields) {
  LoadGlobalSettings();
  std::int32_t count = 0;
  StoredSetup(count);
  // Loading on empty files creates record 1.
  EXPECT_EQ(count, 1);
  EXPECT_TRUE(GlobalSettingsLoaded());
  OwnCall = "DL1XYZ";
  SaveGlobalSettings(false);
  const SetupRecord saved = StoredSetup(count);
  // The save updates record 1 instead of adding a second one.
  EXPECT_EQ(count, 1);
  EXPECT_EQ(saved.OwnCall, "DL1XYZ");
  EXPECT_EQ(saved.LastSave, CurrentDate());
  const auto layout = StoredLayout();
  ASSERT_NE(layout, nullptr);
  EXPECT_EQ(layout->MemoryLabels[0], "");  // defaults are not written
}

TEST_F(SettingsFileTest, StoredRecordsRoundTrip) {
  SetupRecord setup;
  setup.OwnCall = "DK0AB";
  setup.PanelColour = 0x112233;
  setup.CarriedText1800 = "other program";
  setup.CarriedFlag3399 = 1;
  setup.Street = "Hauptstra\xDF" "e 1";
  StoreSetup(setup);
  ASSERT_TRUE(OpenSetup2File());
  ClearRecordBuffer(LayoutTable);
  {
    auto layout = std::make_unique<LayoutRecord>();
    layout->MemoryLabels[2] = "Drei";
    layout->ColumnWidths[17] = 123;
    layout->WriteTo(LayoutBuffer);
  }
  AddRecord(LayoutTable);
  CloseSetup2File();

  LoadGlobalSettings();
  EXPECT_EQ(OwnCall, "DK0AB");
  EXPECT_EQ(PanelColour, 0x112233u);
  EXPECT_EQ(MemoryLabels[2], "Drei");
  OwnCall = "DK0AB/P";
  SaveGlobalSettings(false);

  std::int32_t count = 0;
  const SetupRecord saved = StoredSetup(count);
  EXPECT_EQ(saved.OwnCall, "DK0AB/P");
  EXPECT_EQ(saved.CarriedText1800, "other program");
  // The yes/no flag stored as 1 is written back as 255, while the text the program does not own
  // and the non-ASCII street bytes are kept.
  EXPECT_EQ(saved.CarriedFlag3399, 255);
  EXPECT_EQ(saved.Street, "Hauptstra\xDF" "e 1");
  const auto layout = StoredLayout();
  ASSERT_NE(layout, nullptr);
  EXPECT_EQ(layout->MemoryLabels[2], "Drei");
  EXPECT_EQ(layout->ColumnWidths[17], 123);
}

TEST_F(SettingsFileTest, LayoutOnlyMakesRecordOne) {
  // Saving with true and without any load writes a layout record but leaves the setup file empty.
  SaveGlobalSettings(true);
  EXPECT_NE(StoredLayout(), nullptr);
  std::int32_t count = -1;
  StoredSetup(count);
  EXPECT_EQ(count, 0);
}

}  // namespace
