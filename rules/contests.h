// The rows of the catalogue, each defined in its contest's file; the index
// (catalogue.cpp) lists them in test order.
#pragma once

#include "catalogue.h"

// The participant category of contest 'i' for stations that are not Naval
// members: they need no member code.
inline constexpr int kNavalNonMemberCategory = 5;

extern const CatalogueEntry kMvpContest;  // 'V' contest_mvp.cpp
extern const CatalogueEntry kBwaContest;  // 'B' contest_bwa.cpp
extern const CatalogueEntry kDtcContest;  // 'D' contest_dtc.cpp
extern const CatalogueEntry kHtpContest;  // 'q' contest_htp.cpp
extern const CatalogueEntry kHolylandContest;  // 'H' contest_holyland.cpp
extern const CatalogueEntry kEuTagContest;  // 'E' contest_eu_tag.cpp
extern const CatalogueEntry kFrankenContest;  // 'F' contest_franken.cpp
extern const CatalogueEntry kHamburgContest;  // 'J' contest_hamburg.cpp
extern const CatalogueEntry kRheinlandPfalzContest;  // 'R' contest_rheinland_pfalz.cpp
extern const CatalogueEntry kFunkertagContest;  // '5' contest_funkertag.cpp
extern const CatalogueEntry kFebruarPartyContest;  // 'P' contest_februar_party.cpp
extern const CatalogueEntry kHessenContest;  // 'G' contest_hessen.cpp
extern const CatalogueEntry kNacContest;  // 'N' contest_nac.cpp
extern const CatalogueEntry kHswContest;  // 'S' contest_hsw.cpp
extern const CatalogueEntry kThueringenContest;  // 'T' contest_thueringen.cpp
extern const CatalogueEntry kRuhrgebietContest;  // 'L' contest_ruhrgebiet.cpp
extern const CatalogueEntry kBocContest;  // 'U' contest_boc.cpp
extern const CatalogueEntry kKwNordseeContest;  // 'I' contest_kw_nordsee.cpp
extern const CatalogueEntry kNordseeContest;  // 'l' contest_nordsee.cpp
extern const CatalogueEntry kIparcContest;  // 'Z' contest_iparc.cpp
extern const CatalogueEntry kBbContest;  // 'C' contest_bb.cpp
extern const CatalogueEntry kKoelnAachenContest;  // 'K' contest_koeln_aachen.cpp
extern const CatalogueEntry kCwContest;  // 'A' contest_cw.cpp
extern const CatalogueEntry kHappyNewYearContest;  // 'f' contest_happy_new_year.cpp
extern const CatalogueEntry kVfdbContest;  // 'Y' contest_vfdb.cpp
extern const CatalogueEntry kVfdbTageContest;  // 'o' contest_vfdb_tage.cpp
extern const CatalogueEntry kShContest;  // 'O' contest_sh.cpp
extern const CatalogueEntry kSchwabenContest;  // 'Q' contest_schwaben.cpp
extern const CatalogueEntry kDarc10Contest;  // '1' contest_darc10.cpp
extern const CatalogueEntry kWnqacContest;  // '2' contest_wnqac.cpp
extern const CatalogueEntry kWncContest;  // '3' contest_wnc.cpp
extern const CatalogueEntry kWnaContest;  // 'c' contest_wna.cpp
extern const CatalogueEntry kHscContest;  // '6' contest_hsc.cpp
extern const CatalogueEntry kDigContest;  // '7' contest_dig.cpp
extern const CatalogueEntry kAgcwContest;  // '8' contest_agcw.cpp
extern const CatalogueEntry kGrossraum80mContest;  // 'm' contest_grossraum80m.cpp
extern const CatalogueEntry kFielddayContest;  // '9' contest_fieldday.cpp
extern const CatalogueEntry kNordrheinContest;  // 'a' contest_nordrhein.cpp
extern const CatalogueEntry kRtcPartyContest;  // '4' contest_rtc_party.cpp
extern const CatalogueEntry kOqrpContest;  // 'b' contest_oqrp.cpp
extern const CatalogueEntry kSaarContest;  // 'd' contest_saar.cpp
extern const CatalogueEntry kNordContest;  // 'e' contest_nord.cpp
extern const CatalogueEntry kUkwNordseeContest;  // 'g' contest_ukw_nordsee.cpp
extern const CatalogueEntry kRlpWocheContest;  // 'h' contest_rlp_woche.cpp
extern const CatalogueEntry kNavalContest;  // 'i' contest_naval.cpp
extern const CatalogueEntry kMsSprintContest;  // 'j' contest_ms_sprint.cpp
extern const CatalogueEntry kQcwaContest;  // 'k' contest_qcwa.cpp
extern const CatalogueEntry kIbfdContest;  // 'n' contest_ibfd.cpp
extern const CatalogueEntry kDswContest;  // 'p' contest_dsw.cpp
