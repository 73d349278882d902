// What leaving an entry field of the log window sets off, by the field and
// by which fields the entry shows. The window carries the steps out.
#pragma once

enum class EntryField {
  Call,
  Call2,
  SentReport,
  SentField1,
  SentField2,
  SentField3,
  ReceivedReport,
  ReceivedField1,
  ReceivedField2,
  ReceivedField3,
  Date,
  Time,
  Frequency,
  Name,
  Qth,
  Mode,
};

// The fields whose visibility decides whether an exit may store the QSO.
struct ShownFields {
  bool ReceivedReport = false;
  bool ReceivedField1 = false;
  bool ReceivedField2 = false;
  bool ReceivedField3 = false;
  bool Time = false;
  bool Qth = false;
};

struct FieldExitSteps {
  bool CheckDuplicate = false;     // the call's duplicate check
  bool RefreshMultiplier = false;  // the entry's multiplier values
  bool Prefill = false;            // the exchange from the callbook and lists
  bool NormaliseFrequency = false; // frequency into a band, band switch
  bool MayStore = false;           // the duplicate check before saving runs;
                                   // Enter then stores the QSO
};

// `twoStations`: the entry names two stations (the call exit never stores).
FieldExitSteps FieldExit(EntryField field, const ShownFields& shown, bool twoStations);
