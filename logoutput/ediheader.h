// The station data of an EDI file that the log does not hold, as the EDI
// header dialog shows and edits them, and the file "editemp.txt" that keeps
// six of them for the next export:
//
//   line 1  club            line 4  power
//   line 2  DOK             line 5  TRX
//   line 3  e-mail          line 6  antenna
//
// Windows-1252 text, each line ended by CR LF; a file of any other number of
// lines is ignored.
#pragma once

#include <optional>
#include <string>
#include <vector>

struct EdiHeaderData {
  std::string Call, Locator, Address1, Address2;
  std::string Section, Band;
  std::string Club = "DARC", ClubDok;
  std::string Email;
  std::string ResponsibleName, ResponsibleAddress1, ResponsibleAddress2;
  std::string PostCode, City, Country = "DL";
  std::string Operators1, Operators2;
  std::string Power, Transceiver, Antenna;
  std::vector<std::string> Remarks;
};

// The section items of the dialog's list; each ends with a tab, which a
// chosen section carries into the file.
std::vector<std::string> EdiSectionItems(char contestCode, bool replaceSectionsOf8);
// The band items of the dialog's list.
const std::vector<std::string>& EdiBandItems();

// What the dialog is prefilled from.
struct EdiPrefillFacts {
  std::string ContestCall;      // own call of the contest
  std::string OwnLocator;
  std::string OwnName;
  std::string Street;
  std::string PostcodeTown;     // postcode, a blank, the town
  std::string Country;
  std::string SetupDok;
  std::string CategoryText;     // text of the contest's category; empty for none
};
EdiHeaderData PrefillEdiHeader(const EdiPrefillFacts& facts);

// The six kept values; nothing when the file is missing or has not exactly
// six lines.
std::optional<std::vector<std::string>> ReadEdiStationData(const std::string& fileName);
void ApplyEdiStationData(EdiHeaderData& data, const std::vector<std::string>& lines);
std::vector<std::string> EdiStationDataLines(const EdiHeaderData& data);
// Writes the six values; false when the file cannot be written completely.
bool WriteEdiStationData(const std::string& fileName, const EdiHeaderData& data);
// "editemp.txt" in ProgramDirectory.
std::string EdiStationDataFileName();
