// The prefill of the received exchange when the call field is left: what the
// callbook, the call data file and the contest's member list know of the
// partner's base call goes into the received fields of the entry record.
// The operator can overwrite every prefilled value.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "contestqsorecord.h"
#include "contestruleset.h"
#include "memberlist.h"

// What the window's stores know of a base call.
class PrefillStores {
 public:
  virtual ~PrefillStores() = default;
  // Field n of the call's callbook or call data record; empty when the
  // store has no record of the call.
  virtual std::string Callbook(const std::string& baseCall, int field) = 0;
  virtual std::string CallData(const std::string& baseCall, int field) = 0;
  // The window's member list, loaded from the file on first use.
  virtual const MemberListFile& Members(const std::string& fileName) = 0;
};

struct PrefillFacts {
  const ContestRuleSet* Rules = nullptr;
  char ContestCode = 0;
  std::string OwnLocator;
  bool BeamHeading = true;  // the prefilled locator's beam heading is shown
  bool OnlyQcwa = false;    // the build knows no member list but "qcwa.csv"
};

// The beam heading label after the prefill of a locator: its text (a blank
// and the heading), and whether the heading and its caption are shown.
struct BeamDisplay {
  std::string Text;
  std::optional<bool> Visible;  // none: as they were
};

// Prefills the record's received exchange. `refresh` runs where the
// entry's multipliers must follow the new value (it gets the record and
// may change its multiplier columns). The beam display is set when a
// locator was prefilled.
std::optional<BeamDisplay> PrefillExchange(ContestQsoRecord& record, const PrefillFacts& facts,
                                           PrefillStores& stores,
                                           const std::function<void(ContestQsoRecord&)>& refresh);

// " " and the beam heading from the own locator with one decimal and a
// decimal comma; none when the heading cannot be computed or is not above 0.
std::optional<std::string> BeamHeadingText(const std::string& ownLocator, const std::string& locator);
