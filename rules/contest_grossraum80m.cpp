// Grossraum 80m (contest code 'm'): its data table and its rule.
#include "catalogueentry.h"
#include "contests.h"
#include "qsopointsrules.h"

namespace {

using K = ExchangeKind;
using S = TextSource;

// The name ends in a space, as does each name in these tables that has AppendStartYear set. Only
// window times are given, with no dates. There are no Rows or ByCategory, so the single category
// takes every field from Common.
const CatalogueData kGrossraum80m{
    .ProgramTitle = "KIV Gro\xDFraum 80m Version 2010-1.0",
    .ContestName = "Gro\xDFraum-Mobilwettbewerb 80m ",
    .AppendStartYear = true,
    .WindowTimeFrom = "05:30",
    .WindowTimeTo = "07:30",
    .Scope = MultiplierScope::PerBand,
    .Outputs = {1, 2, 4, 5, 6, 7, 10},
    .Categories = {{"alle", "", 0}},
    .Common = {.Modes = {"CW", "SSB", "FM"},
               .Bands = "bkl",
               .Received = {K::FreeText, K::Locator},
               .Sent = {SendKind(K::FreeText), SendKind(K::Locator, S::OwnLocator)},
               .Captions = {"Teiln.Nr.", "LOC"},
               .Dupe = DupeRule::Band},
};

// Slot 0 is the FreeText participant number, the first entry in Common.Sent.
void Grossraum80mRule(const ContestRuleInputs& inputs, ContestRuleBuild& build) {
  // The pattern has five places, the same as the dialog's MaxLength of 5.
  SendExtraNumber(inputs, build, 0, "@@@@@");
}

}  // namespace

// DistancePoints goes with the Locator that both sides exchange and send from OwnLocator.
constinit const CatalogueEntry kGrossraum80mContest{
    .Code = 'm',
    .Data = &kGrossraum80m,
    .Rule = Grossraum80mRule,
    .Dialog = {
        .Kind = ExtraFieldKind::Number,
        .SecondCaption = "Teilnehmer-Nr:",
        .MaxLength = 5,
        .Refusal = "Sie haben keine Teilnehmernummer eingegeben.",
    },
    .Points = {qsopoints::DistancePoints, 3, 0, false},
};
