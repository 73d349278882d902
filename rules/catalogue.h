// The contest catalogue: one row per contest code, in the order in which the
// rule-set builder tests the codes. Codes are case-sensitive ('q' and 'Q' are
// different contests). Each row is defined in the contest's own file
// (contest_<name>.cpp); catalogue.cpp is the index from code to row.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "contestruleset.h"

struct CatalogueData;
struct QsoPointsInput;
using QsoPointsRule = std::int32_t (*)(const QsoPointsInput&);

// The contest's points rule, after the short-call points: a call of fewer
// than ShortBelow characters scores ShortPoints before the rule is asked
// (ShortBelow 0: the rule does not look at the call's length).
struct PointsColumn {
  QsoPointsRule Rule = nullptr;  // nullptr: every QSO scores 0
  int ShortBelow = 0;
  std::int32_t ShortPoints = 0;
  bool InKivnac = true;  // kivnac scores the contest
};

// What a contest's rule does after its data table: the parts of the build
// that depend on further inputs (extra number, yes/no byte, own DOK, ...).
using CatalogueRule = void (*)(const ContestRuleInputs& inputs, ContestRuleBuild& build);

// The one more datum that the configuration dialog asks of a contest's
// participant beyond the fields every contest has.
enum class ExtraFieldKind : std::uint8_t {
  None,          // nothing more
  Number,        // the extra number (or the member text) in the number field
  ScoringGroup,  // single, multi or listener: extra number 0, 1, 2
  Question,      // a yes/no question: the yes/no byte
  Station,       // a station description memo, kept in a file of its own
};

// How the number field shows the extra number and reads it back.
enum class NumberStyle : std::uint8_t {
  Age,     // "@@"; "XX" stands for -1 both ways
  Hsc,     // "#####" as it stands; "NM" shows -1, "0" reads as -1
  Member,  // "#####" trimmed; "0" shows -1 and reads as -1
  Text,    // the member text instead of the extra number
};

// The configuration dialog's part of a row. Texts are literals of the row, so
// a row stays a constant.
struct ConfigFields {
  ExtraFieldKind Kind = ExtraFieldKind::None;
  // Number: the two captions (nullptr empties the first), the field's length,
  // and the refusal of an empty field (nullptr: an empty field is accepted).
  NumberStyle Style = NumberStyle::Member;
  const char* Caption = nullptr;
  const char* SecondCaption = nullptr;
  int MaxLength = 0;
  const char* Refusal = nullptr;
  // Number in Text style: the category that needs no member text (0: none).
  int CategoryWithoutValue = 0;
  // Question: the group's title and the question (in Caption, SecondCaption);
  // an own DOK starting with YesDokLetter or equal to one of YesDoks
  // answers "yes" ahead (it never answers "no").
  char YesDokLetter = 0;
  std::array<const char*, 6> YesDoks{};
  // Station: the description file's prefix; BuildKinds offers the boxes
  // "selbstgebauter Bausatz" and "individuelles Unikat" (extra number 2, 3);
  // FreeReports frees and unlocks the reports and hides their options.
  const char* StationFilePrefix = nullptr;
  bool BuildKinds = false;
  bool FreeReports = false;
  // Leaving the own call fills a number field still "0" from this field of
  // the call data record (0: no look-up).
  int CallDataField = 0;
  // The caption of the fourth start-mode radio (nullptr: the design's).
  const char* FourthModeCaption = nullptr;
  // The DOK field holds the LDK whatever the multipliers are.
  bool DokFieldHoldsLdk = false;
  // Asked when "Contest starten" finds the member text empty, except in
  // category 0 and StartQuestionSkipCategory; "No" keeps the dialog open.
  const char* StartQuestion = nullptr;
  int StartQuestionSkipCategory = 0;
};

// One contest: everything that varies per contest.
struct CatalogueEntry {
  char Code;
  const CatalogueData* Data;     // the contest's data table
  CatalogueRule Rule = nullptr;  // what depends on further inputs, after the table
  ConfigFields Dialog{};         // the configuration dialog's extra field and checks
  PointsColumn Points{};         // the points of a QSO
};

// Every row, in test order.
std::span<const CatalogueEntry> ContestCatalogue();

// The row of the code, or nullptr when the catalogue has none.
const CatalogueEntry* FindCatalogueEntry(char code);

// Fills the build for the row's contest: its data table, then its rule. The
// build's rule set holds the defaults (everything empty or zero but OutputSet
// and ClockUtcOffset) on entry.
void ApplyCatalogueEntry(const CatalogueEntry& entry, const ContestRuleInputs& inputs,
                         ContestRuleBuild& build);

// The dialog part of the code's row; the empty one for a code without a row.
const ConfigFields& ConfigFieldsOf(char code);
