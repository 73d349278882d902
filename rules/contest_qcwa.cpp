// QCWA (contest code 'k'): its data table and its rule.
#include "catalogueentry.h"
#include "contests.h"
#include "qsopointsrules.h"

namespace {

using K = ExchangeKind;

const CatalogueData kQcwa{
    .ProgramTitle = "KIV QCWA Version 2013-1.0",
    .ContestName = "QCWA-Party",
    .WindowDateFrom = "02.09.2013",
    .WindowDateTo = "02.09.2013",
    .WindowTimeFrom = "17:00:00",
    .WindowTimeTo = "18:00:00",
    .Scope = MultiplierScope::WholeContest,
    .Outputs = {1, 2, 3, 4, 5, 6, 7},
    .TotalsInExtraRecord = true,
    .Categories = {{"alle", "", 0}},
    // The club stations of the contest's rules are not known here, so the
    // special call list stays empty.
    .Common = {.Modes = {"SSB"},
               .Bands = "b",
               .Received = {K::MemberCode},
               .Sent = {SendKind(K::MemberCode)},
               .MultiplierKinds = {MkPrefix, MkDlCounts, MkSpecialCalls, MkMemberCode},
               .MultiplierNames = {"DXCC", "QCWA", "Callmulti"},
               .Dupe = DupeRule::BandAndMode},
};

void QcwaRule(const ContestRuleInputs& inputs, ContestRuleBuild& build) {
  SendExtraNumber(inputs, build, 1, "######");
}

}  // namespace

constinit const CatalogueEntry kQcwaContest{
    .Code = 'k',
    .Data = &kQcwa,
    .Rule = QcwaRule,
    .Dialog = {
        .Kind = ExtraFieldKind::Number,
        .SecondCaption = "QCWA-Nr:",
        .MaxLength = 5,
    },
    .Points = {qsopoints::QcwaQsoPoints, 2, 0},
};
