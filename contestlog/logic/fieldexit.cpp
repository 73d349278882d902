/*
 * Maps the field just left to the steps it sets off. The call and received fields refresh the
 * multipliers. Each of these may store only when no later field still shown waits to be filled.
 */
#include "fieldexit.h"

FieldExitSteps FieldExit(EntryField field, const ShownFields& s, bool twoStations) {
  FieldExitSteps steps;
  switch (field) {
    case EntryField::Call:
      steps.CheckDuplicate = steps.RefreshMultiplier = steps.Prefill = true;
      steps.MayStore = !s.Qth && !s.ReceivedReport && !s.ReceivedField1 && !s.ReceivedField2 && !s.ReceivedField3 &&
                       !s.Time && !twoStations;
      break;
    case EntryField::ReceivedField1:
      steps.RefreshMultiplier = true;
      steps.MayStore = !s.Qth && !s.ReceivedField2 && !s.ReceivedField3 && !s.Time;
      break;
    case EntryField::ReceivedField2:
      steps.RefreshMultiplier = true;
      steps.MayStore = !s.Qth && !s.ReceivedField3 && !s.Time;
      break;
    case EntryField::ReceivedField3:
      steps.RefreshMultiplier = true;
      steps.MayStore = !s.Qth && !s.Time;
      break;
    case EntryField::Time:
    case EntryField::Date:
    case EntryField::Qth:
      // Time, date and QTH exits may store whatever fields are shown.
      steps.MayStore = true;
      break;
    case EntryField::Frequency:
      steps.NormaliseFrequency = true;
      break;
    default:
      break;
  }
  return steps;
}
