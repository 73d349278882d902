// HTP (contest code 'q'): its data table and its rule.
#include "catalogueentry.h"
#include "contests.h"
#include "qsopointsrules.h"

namespace {

using K = ExchangeKind;
using S = TextSource;

// Every HTP row sends three fields in this order: the QSO number, the class letter as fixed text,
// and the first word of the operator's name. HtpRule writes the age into the third of these, so
// the order must hold.
CategoryData HtpRow(int from, std::string bands, std::string classLetter, bool swl) {
  return CategoryData{.From = from,
                      .Modes = {"CW"},
                      .Bands = std::move(bands),
                      .Sent = {SendKind(K::QsoNumber), SendText(K::FreeText, std::move(classLetter)),
                               SendKind(K::FreeText, S::OwnNameFirstWord)},
                      .SwlEntry = swl};
}

// The HTP80 classes use band b and the HTP40 classes use band c, each with letters A to D, and D
// is marked for listeners. The closing row at From 9 still sends three fields, so slot 2 exists
// there too. No window dates or times are given.
const CatalogueData kHtp{
    .ProgramTitle = "KIV HTP Version 2013-2.0",
    .ContestName = "Handtastenparty ",
    .AppendStartYear = true,
    .Scope = MultiplierScope::PerBand,
    .Outputs = {1, 2, 3, 4, 5, 6, 7},
    .Categories = {{"HTP80 A: max. 5W Output", "HTP80 Klasse A", 0},
                   {"HTP80 B: max. 50W Output", "HTP80 Klasse B", 0},
                   {"HTP80 C: max. 150W Output", "HTP80 Klasse C", 0},
                   {"HTP80 D: SWL", "HTP80 Klasse D", 0},
                   {"HTP40 A: max. 5W Output", "HTP40 Klasse A", 0},
                   {"HTP40 B: max. 50W Output", "HTP40 Klasse B", 0},
                   {"HTP40 C: max. 150W Output", "HTP40 Klasse C", 0},
                   {"HTP40 D: SWL", "HTP40 Klasse D", 0}},
    .Common = {.Received = {K::QsoNumber, K::FreeText, K::FreeText},
               .Captions = {"Nr", "Klasse", "Name-Alter"},
               .Dupe = DupeRule::Band},
    .ByCategory = ColModes | ColBands | ColSent | ColSwlEntry,
    .Rows = {HtpRow(0, "b", "A", false), HtpRow(2, "b", "B", false),
             HtpRow(3, "b", "C", false), HtpRow(4, "b", "D", true),
             HtpRow(5, "c", "A", false), HtpRow(6, "c", "B", false),
             HtpRow(7, "c", "C", false), HtpRow(8, "c", "D", true),
             CategoryData{.From = 9,
                          .Sent = {SendKind(K::QsoNumber), SendKind(K::FreeText),
                                   SendKind(K::FreeText, S::OwnNameFirstWord)}}},
};

// The extra number comes from the dialog with NumberStyle::Age.
void HtpRule(const ContestRuleInputs& inputs, ContestRuleBuild& build) {
  // The operator's age follows the name.
  if (inputs.ExtraNumber > 0) {
    // Slot 2 is the name from OwnNameFirstWord; the reference lets the result be written back in
    // place.
    std::string& name = build.Rules.SentTexts[2];
    // For example, a name ABC with age 42 becomes ABC/42 before ShortText. An age of 0 never
    // reaches this line, so the name stays as it was.
    name = ShortText(name + "/" + std::to_string(inputs.ExtraNumber));
  }
}

}  // namespace

// MaxLength 2 keeps the typed age to two characters.
constinit const CatalogueEntry kHtpContest{
    .Code = 'q',
    .Data = &kHtp,
    .Rule = HtpRule,
    .Dialog = {
        .Kind = ExtraFieldKind::Number,
        .Style = NumberStyle::Age,
        .SecondCaption = "Lebensalter:",
        .MaxLength = 2,
        .Refusal = "Sie haben keine Angabe \xFC" "ber Ihr Lebensalter get\xE4tigt.",
    },
    .Points = {qsopoints::HtpQsoPoints, 3, 0, false},
};
