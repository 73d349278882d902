/*
 * Holds the constant tables behind the build profiles and contest presentations and answers
 * lookups by linear search. kProfiles gives one aggregate-initialised BuildProfile per build, in
 * field order. A profile that lists fewer values keeps the defaults declared in BuildProfile for
 * its trailing fields. kPresentations pairs a contest code with its display name and side bitmap.
 * ContestDisplayName overrides or suppresses some of those names per build before falling back to
 * the table.
 */
#include "buildprofile.h"

#include <array>

namespace {

// Values are positional: after the nine named fields come the ten bool switches from WagModule to
// BitBtnPngImages, then CatalogueSize, then the optional OlderLogWindow, ZeroPointsWarning,
// OlderContestRules, PartyDnBonus, VfdbOwnDokTest and NacExportHeader. For example, the first
// profile stops at 49, so it keeps OlderLogWindow false and VfdbOwnDokTest First, while the last
// profile sets OlderLogWindow true, ZeroPointsWarning false and NacExportHeader true. Only the
// third profile sets RevisedRoutines.
constexpr std::array<BuildProfile, 7> kProfiles = {{
    {KivBuild::Kivwag, "kivwag", "KIV WAG", "kivwag.hlp", 'W',
     "Velmar KIV WAG Version 2013-1.5 \"WORKED ALL GERMANY\" Contest", "titel_kivwag.bmp",
     "KIV WAG \xA9 2013 Velmar", RuleDataVariant::Standard,
     true, false, true, true, true, true, true, false, true, true, 49},
    {KivBuild::Kivagcw, "kivagcw", "KIV AGCW", "kivcont.hlp", '8',
     "Velmar KIV AGCW Version 2013-3.0 VHF/UHF-Contest", "titel_kivagcw.bmp",
     "KIV AGCW \xA9 2013 Velmar", RuleDataVariant::Standard,
     false, false, true, true, true, false, true, false, true, true, 49},
    {KivBuild::Kivoqrp, "kivoqrp", "KIV O-QRP", "kivcont.hlp", 'b',
     "Velmar KIV O-QRP Version 2013-1.0 Original-QRP-Contest", "titel_kivoqrp.bmp",
     "KIV O-QRP \xA9 2013 Velmar", RuleDataVariant::Kivoqrp,
     false, true, true, true, true, true, true, false, true, true, 49},
    {KivBuild::Kivbb, "kivbb", "KIV BB", "kivcont.hlp", 'C',
     "Velmar KIV BB Version 2012-1.0  Brandenburg-Berlin-Contest", "titel_kivBB.bmp",
     "KIV BB \xA9 2012 Velmar", RuleDataVariant::Standard,
     false, false, false, true, false, false, true, false, true, true, 49, false, true,
     true, true, BuildProfile::OwnDokTest::None},
    {KivBuild::Kivmvp, "kivmvp", "KIV MVP", "kivmvp.hlp", 'V',
     "Velmar KIV MVP Version 2013-1.0  MVP-Contest", "titel_kivmvp.bmp",
     "KIV MVP \xA9 2013 Velmar", RuleDataVariant::Standard,
     false, false, false, true, false, true, true, false, true, true, 49, false, true,
     true},
    {KivBuild::Kivparty, "kivparty", "KIV Party", "kivcont.hlp", 'P',
     "Velmar KIV Party Version 2013-1.0  Februar-QSO-Party 2013", "titel_kivparty.bmp",
     "KIV Party \xA9 2013 Velmar", RuleDataVariant::Standard,
     false, false, false, true, false, false, true, false, true, true, 49, false, true,
     true, false, BuildProfile::OwnDokTest::Last},
    {KivBuild::Kivnac, "kivnac", "KIV NAC", "kivcont.hlp", 'N',
     "Velmar KIV NAC Version 2009-2.0  Nordic Activity Contest", "titel_kivnac.bmp",
     "KIV NAC \xA9 2009 Velmar", RuleDataVariant::Kivnac,
     false, false, true, false, false, false, false, true, false, false, 44, true, false,
     false, false, BuildProfile::OwnDokTest::First, true},
}};

// The views refer to string literals, so every row stays valid for the program's lifetime.
struct ContestPresentation {
  char code;
  std::string_view name;
  std::string_view bitmap;  // empty: none
};

// Codes are case-sensitive ('h' and 'H' are distinct rows), and PresentationOf returns the first
// match. 'W' has no row, so both lookups give nothing for it.
constexpr ContestPresentation kPresentations[] = {
    {'V', "Mecklenburg-Vorpommern - Contest", "mvp.bmp"},
    {'B', "Baden - W\xFCrttemberg Aktivit\xE4t", "bwa.bmp"},
    {'H', "Holyland - Contest", "holyland.bmp"},
    {'D', "Deutschland Contest des DTC e.V.", "dtc.bmp"},
    {'q', "Handtastenparty", "agcw.bmp"},
    {'5', "Funkertag-QSO-Party 2013", "party062005.bmp"},
    {'P', "Februar-QSO-Party 2013", "party022005.bmp"},
    {'E', "Europatag der Schulstationen", "eutag.bmp"},
    {'F', "Aktivit\xE4tswettbewerb Franken", "franken.bmp"},
    {'J', "Hamburg Contest", "hamburg.bmp"},
    {'G', "Hessencontest", "hessen.bmp"},
    {'R', "Rheinland-Pfalz - Aktivit\xE4tsabende", "rheinlandpfalz.bmp"},
    {'h', "Rheinland-Pfalz - Aktivit\xE4tswoche", "rheinlandpfalz.bmp"},
    {'N', "Nordic Activity Contest", "nac.bmp"},
    {'S', "Aktivit\xE4tswettbewerbe H, S, W", "hsw.bmp"},
    {'T', "Th\xFCringen-Contest", "thueringen.bmp"},
    {'L', "Kurzcontest Ruhrgebiet", "ruhrgebiet.bmp"},
    {'U', "Bayern-Ost-Contest", "boc.bmp"},
    {'I', "Kurzwellenaktivit\xE4tstag Nordsee", "nordsee.bmp"},
    {'l', "Aktivit\xE4tstag Nordsee", "nordsee.bmp"},
    {'g', "Nordsee-Contest UKW", "nordsee.bmp"},
    {'Z', "IPARC-Contest", "iparc.bmp"},
    {'C', "Brandenburg-Berlin-Contest", "bb.bmp"},
    {'O', "Aktivit\xE4tswochenende Schleswig-Holstein", "sh.bmp"},
    {'Q', "Schwabenkontest", "schwaben.bmp"},
    {'1', "DARC 10 m-Contest", "darclogo.bmp"},
    {'K', "Herbstcontest K\xF6ln-Aachen", "koelnaachen.bmp"},
    {'A', "Deutscher Telegraphie-Contest", "agcw.bmp"},
    {'f', "Happy New Year-Contest", "agcw.bmp"},
    {'i', "Naval-Contest", ""},
    {'j', "MMMonVHF MS SPRINT CONTEST", "kivmssprint.bmp"},
    {'Y', "VFDB-Contest", "vfdb.bmp"},
    {'o', "VFDB-Aktivit\xE4tstage", "vfdb.bmp"},
    {'2', "Westfalen Nord QRP Aktivit\xE4ts Contest", "westfalen-nord.bmp"},
    {'3', "Westfalen Nord Contest", "westfalen-nord.bmp"},
    {'c', "Westfalen Nord Aktivit\xE4tstag", "westfalen-nord.bmp"},
    {'4', "Party des Radio Telegraphy Club e.V.", "rtc.bmp"},
    {'6', "HSC-CW-Contest", "hsc.bmp"},
    {'7', "DIG-QSO-Party", "digparty.bmp"},
    {'8', "AGCW - VHF/UHF-Contest", "agcw.bmp"},
    {'9', "IARU-Region-1-Fieldday", "fieldday.bmp"},
    {'a', "Nordrhein-Aktivit\xE4t", "nordrhein.bmp"},
    {'b', "Original-QRP-Contest", "qrpcc.bmp"},
    {'d', "SAAR-Contest", "saar.bmp"},
    {'e', "Nord-Contest", "nord.bmp"},
    {'k', "QCWA-Party", "qcwa.bmp"},
    {'m', "Gro\xDFraum-Mobilwettbewerb 80m", "mobilsh.bmp"},
    {'n', "IBFD-Aktivit\xE4tstag", "ibfd.bmp"},
    {'p', "DSW-Kurzcontest", "dsw.bmp"},
};

// Linear search over the table; nullptr for a code without a row.
const ContestPresentation* PresentationOf(char code) {
  for (const ContestPresentation& entry : kPresentations)
    if (entry.code == code) return &entry;
  return nullptr;
}

}  // namespace

