/*
 * Holds the rows of the band table and the lookups over it: by code, by typed alias, by frequency
 * inside a row's edges and by wavelength compared at five decimals. Each lookup scans from row 0
 * and returns the first fit, so row order settles clashes; the alias "6" is listed for both 6 cm
 * and 6 m, and a typed "6" gives 6 cm (5650). NormalizeFrequency chains the lookups: the
 * wavelength match first, then the short forms, then the kHz ranges.
 */
#include "bandtable.h"

#include "comparereals.h"
#include "tostrings.h"

namespace {

// Marks an unused wavelength slot; FrequencyOfWavelength skips it.
constexpr double No = -1;

}  // namespace

// clang-format off
constinit const std::array<TQz5Band, ToBaender::LastIndex + 1> ToBaender::BandTable = {{
//   Code BandName  Short     Wavelengths          Label     Default  LowerEdge   UpperEdge Aliases
    {'t', "0.6cm",  "6mm",    {0.006, No, No},     "47GHz",  47088,   47087.9999, 47088,
     {"0,6", "0.6", "0.6 CM", "0,6 CM", "0.6CM", "0,6CM", "0.6 C", "0,6 C", "0.6C", "0,6C", "6MM", "6 MM"}},
    {'s', "1.2cm",  "1.25cm", {0.012, 1.2, No},    "24GHz",  24000,   23999.9999, 24250,
     {"1,2", "1.2", "1.2 CM", "1,2 CM", "1.2CM", "1,2CM", "1.2 C", "1,2 C", "1.2C", "1,2C",
      "1,25", "1.25", "1.25 CM", "1,25 CM", "1.25CM", "1,25CM", "1.25 C", "1,25 C", "1.25C", "1,25C"}},
    {'q', "3 cm",   "3cm",    {0.03, 3, No},       "10GHz",  10000,   9999.9999,  10500,
     {"3", "3 CM", "3CM", "3 C", "3C"}},
    {'p', "6 cm",   "6cm",    {0.06, No, No},      "5,7GHz", 5650,    5649.9999,  5850,
     {"6", "6 CM", "6CM", "6 C", "6C"}},
    {'o', "9 cm",   "9cm",    {0.09, 9, No},       "3,4GHz", 3400,    3399.9999,  3475,
     {"9", "9 CM", "9CM", "9 C", "9C"}},
    {'n', "13 cm",  "13cm",   {0.13, 0.12, 13},    "2,3GHz", 2400,    2319.9999,  2450,
     {"13", "13 CM", "13CM", "13 C", "13C"}},
    {'m', "23 cm",  "23cm",   {0.23, 23, No},      "1,2GHz", 1240,    1239.9999,  1300,
     {"23", "23 CM", "23CM", "23 C", "23C"}},
    {'l', "70 cm",  "70cm",   {0.7, 70, No},       "432MHz", 430,     429.9999,   440,
     {"70", "70 CM", "70CM", "70 C", "70C"}},
    {'k', "2 m",    "2m",     {2, No, No},         "144MHz", 144,     143.9999,   146,
     {"2", "2 M", "2M"}},
    {'u', "4 m",    "4m",     {4, No, No},         "70MHz",  70,      69.7999,    71,
     {"4", "4 M", "4M"}},
    {'j', "6 m",    "6m",     {6, No, No},         "50MHz",  50,      49.9999,    54,
     {"6", "6 M", "6M"}},
    {'i', "10 m",   "10m",    {10, No, No},        "",       28,      27.9999,    29.7,
     {"10", "10 M", "10M"}},
    {'h', "12 m",   "12m",    {12, No, No},        "",       24.89,   24.889,     25,
     {"12", "12 M", "12M"}},
    {'g', "15 m",   "15m",    {15, No, No},        "",       21,      20.9999,    21.45,
     {"15", "15 M", "15M"}},
    {'f', "17 m",   "17m",    {17, No, No},        "",       18.1,    18.0679,    18.168,
     {"17", "17 M", "17M"}},
    {'e', "20 m",   "20m",    {20, No, No},        "",       14,      13.9999,    14.35,
     {"20", "20 M", "20M"}},
    {'d', "30 m",   "30m",    {30, No, No},        "",       10.1,    10.099,     10.2,
     {"30", "30 M", "30M"}},
    {'c', "40 m",   "40m",    {40, No, No},        "",       7.15,    6.9999,     7.3,
     {"40", "40 M", "40M"}},
    {'b', "80 m",   "80m",    {80, No, No},        "",       3.5,     3.4999,     3.9,
     {"80", "80 M", "80M"}},
    {'a', "160 m",  "160m",   {160, No, No},       "",       1.815,   1.809,      2.0,
     {"160", "160 M", "160M"}},
    {'r', "2190m",  "2190m",  {2190, 2189, No},    "",       0.137,   0.1356999,  0.1378,
     {"2189", "2189 M", "2189M", "2190", "2190 M", "2190M"}},
}};
// clang-format on

