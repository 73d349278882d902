// A small fixed contest log for the export tests: three QSOs and a band
// change record, the third QSO logged late (its time lies before the
// others), umlauts in a name and a QTH, a serial above 999.
#pragma once

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "logexport.h"
#include "opdate.h"

// Builds one QSO on the fixture's single contest day. The exchange strings go through the record's
// setters, and QsoNumber equals the id, so the exports print the id as the QSO number.
inline ContestQsoRecord Qso(std::int32_t id, const std::string& call, int hour, int minute, const std::string& mode,
                            char band, const std::string& sent, const std::string& rcvd, int points) {
  ContestQsoRecord q;
  q.RecordId = id;
  q.Call = call;
  q.QsoDate = DateFromDMY(10, 6, 2023);
  q.QsoTime = TimeFromHMS(hour, minute, 0);
  q.Mode = mode;
  q.Band = band;
  q.SetSentExchange(sent);
  q.SetReceivedExchange(rcvd);
  q.Points = static_cast<std::int16_t>(points);
  q.QsoNumber = id;
  return q;
}

// Four records: the 2 m QSO at 12:05 with name and QTH joined by a semicolon; a band change mark
// with id 2 and no call; the 13 cm QSO with a four-digit received serial; and the 6 cm QSO at
// 11:50, placed last. The stored 17 points equal 3 + 7 + 7 from the three QSOs.
inline LogExportFacts SmallLog() {
  LogExportFacts f;
  ContestRuleSet& r = f.Rules;
  r.ContestName = "Testcontest";
  r.ProgramTitle = "KIV MVP Version 2013-1.0";
  r.MultiplierKindSet = {MkDok};
  r.MultiplierNames[0] = "DOK";
  r.Categories[0] = {"Einmann 2m", 0, "E2"};
  ContestRecord& c = f.Contest;
  c.RecordId = 1;
  c.ContestName = "Testcontest";
  c.ContestCode = 'M';
  c.StationCall = "DL0XYZ";
  c.StationDok = "Z99";
  c.Category = 1;
  c.DateFrom = c.DateTo = DateFromDMY(10, 6, 2023);
  c.BandPoints[0] = 17;
  c.BandMultipliers[0] = 1;
  c.BandMultipliers2[0] = 1;

  ContestQsoRecord a = Qso(1, "DL1ABC", 12, 5, "CW", 'k', "599001", "579012", 3);
  a.Locator = "JO62QM";
  a.MultiText1 = "B36";
  a.DokPart1 = "B36";
  a.Prefix = "DL";
  a.NameQth = "J\xFCrgen;K\xF6ln";
  a.QslSent = 'J';
  a.Frequency = 144.05f;
  a.Distance = 123;
  ContestQsoRecord mark;
  mark.RecordId = 2;
  mark.BandChangeMark = 'n';
  ContestQsoRecord b = Qso(3, "OK1XYZ", 12, 10, "SSB", 'n', "59 002", "59 1234", 7);
  b.Locator = "JN79AB";
  b.Prefix = "OK";
  b.Distance = 456;
  ContestQsoRecord g = Qso(4, "G4ABC", 11, 50, "PR", 'p', "599003", "599", 7);
  g.Locator = "IO91WM";
  g.Prefix = "G";
  g.Distance = 987;
  f.Qsos = {a, mark, b, g};

  // Fixed station data and clock strings, so headers that show the export time come out the same
  // on every run.
  f.Street = "Hauptstra\xDF" "e 1";
  f.PostcodeTown = "12345 M\xFCnchen";
  f.Country = "";
  f.OwnName = "Hans M\xFCller";
  f.OwnCall = "DL0XYZ";
  f.OwnLocator = "JO62QM";
  f.Today = "11.06.2023";
  f.Now = "08:30:15";
  f.Year = "2023";
  return f;
}

// Where the export tests leave their files.
inline std::filesystem::path TestOutputPath(const std::string& name) {
  // The folder named by KIV_TEST_OUTPUT is created if it does not exist yet; an existing folder is
  // left as it is.
  const std::filesystem::path dir = KIV_TEST_OUTPUT;
  std::filesystem::create_directories(dir);
  return dir / name;
}

inline std::string FileBytes(const std::filesystem::path& path) {
  // Binary mode keeps the CR LF pairs, so comparisons see the exact bytes.
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}