const BuildProfile& BuildProfileOf(KivBuild build) {
  for (const BuildProfile& profile : kProfiles)
    if (profile.Build == build) return profile;
  // An unknown build falls back to the first profile instead of failing.
  return kProfiles[0];
}

// The result follows whatever CurrentBuild() reports at the time of the call.
const BuildProfile& CurrentBuildProfile() { return BuildProfileOf(CurrentBuild()); }

std::optional<std::string> ContestDisplayName(KivBuild build, char contestCode) {
  // A code needs a row even to receive a per-build override, so an unknown code returns nothing
  // before the switch.
  const ContestPresentation* entry = PresentationOf(contestCode);
  if (entry == nullptr) return std::nullopt;
  switch (build) {
    // Some builds replace the table's names for '5' and 'P' with fixed other titles; any other
    // code falls through to the table.
    case KivBuild::Kivbb:
      if (contestCode == '5') return "Funkertag-QSO-Party 2012";
      if (contestCode == 'P') return "Februar-QSO-Party 2011";
      break;
    case KivBuild::Kivmvp:
    case KivBuild::Kivparty:
      if (contestCode == '5') return "Funkertag-QSO-Party 2012";
      break;
    case KivBuild::Kivnac:
      if (contestCode == '5') return "Funkertag-QSO-Party 2009";
      if (contestCode == 'P') return "Februar-QSO-Party 2009";
      // For KivBuild::Kivnac, the codes 'q', 'o', 'm', 'n' and 'p' get no name even though they
      // have rows.
      if (std::string_view("qomnp").find(contestCode) != std::string_view::npos) return std::nullopt;
      break;
    default: break;
  }
  return std::string(entry->name);
}

std::optional<std::string> ContestSideBitmap(char contestCode) {
  const ContestPresentation* entry = PresentationOf(contestCode);
  // An empty bitmap field, as for 'i', gives nothing, the same as an unknown code.
  if (entry == nullptr || entry->bitmap.empty()) return std::nullopt;
  return std::string(entry->bitmap);
}
