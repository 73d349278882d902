/*
 * Converts between frequencies, wavelengths, band names and one-letter band codes, each by a
 * linear scan of a constant table. Each row carries inKivnac, and a row where it is false exists
 * only in the Current generation, so any other generation lacks 4 m, 0.6 cm and 2190 m.
 * Frequencies turn into metres through kWideEdges, and metres into names through kBandNames,
 * matched with SameWavelength rather than exact equality. Text lookups normalize case and blanks,
 * then compare whole strings against kFrequencyTexts or kBandCodes.
 */
#include "bandnames.h"

#include <initializer_list>

#include "comparereals.h"
#include "opstring.h"

namespace {

// Rows marked kBoth belong to both generations, kCurrentOnly rows only to
// the current one.
constexpr bool kBoth = true;
constexpr bool kCurrentOnly = false;

// A row applies to every generation when its flag is set, and to Current alone otherwise.
bool InGeneration(bool inKivnac, BandListGeneration generation) {
  return inKivnac || generation == BandListGeneration::Current;
}

struct WideEdge {
  double lower;  // exclusive, MHz
  double upper;  // inclusive, MHz
  double metres;
  bool inKivnac;
};

// Some bands are wider here than in bandmetres.cpp: 80 m reaches 3.9 and 40 m reaches 7.3. The
// first matching row wins, with the lower edge exclusive.
constexpr WideEdge kWideEdges[] = {
    {0.1356999, 0.1378, 2189, kBoth},
    {1.809, 2.0, 160, kBoth},
    {3.4999, 3.9, 80, kBoth},
    {6.9999, 7.3, 40, kBoth},
    {10.099, 10.2, 30, kBoth},
    {13.9999, 14.35, 20, kBoth},
    {18.0679, 18.168, 17, kBoth},
    {20.9999, 21.45, 15, kBoth},
    {24.889, 25.0, 12, kBoth},
    {27.9999, 29.7, 10, kBoth},
    {49.9999, 54.0, 6, kBoth},
    {69.9499, 71.0, 4, kCurrentOnly},
    {143.9999, 146.0, 2, kBoth},
    {429.9999, 440.0, 0.7, kBoth},
    {1239.9999, 1300.0, 0.23, kBoth},
    {2319.9999, 2450.0, 0.13, kBoth},
    {3399.9999, 3475.0, 0.09, kBoth},
    {5649.9999, 5850.0, 0.06, kBoth},
    {9999.9999, 10500.0, 0.03, kBoth},
    {23999.9999, 24250.0, 0.012, kBoth},
    {47087.9999, 47088.0, 0.006, kCurrentOnly},
};

struct BandName {
  double metres;
  const char* name;          // BandMetresToName; nullptr: none
  const char* noBlanksName;  // BandMetresToName with the no-blanks flag
  const char* frequencyName; // FrequencyToBandName, five characters
  bool inKivnac;
};

// A row with a null name makes BandMetresToName return an empty string. The no-blanks spelling may
// differ from the name with its blanks removed: 0.012 gives "1.25cm" and 0.006 gives "6mm".
constexpr BandName kBandNames[] = {
    {0.006, "0.6cm", "6mm", "0.6cm", kCurrentOnly},
    {0.012, "1.2cm", "1.25cm", "1.2cm", kBoth},
    {0.03, "3 cm", "3cm", "  3cm", kBoth},
    {0.06, "6 cm", "6cm", "  6cm", kBoth},
    {0.09, "9 cm", "9cm", "  9cm", kBoth},
    {0.13, "13 cm", "13cm", " 13cm", kBoth},
    {0.23, "23 cm", "23cm", " 23cm", kBoth},
    {0.7, "70 cm", "70cm", " 70cm", kBoth},
    {2, "2 m", "2m", "  2 m", kBoth},
    {4, "4 m", "4m", "  4 m", kCurrentOnly},
    {6, "6 m", "6m", "  6 m", kBoth},
    {10, "10 m", "10m", " 10 m", kBoth},
    {12, "12 m", "12m", " 12 m", kBoth},
    {15, "15 m", "15m", " 15 m", kBoth},
    {17, "17 m", "17m", " 17 m", kBoth},
    {20, "20 m", "20m", " 20 m", kBoth},
    {30, "30 m", "30m", " 30 m", kBoth},
    {40, "40 m", "40m", " 40 m", kBoth},
    {80, "80 m", "80m", " 80 m", kBoth},
    {160, "160 m", "160m", "160 m", kBoth},
    {2189, "2189m", "2189m", "2189m", kBoth},
    {2190, nullptr, nullptr, "2190m", kCurrentOnly},
};

// Each spelling is compared whole. result is the text returned, and for kBandCodes only its first
// character is used.
struct Spellings {
  std::initializer_list<const char*> texts;
  const char* result;
  bool inKivnac;
};

// Looked up after lower-casing and trimming.
const Spellings kFrequencyTexts[] = {
    {{"0,6cm", "0,6 cm", "6mm", "6 mm", "0.6 cm", "0.6cm"}, "47088", kCurrentOnly},
    {{"1,2cm", "1,2 cm", "1,25cm", "1,25 cm", "1.2 cm", "1.2cm", "1.25 cm", "1.25cm"}, "24000", kBoth},
    {{"3 cm", "3cm"}, "10000", kBoth},
    {{"6 cm", "6cm"}, " 5650", kBoth},
    {{"9 cm", "9cm"}, " 3400", kBoth},
    {{"13 cm", "13cm"}, " 2400", kBoth},
    {{"23 cm", "23cm"}, " 1240", kBoth},
    {{"70 cm", "70cm"}, " 430,0", kBoth},
    {{"2 m", "2m"}, " 144,0", kBoth},
    {{"4 m", "4m"}, " 70,00", kCurrentOnly},
    {{"6 m", "6m"}, " 50,00", kBoth},
    {{"10 m", "10m"}, " 28,00", kBoth},
    {{"12 m", "12m"}, " 24,89", kBoth},
    {{"15 m", "15m"}, " 21,00", kBoth},
    {{"17 m", "17m"}, " 18,10", kBoth},
    {{"20 m", "20m"}, " 14,00", kBoth},
    {{"30 m", "30m"}, " 10,10", kBoth},
    {{"40 m", "40m"}, " 7,100", kBoth},
    {{"80 m", "80m"}, " 3,500", kBoth},
    {{"160 m", "160m"}, " 1,815", kBoth},
    {{"2189m"}, " 0,137", kBoth},
    {{"2190m", "2190 m"}, " 0,137", kCurrentOnly},
};

// Looked up after trimming and upper-casing, in this order: a bare "6" is
// 6 m because that row comes first; the 6 cm band answers to "5".
const Spellings kBandCodes[] = {
    {{"160 M", "160M", "160"}, "a", kBoth},
    {{"80 M", "80M", "80"}, "b", kBoth},
    {{"40 M", "40M", "40"}, "c", kBoth},
    {{"30 M", "30M", "30"}, "d", kBoth},
    {{"20 M", "20M", "20"}, "e", kBoth},
    {{"17 M", "17M", "17"}, "f", kBoth},
    {{"15 M", "15M", "15"}, "g", kBoth},
    {{"12 M", "12M", "12"}, "h", kBoth},
    {{"10 M", "10M", "10"}, "i", kBoth},
    {{"6 M", "6M", "6"}, "j", kBoth},
    {{"4 M", "4M", "4"}, "u", kCurrentOnly},
    {{"2 M", "2M", "2"}, "k", kBoth},
    {{"70 CM", "70CM", "70 C", "70C", "70"}, "l", kBoth},
    {{"23 CM", "23CM", "23 C", "23C", "23"}, "m", kBoth},
    {{"13 CM", "13CM", "13 C", "13C", "13"}, "n", kBoth},
    {{"9 CM", "9CM", "9 C", "9C", "9"}, "o", kBoth},
    {{"6 CM", "6CM", "6 C", "6C", "5"}, "p", kBoth},
    {{"3 CM", "3CM", "3 C", "3C", "3"}, "q", kBoth},
    {{"2189 M", "2189M", "2189"}, "r", kBoth},
    {{"2190 M", "2190M", "2190"}, "r", kCurrentOnly},
    {{"1.2 CM", "1,2 CM", "1,2 C", "1.2CM", "1,2CM", "1,2C", "1.2", "1,2", "1.25 CM",
      "1,25 CM", "1,25 C", "1.25CM", "1,25CM", "1,25C", "1.25", "1,25"},
     "s", kBoth},
    {{"0.6 CM", "0,6 CM", "0,6 C", "0.6CM", "6MM", "6 MM", "0,6CM", "0,6C", "0.6", "0,6"},
     "t", kCurrentOnly},
};

// Two wavelengths are the same band when they print alike with five integer
// digits and five decimals.
bool SameWavelength(double x, double y) { return CompareReals(5, 5, '=', x, y); }

// Each wavelength occurs once in kBandNames, so at most one row of the generation can match.
const BandName* FindBandName(double metres, BandListGeneration generation) {
  for (const BandName& row : kBandNames)
    if (InGeneration(row.inKivnac, generation) && SameWavelength(row.metres, metres))
      return &row;
  return nullptr;
}

// An exact, case-sensitive compare of the already normalized key against each spelling; the
// returned pointer is the row's static text.
const char* FindSpelling(const Spellings* begin, const Spellings* end, std::string_view text,
                         BandListGeneration generation) {
  for (const Spellings* row = begin; row != end; ++row) {
    if (!InGeneration(row->inKivnac, generation)) continue;
    for (const char* spelling : row->texts)
      if (text == spelling) return row->result;
  }
  return nullptr;
}

std::string WithoutBlanks(std::string_view text) {
  std::string result;
  for (char c : text)
    if (c != ' ') result += c;
  return result;
}

}  // namespace