namespace {

// Linear scan; returns the first row with the code, or null when no row has it.
const TQz5Band* BandOfCode(char code) {
  for (const TQz5Band& band : ToBaender::BandTable) {
    if (band.Code == code) return &band;
  }
  return nullptr;
}

// An empty text after trimming returns null at once; the alias.empty() test keeps the unused alias
// slots of a row from matching.
const TQz5Band* BandOfName(std::string_view text) {
  const std::string name = ToStrings::UpperText(ToStrings::TrimText(text));
  if (name.empty()) return nullptr;
  for (const TQz5Band& band : ToBaender::BandTable) {
    for (std::string_view alias : band.Aliases) {
      if (!alias.empty() && alias == name) return &band;
    }
  }
  return nullptr;
}

bool Equals(double f, double value) { return CompareReals(5, 5, '=', f, value); }

// kHz ranges whose values are read as kHz: lower exclusive, upper inclusive.
struct KhzRange {
  double Lower;
  double Upper;
};

// A value strictly above Lower and at most Upper is taken as kHz; 144300 lies in (143999, 146000]
// and becomes 144.3, 3550 lies in (3499.9, 3900] and becomes 3.55.
constexpr std::array<KhzRange, 9> KhzRanges = {{
    {1814, 1999},
    {3499.9, 3900},
    {6999.9, 7300},
    {10099, 10200},
    {10500, 23999},
    {24250, 47000},
    {49999, 54000},
    {69799, 71000},
    {143999, 146000},
}};

}  // namespace

// 144 gives 'k' because 143.9999 < 144 <= 146; a frequency between all rows gives a blank.
char ToBaender::CodeOfFrequency(double frequency) {
  for (const TQz5Band& band : BandTable) {
    if (band.LowerEdge < frequency && frequency <= band.UpperEdge) return band.Code;
  }
  return ' ';
}

double ToBaender::FrequencyOfName(std::string_view text) {
  const TQz5Band* band = BandOfName(text);
  return band ? band->DefaultFrequency : 0;
}

char ToBaender::CodeOfName(std::string_view text) {
  const TQz5Band* band = BandOfName(text);
  return band ? band->Code : ' ';
}

// '0' is tested before the table lookup, since no row carries that code.
std::string ToBaender::NameOfCode(char code, bool shortName) {
  if (code == '0') return "all";
  const TQz5Band* band = BandOfCode(code);
  if (!band) return "???";
  return std::string(shortName ? band->BandShortName : band->BandName);
}

double ToBaender::FrequencyOfCode(char code) {
  const TQz5Band* band = BandOfCode(code);
  return band ? band->DefaultFrequency : 0;
}

// The early return keeps 0 from matching anything; 13 gives 2400 via the 13 cm row, and 3 gives
// 10000 because the 3 cm row lists 3 among its wavelengths.
double ToBaender::FrequencyOfWavelength(double wavelength) {
  if (wavelength == 0) return 0;
  for (const TQz5Band& band : BandTable) {
    for (double w : band.Wavelengths) {
      if (w == -1 || w == 0) continue;
      if (Equals(wavelength, w)) return band.DefaultFrequency;
    }
  }
  return 0;
}

double ToBaender::NormalizeFrequency(double frequency, bool tenIsThirty) {
  const double f = frequency;
  if (f == 0) return 0;
  // Must come before the wavelength lookup, since 10 is the 10 m row's wavelength and would
  // otherwise give 28.
  if (tenIsThirty && Equals(f, 10)) return 10.1;
  // A typed wavelength (2, 70, 0.7, 13 ...) gives that band's default.
  if (const double w = FrequencyOfWavelength(f); w != 0) return w;
  // None of 18, 1.8, 24.8 or 24 is a listed wavelength, so these short forms are reached only
  // after the lookup above finds nothing.
  if (Equals(f, 18)) return 18.1;
  if (Equals(f, 1.8)) return 1.815;
  if (Equals(f, 24.8)) return 24.89;
  if (Equals(f, 24)) return 24.89;
  for (const KhzRange& range : KhzRanges) {
    if (range.Lower < f && f <= range.Upper) return f / 1000;
  }
  // Above 320000, any value is read as kHz, so 432100 becomes 432.1.
  if (f > 320000) return f / 1000;
  // Anything else is taken as MHz as it stands; 144.3 stays 144.3.
  return f;
}
