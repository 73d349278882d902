/*
 * Checks that ResolveOwnPlaceholder maps names of the form __Eig...__ to fields of the setup
 * record stored in the setup file, and reads the own call from the OwnCall setting instead. The
 * fixture writes one record through OpenSetupFile, SetupBuffer, AddRecord and CloseSetupFile. Each
 * lookup opens and closes the file itself. The text is cut to the given maximum length, and an
 * unknown name gives an empty text and false.
 */
#include "ownplaceholders.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "databasedir.h"
#include "databaseerror.h"
#include "datafileopen.h"
#include "datatable.h"
#include "globalsettings.h"
#include "scriptedui.h"
#include "setuprecord.h"
#include "shellerror.h"
#include "tablepool.h"

namespace {

// A started database in a fresh directory of its own, with an empty setup
// file.
class OwnPlaceholderTest : public DatabaseDirTest {
 protected:
  void SetUp() override {
    DatabaseDirTest::SetUp();
    // Set before every test so that __EigCALL__ has a known value. ResetGlobalSettings clears it
    // again afterwards.
    OwnCall = "DK9ZZ";
  }
  void TearDown() override {
    ResetGlobalSettings();
    DatabaseDirTest::TearDown();
  }

  void StoreSetup(const SetupRecord& setup) {
    ASSERT_TRUE(OpenSetupFile());
    std::memset(SetupBuffer, 0, SetupRecord::Size);
    setup.WriteTo(SetupBuffer);
    AddRecord(SetupTable);
    // ShellStatus 0 after AddRecord means the record was written.
    ASSERT_EQ(ShellStatus, 0);
    CloseSetupFile();
  }

  static std::string Resolve(std::string_view name, std::size_t maxLength, bool& found) {
    // Starting from "stale" shows that a lookup replaces the text even when the name is unknown.
    std::string text = "stale";
    found = ResolveOwnPlaceholder(name, maxLength, text);
    return text;
  }
};

TEST_F(OwnPlaceholderTest, EveryNameGivesItsFieldOfTheSetupRecord) {
  SetupRecord setup;
  setup.OwnCall = "DL0XX";  // the settings' call wins over the record's
  setup.OwnName = "Hans M\xFCller";
  setup.Street = "Hauptstra\xDF" "e 1";
  setup.PostcodeTown = "12345 Ort";
  setup.Country = "Deutschland";
  setup.OwnDok = "F11";
  setup.StationLocator = "JO40AB";
  setup.WazZone = "14";
  setup.ItuZone = "28";
  setup.EmailAddress = "dk9zz@example.org";
  setup.WebAddress = "www.example.org";
  setup.QslManager = "DL1MGR";
  setup.FormerCalls = {"DA1AA", "DA2BB", "DA3CC", "DA4DD"};
  setup.Memberships = {"DARC 1", "AGCW 2", "DIG 3", "HSC 4", "QCWA 5"};
  setup.StationDescriptions = {"TRX 100 W", "Dipol", "Keller"};
  StoreSetup(setup);

  const struct {
    const char* name;
    std::string expected;
  } cases[] = {
      {"__EigCALL__", "DK9ZZ"},
      {"__EigName__", setup.OwnName},
      {"__EigStrasse__", setup.Street},
      {"__EigOrt__", setup.PostcodeTown},
      {"__EigLand__", setup.Country},
      {"__EigDOK__", "F11"},
      {"__EigLocator__", "JO40AB"},
      {"__EigWAZ__", "14"},
      {"__EigITU__", "28"},
      {"__EigEMail__", setup.EmailAddress},
      {"__EigInternet__", setup.WebAddress},
      {"__EigQSLManager__", "DL1MGR"},
      {"__EigExCall1__", "DA1AA"},
      {"__EigExCall2__", "DA2BB"},
      {"__EigExCall3__", "DA3CC"},
      {"__EigExCall4__", "DA4DD"},
      {"__EigMitglied1__", "DARC 1"},
      {"__EigMitglied2__", "AGCW 2"},
      {"__EigMitglied3__", "DIG 3"},
      {"__EigMitglied4__", "HSC 4"},
      {"__EigMitglied5__", "QCWA 5"},
      {"__EigStation1__", "TRX 100 W"},
      {"__EigStation2__", "Dipol"},
      {"__EigStation3__", "Keller"},
  };
  for (const auto& c : cases) {
    bool found = false;
    EXPECT_EQ(Resolve(c.name, 255, found), c.expected) << c.name;
    EXPECT_TRUE(found) << c.name;
  }
  // The setup file is closed again after every lookup.
  EXPECT_EQ(SetupTable, nullptr);

  bool found = false;
  EXPECT_EQ(Resolve("__EigInternet__", 6, found), "www.ex");
  EXPECT_EQ(Resolve("__EigCALL__", 3, found), "DK9");
}

TEST_F(OwnPlaceholderTest, OtherNamesAreNoPlaceholders) {
  // Matching is case sensitive and needs both double underscores and the "Eig" part.
  for (const char* name : {"__eigname__", "__EigName_", "EigName", "", "__QSLManager__"}) {
    bool found = true;
    EXPECT_EQ(Resolve(name, 255, found), "") << name;
    EXPECT_FALSE(found) << name;
  }
}

TEST_F(OwnPlaceholderTest, EmptySetupFileGivesEmptyTextsThatStillCountAsFound) {
  for (const char* name : {"__EigName__", "__EigStation3__"}) {
    bool found = false;
    EXPECT_EQ(Resolve(name, 255, found), "") << name;
    EXPECT_TRUE(found) << name;
  }
  bool found = false;
  // The call comes from the OwnCall setting, so it is filled in even with an empty setup file.
  EXPECT_EQ(Resolve("__EigCALL__", 255, found), "DK9ZZ");
}

TEST_F(OwnPlaceholderTest, DamagedLengthByteStaysInsideItsField) {
  SetupRecord setup;
  setup.WazZone = std::string("14");
  setup.ItuZone = std::string("28");
  StoreSetup(setup);
  ASSERT_TRUE(OpenSetupFile());
  // FirstRecord loads the only record into SetupBuffer, so the length byte can be changed there
  // and written back with ModifyRecord.
  FirstRecord(SetupTable, 1);
  ASSERT_EQ(ShellStatus, 0);
  SetupBuffer[2325] = 200;  // WAZ zone claims 200 characters
  ModifyRecord(SetupTable);
  ASSERT_EQ(ShellStatus, 0);
  CloseSetupFile();
  bool found = false;
  // The stored characters of the field come back as "14", rather than 200 bytes running into the
  // fields after it.
  EXPECT_EQ(Resolve("__EigWAZ__", 255, found), "14");
}

}  // namespace