double FrequencyToBandMetresWide(double frequency, BandListGeneration generation) {
  for (const WideEdge& row : kWideEdges)
    if (InGeneration(row.inKivnac, generation) && frequency > row.lower &&
        frequency <= row.upper)
      return row.metres;
  return 0;
}

std::string BandMetresToName(bool noBlanks, double metres, BandListGeneration generation) {
  const BandName* row = FindBandName(metres, generation);
  if (row == nullptr || row->name == nullptr) return {};
  // For 0.7 this gives "70 cm", or "70cm" with noBlanks.
  return noBlanks ? WithoutBlanks(row->noBlanksName) : std::string(row->name);
}

std::string FrequencyToBandName(bool noBlanks, double frequency,
                                BandListGeneration generation) {
  // An unknown frequency gives 0 metres, which matches no row, so the result is five blanks, or an
  // empty string with noBlanks. For 3.85 MHz, kWideEdges gives 80 and the result is " 80 m", or
  // "80m".
  const BandName* row = FindBandName(FrequencyToBandMetresWide(frequency, generation), generation);
  const std::string name = row != nullptr ? row->frequencyName : "     ";
  return noBlanks ? WithoutBlanks(name) : name;
}

std::string BandNameToFrequencyText(std::string_view text, BandListGeneration generation) {
  const std::string key = TrimBlanks(LowerCaseGerman(text));
  const char* found = FindSpelling(std::begin(kFrequencyTexts), std::end(kFrequencyTexts),
                                   key, generation);
  // An unmatched text, or one whose row lies outside the generation, gives an empty string: "4m"
  // finds nothing outside Current.
  return found != nullptr ? found : "";
}

char BandNameToCode(std::string_view text, BandListGeneration generation) {
  // The text is trimmed before it is upper-cased, the reverse of BandNameToFrequencyText. Both
  // 2189 m and 2190 m give 'r', and no match gives '\0'.
  const std::string key = UpperCaseGerman(TrimBlanks(text));
  const char* found = FindSpelling(std::begin(kBandCodes), std::end(kBandCodes), key,
                                   generation);
  return found != nullptr ? found[0] : '\0';
}
