/*
 * Builds the values of the EDI header dialog and keeps six of them in a small text file between
 * exports. PrefillEdiHeader fills a header from the station settings; ReadEdiStationData and
 * ApplyEdiStationData then overwrite the six kept fields. EdiStationDataLines and
 * WriteEdiStationData store them back in the same order, so the reading and writing sides must
 * keep that order in step.
 */
#include "ediheader.h"

#include <fstream>
#include <sstream>

#include "programdirectory.h"
#include "textlines.h"

std::vector<std::string> EdiSectionItems(char contestCode, bool replaceSectionsOf8) {
  // Contest code '8' with the flag set gets its own three sections instead of the numbered list.
  if (contestCode == '8' && replaceSectionsOf8) return {"A", "B", "C"};
  static const char* const kBands[] = {"144MHz", "432MHz", "1,2GHz", "2,3GHz", "3,4GHz",
                                       "5,7GHz", "10GHz",  "24GHz",  "47GHz",  "76GHz"};
  std::vector<std::string> items;
  // Numbers run from 01 to 20, two per band, Einmann then Mehrmann, e.g. "03  432MHz Einmann\t";
  // the fixed items after the loop continue the scheme.
  int number = 1;
  for (const char* band : kBands) {
    for (const char* crew : {"Einmann", "Mehrmann"}) {
      std::string n = number < 10 ? "0" : "";
      n += std::to_string(number);
      items.push_back(n + "  " + band + " " + crew + "\t");
      ++number;
    }
  }
  items.push_back("21/1  122GHz Einmann\t");
  items.push_back("22/1  122GHz Mehrmann\t");
  items.push_back("21/2  135GHz Einmann\t");
  items.push_back("22/2  135GHz Mehrmann\t");
  items.push_back("23  245GHz Einmann\t");
  items.push_back("24  245GHz Mehrmann\t");
  items.push_back("25  >300GHz Einmann\t");
  items.push_back("26  >300GHz Mehrmann\t");
  return items;
}

const std::vector<std::string>& EdiBandItems() {
  static const std::vector<std::string> items = {"50MHz", "70MHz", "144MHz", "432MHz", "1,2GHz", "2,3GHz",
                                                 "3,4GHz", "5,7GHz", "10GHz", "24GHz", "47GHz", "76GHz",
                                                 "122GHz", "135GHz", "245GHz", ">300GHz"};
  return items;
}

EdiHeaderData PrefillEdiHeader(const EdiPrefillFacts& f) {
  EdiHeaderData d;
  d.Call = f.ContestCall;
  d.Locator = f.OwnLocator;
  d.ResponsibleName = f.OwnName;
  // The first blank splits postcode and town: "12345 Town" gives "12345" and "Town"; without a
  // blank the postcode is empty and the whole text is the town. Address2 keeps the unsplit text.
  const std::size_t blank = f.PostcodeTown.find(' ');
  d.PostCode = blank == std::string::npos ? std::string() : f.PostcodeTown.substr(0, blank);
  d.City = blank == std::string::npos ? f.PostcodeTown : f.PostcodeTown.substr(blank + 1);
  d.Address2 = f.PostcodeTown;
  d.Address1 = f.Street;
  d.ResponsibleAddress1 = f.Street;
  d.Country = f.Country;
  d.ClubDok = f.SetupDok;
  // The section is the first character of the category text, empty when there is none.
  d.Section = f.CategoryText.substr(0, 1);
  // A category text containing "2m" picks the third band item, "144MHz"; otherwise "70cm" picks
  // "432MHz"; else the band stays empty.
  if (f.CategoryText.find("2m") != std::string::npos) {
    d.Band = EdiBandItems()[2];
  } else if (f.CategoryText.find("70cm") != std::string::npos) {
    d.Band = EdiBandItems()[3];
  }
  return d;
}

std::optional<std::vector<std::string>> ReadEdiStationData(const std::string& fileName) {
  std::ifstream in(fileName, std::ios::binary);
  if (!in) return std::nullopt;
  std::stringstream buffer;
  // The whole file is read in binary, so the CR LF endings are left to SplitTextLines.
  buffer << in.rdbuf();
  std::vector<std::string> lines = SplitTextLines(buffer.str());
  if (lines.size() != 6) return std::nullopt;
  return lines;
}

void ApplyEdiStationData(EdiHeaderData& d, const std::vector<std::string>& lines) {
  // Any other count leaves the data untouched, matching the check in ReadEdiStationData.
  if (lines.size() != 6) return;
  d.Club = lines[0];
  d.ClubDok = lines[1];
  d.Email = lines[2];
  d.Power = lines[3];
  d.Transceiver = lines[4];
  d.Antenna = lines[5];
}

std::vector<std::string> EdiStationDataLines(const EdiHeaderData& d) {
  return {d.Club, d.ClubDok, d.Email, d.Power, d.Transceiver, d.Antenna};
}

bool WriteEdiStationData(const std::string& fileName, const EdiHeaderData& data) {
  std::ofstream out(fileName, std::ios::binary | std::ios::trunc);
  if (!out) return false;
  for (const std::string& line : EdiStationDataLines(data)) out << line << "\r\n";
  // Closing before the check makes a failed final write show up in the result.
  out.close();
  return !out.fail();
}

std::string EdiStationDataFileName() { return ProgramDirectory + "editemp.txt"; }
