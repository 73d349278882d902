// The prefix file QZPREFIX built from a public country list in the format of
// cty.csv (one line per DXCC entity, as Debian's hamradio-files installs it),
// for a data folder that has none. Whole calls of the list ("=CALL") go into
// the fixed assignments QZPREFES, which the DXCC look-up takes only for the
// whole call, so that a short call such as "D8A" never answers for every call
// that begins with it.
//
// A line of the list: primary prefix ('*' in front for an entity of the WAE
// list that is no DXCC entity), entity name, DXCC number, continent, CQ zone,
// ITU zone, latitude, longitude, UTC offset, and the entity's prefixes and
// whole calls separated by blanks and ended by ';'. A prefix or call may carry
// overrides: (CQ zone) [ITU zone] {continent} <lat/lon> ~UTC offset~.
//
// How a PrefixRecord (prefixrecord.h) is filled from a prefix or whole call
// of a line; offsets include the engine's four-byte head:
//
//   offset width field           from the list
//     4     7    PrefixKey       the prefix, or the whole call without '='
//    11     7    DxccPrefix      the family's prefix of the DXCC number
//                                (DxccPrefixTable, so "RA-EU", "RA-AS");
//                                the list's primary prefix where the table
//                                names none
//    18     4    VariantCode     empty: the list gives each prefix one entity
//    22     3    CqZone          the line's, or the override; two digits
//    25     3    ItuZone         the line's, or the override; two digits
//    28     3    Continent       the line's, or the override
//    31    31    EntityName      the DXCC entity's name (for a WAE line the
//                                name of the line with its DXCC number)
//    62    18    Remark          a WAE line's own name ("Sicily"), else empty
//    80    12    ValidFrom, ValidTo, Redirect1Until: 0 (the list has no dates)
//    96    11    Redirect1       empty (no redirections in the list)
//   107     1    RangeStart      0 (every prefix is listed on its own)
//   108     2    DxccNumber      the line's DXCC number
//   110    51    AliasPattern    empty
//   161    11    Redirect2Until, Redirect2: 0, empty
//   172     7    SpecialPrefix2  the WAE country: a WAE line's prefix ("IT9",
//                                "GM/SH", "4UVIC"), else the DXCC prefix for
//                                an entry in Europe (continent EU after the
//                                overrides); empty outside Europe
//   179     1    EntryClass      0
//   180     1    EntryType       0: a whole call stands for that call only
#pragma once

#include <cstdint>
#include <functional>
#include <istream>
#include <string>
#include <vector>

#include "prefixrecord.h"

// The environment variable that names another country list.
inline constexpr char kCountryListVariable[] = "KIV_COUNTRY_LIST";
// The list of Debian's hamradio-files.
inline constexpr char kDefaultCountryList[] = "/usr/share/hamradio-files/cty.csv";

// The list to read: the file named by KIV_COUNTRY_LIST when that is set,
// else the Debian one.
std::string CountryListPath();

struct CountryListEntries {
  std::vector<PrefixRecord> Prefixes;    // for QZPREFIX
  std::vector<PrefixRecord> WholeCalls;  // for QZPREFES, one per call
  int Entities = 0;                      // DXCC entities (lines without '*')
  int LongCallsLeftOut = 0;              // whole calls longer than a PrefixKey holds
};

// Maps the lines of a country list; lines that are not entity lines are
// skipped. A whole call listed under a WAE line and under its DXCC entity is
// taken from the WAE line.
CountryListEntries ReadCountryList(std::istream& in);

struct PrefixFileBuild {
  bool Built = false;   // QZPREFIX was filled
  std::string List;     // the list read (or looked for)
  int Prefixes = 0;     // entries added to QZPREFIX
  int WholeCalls = 0;   // entries added to QZPREFES
  int Entities = 0;
};

// Called with the entries written so far and the total.
using PrefixBuildProgress = std::function<void(int done, int total)>;

// Fills the open, empty prefix file QZPREFIX from the list; the whole calls
// go into QZPREFES when that is open and empty (fixed assignments already
// there are kept, and the whole calls then left out). Nothing is written when
// QZPREFIX is closed or holds records, or when the list cannot be read or
// holds no prefix.
PrefixFileBuild BuildPrefixFileFromList(const std::string& list,
                                        const PrefixBuildProgress& progress = {});
