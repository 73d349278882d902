/*
 * Tests FieldExit, which looks at the field being left, the fields on show and the two-station
 * flag. It reports whether Enter may store the QSO and which follow-up steps run: duplicate check,
 * multiplier refresh, prefill or frequency normalisation.
 */
#include "fieldexit.h"

#include <gtest/gtest.h>

namespace {

// Enter stores only from the last received field on show. From Call that means nothing else is
// shown and the entry is not for two stations. From field 2 it means field 3 is hidden and no time
// follows. Time, date and QTH store here whatever is shown. Leaving the report, the frequency or
// the name never stores in these cases.
TEST(FieldExit, EnterStoresFromTheLastShownField) {
  ShownFields none;
  ShownFields report;
  report.ReceivedReport = true;
  ShownFields exchange;
  exchange.ReceivedReport = exchange.ReceivedField1 = exchange.ReceivedField2 = true;
  ShownFields timed = exchange;
  timed.Time = true;
  const struct {
    EntryField field;
    const ShownFields& shown;
    bool twoStations;
    bool mayStore;
  } cases[] = {
      {EntryField::Call, none, false, true},  // nothing else to type: Enter stores
      {EntryField::Call, none, true, false},
      {EntryField::Call, report, false, false},
      {EntryField::ReceivedField1, exchange, false, false},
      {EntryField::ReceivedField2, exchange, false, true},
      {EntryField::ReceivedField2, timed, false, false},
      {EntryField::ReceivedField3, exchange, false, true},
      {EntryField::Time, timed, false, true},
      {EntryField::Date, timed, false, true},
      {EntryField::Qth, timed, false, true},
      {EntryField::ReceivedReport, none, false, false},
      {EntryField::Frequency, none, false, false},
      {EntryField::Name, none, false, false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(FieldExit(c.field, c.shown, c.twoStations).MayStore, c.mayStore) << static_cast<int>(c.field);
}

// Leaving the call runs all three lookups, leaving field 3 refreshes only the multipliers, and
// leaving the frequency normalises it.
TEST(FieldExit, TheCallStartsTheLookupsAndTheExchangeTheMultipliers) {
  const FieldExitSteps call = FieldExit(EntryField::Call, {}, false);
  EXPECT_TRUE(call.CheckDuplicate && call.RefreshMultiplier && call.Prefill);
  const FieldExitSteps exchange = FieldExit(EntryField::ReceivedField3, {}, false);
  EXPECT_TRUE(exchange.RefreshMultiplier);
  EXPECT_FALSE(exchange.CheckDuplicate || exchange.Prefill);
  EXPECT_TRUE(FieldExit(EntryField::Frequency, {}, false).NormaliseFrequency);
}

}  // namespace
