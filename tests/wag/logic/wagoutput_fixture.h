// A started database holding one WAG contest of a multi-operator station
// in Germany: the contest record (in the buffer as just stored), the setup
// record, the settings and a QSO file of three QSOs on 80 and 40 m with a
// band-change record between them. The clock is fixed to 19.10.2013 18:30.
#pragma once

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "clock.h"
#include "contestqsorecord.h"
#include "contestrecord.h"
#include "databasedir.h"
#include "datafileopen.h"
#include "datatable.h"
#include "globalsettings.h"
#include "language.h"
#include "opdate.h"
#include "setuprecord.h"
#include "shellerror.h"

// Builds one QSO record from text. The date is read with the dd.mm.yyyy picture and the time with
// hh:mm, and the band number goes into both BandSerial and BandQsoNumber.
inline ContestQsoRecord WagQso(const char* call, const char* date, const char* time, const char* mode, char band,
                               std::int32_t bandNumber, std::int32_t number, const char* prefix, std::int16_t points,
                               const char* sent, const char* received) {
  ContestQsoRecord q;
  q.Call = call;
  // Only the first character is tested, so an empty string gives -1; date and time must point to
  // strings, since a null pointer is dereferenced here.
  q.QsoDate = *date ? ParseDatePicture("dd.mm.yyyy", date) : -1;
  q.QsoTime = *time ? ParseTimePicture("hh:mm", time) : -1;
  q.Mode = mode;
  q.Band = band;
  q.BandSerial = bandNumber;
  q.BandQsoNumber = bandNumber;
  q.QsoNumber = number;
  q.Prefix = prefix;
  q.Points = points;
  q.SentExchange1 = sent;
  q.ReceivedExchange1 = received;
  return q;
}

// The log: DL2AAA and OK1XYZ on 80 m, the change to 40 m, DL3CCC on 40 m
// without a time.
inline std::vector<ContestQsoRecord> WagSmallLog() {
  ContestQsoRecord a = WagQso("DL2AAA", "19.10.2013", "15:01", "CW", 'b', 1, 1, "DL", 1, "599V01", "599B05");
  a.MultiText1 = "DL";
  a.DistrictLetter = 'B';
  a.NameQth = "Hans;Berlin";
  a.QslSent = 'J';
  a.QslReceived = 'N';
  a.Frequency = 3.5505f;
  ContestQsoRecord b = WagQso("OK1XYZ", "19.10.2013", "15:05", "CW", 'b', 2, 2, "OK", 3, "599V01", "599012");
  b.MultiText1 = "OK";
  b.NameQth = "Praha";
  // The band-change record carries the band left ('b'), the mark of the band entered ('c') and
  // BandQsoNumber 3; every other field keeps ContestQsoRecord's defaults.
  ContestQsoRecord marker;
  marker.Band = 'b';
  marker.BandChangeMark = 'c';
  marker.BandQsoNumber = 3;
  // c is QSO number 3 overall but number 1 on 40 m, because the band numbers count each band on
  // its own.
  ContestQsoRecord c = WagQso("DL3CCC", "19.10.2013", "", "SSB", 'c', 1, 3, "DL", 1, "59 V01", "59 A12");
  c.MultiText1 = "DL";
  c.DistrictLetter = 'A';
  return {a, b, marker, c};
}

class WagOutputTest : public DatabaseDirTest {
 protected:
  void SetUp() override {
    DatabaseDirTest::SetUp();
    // Fixing the clock makes any output that carries the current date or time repeatable.
    SetFixedClock({2013, 10, 19, 18, 30, 0, 0});
    contest_.ContestCode = 'W';
    contest_.ContestName = "WAG 2013";
    contest_.StationCall = "DL1ABC";
    contest_.StationDok = "V01";
    contest_.WagCategory = 'D';
    contest_.Category = 6;
    contest_.DateFrom = ParseDatePicture("dd.mm.yyyy", "19.10.2013");
    contest_.LicenceDate = "01.02.1990";
    contest_.BandQsos = {2, 1, 0, 0, 0};
    contest_.BandMultipliers = {2, 1, 0, 0, 0};
    contest_.BandPoints = {4, 1, 0, 0, 0};
    ASSERT_TRUE(OpenContestFile());
    // The record is written, added and then read back, so contest_.RecordId, which WriteLog uses
    // to open the log, matches the stored record.
    contest_.WriteTo(ContestBuffer);
    AddRecord(ContestTable);
    ASSERT_EQ(ShellStatus, 0);
    contest_.ReadFrom(ContestBuffer);
    WriteLog(WagSmallLog());
    ASSERT_TRUE(OpenSetupFile());
    SetupRecord setup;
    setup.Street = "Am Hafen 1";
    setup.PostcodeTown = "18209 Bad Doberan";
    // The buffer is cleared before writing, so the setup fields left unset are not filled with
    // bytes left over in the buffer.
    ClearRecordBuffer(SetupTable);
    setup.WriteTo(SetupBuffer);
    AddRecord(SetupTable);
    ASSERT_EQ(ShellStatus, 0);
    CloseSetupFile();
    OwnCall = "DL1ABC";
    OwnName = "Otto M\xFCller";
    SwlNumber.clear();
    LanguageFlag = 1;
  }
  void TearDown() override {
    CloseContestLog();
    ClearFixedClock();
    DatabaseDirTest::TearDown();
  }
  // Replaces the contest's QSO file by these records, in this order.
  void WriteLog(const std::vector<ContestQsoRecord>& qsos) {
    ASSERT_TRUE(OpenContestLog(contest_.RecordId));
    // The loop deletes the first record by index 4 each time and starts over, so it never steps
    // past a record; it ends when FirstRecord leaves ShellStatus nonzero.
    for (FirstRecord(QsoTable, 4); ShellStatus == 0; FirstRecord(QsoTable, 4)) DeleteRecord(QsoTable, 0);
    for (const ContestQsoRecord& q : qsos) {
      ClearRecordBuffer(QsoTable);
      ContestQsoRecord copy = q;
      // Only the copy's RecordId is zeroed, so the caller's vector stays unchanged.
      copy.RecordId = 0;
      copy.WriteTo(QsoBuffer);
      AddRecord(QsoTable);
      ASSERT_EQ(ShellStatus, 0);
    }
    // The log is closed again, so each test opens it itself; TearDown calls CloseContestLog once
    // more.
    CloseContestLog();
  }
  // Paths are resolved inside the test's database directory dir_.
  std::string Path(const std::string& name) const { return (dir_ / name).string(); }
  static std::string FileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  static std::string Joined(const std::vector<std::string>& lines) {
    std::string out;
    // Every line, the last one included, ends in CR LF, so the joined text can be compared byte
    // for byte with a written file.
    for (const std::string& l : lines) out += l + "\r\n";
    return out;
  }

  ContestRecord contest_;
};
