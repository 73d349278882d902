// The set-up of the benchmarks that run over stored contest data: a check
// that stops a run whose set-up failed, the rules of the benchmark contest
// and the contest stored in the open contest files.
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "contestextrarecord.h"
#include "contestrecord.h"
#include "contestruleset.h"
#include "datafileopen.h"
#include "datatable.h"
#include "shellerror.h"

inline void Check(bool ok, const char* what) {
  if (!ok) {
    std::fprintf(stderr, "failed: %s\n", what);
    std::abort();
  }
}

// CW on 80 and 40 m, a DOK received, duplicates per band and mode.
inline ContestRuleSet BenchRules() {
  ContestRuleSet rules;
  rules.ModeNames[0] = "CW";
  rules.BandLetters[0] = 'b';
  rules.BandLetters[1] = 'c';
  rules.ReceivedKinds = {ExchangeKind::Dok, ExchangeKind::None, ExchangeKind::None};
  rules.DupeRule = DupeRule::BandAndMode;
  return rules;
}

// Contest 'V' "Bench" of DL1XYZ.
inline ContestRecord BenchContest() {
  ContestRecord contest;
  contest.ContestCode = 'V';
  contest.ContestName = "Bench";
  contest.StationCall = "DL1XYZ";
  return contest;
}

// Opens the contest files and adds the contest (the file numbers it) and
// its empty companion record; the contest's record id.
inline std::int32_t StoreBenchContest(ContestRecord contest) {
  Check(OpenContestFile() && OpenContestExtraFile(), "contest files");
  ClearRecordBuffer(ContestTable);
  contest.WriteTo(ContestBuffer);
  AddRecord(ContestTable);
  Check(ShellStatus == 0, "contest");
  contest.ReadFrom(ContestBuffer);
  ContestExtraRecord extra;
  extra.RecordId = contest.RecordId;
  ClearRecordBuffer(ContestExtraTable);
  extra.WriteTo(ContestExtraBuffer);
  AddRecord(ContestExtraTable);
  return contest.RecordId;
}
