// The band table: every band of the system with its BandCode letter, names,
// wavelengths, edges, default frequency and the texts an operator may type
// for it. Frequencies are in MHz; a band holds f when LowerEdge < f <=
// UpperEdge. Every lookup takes the first row, from index 0 upwards, that
// fits.
#pragma once

#include <array>
#include <string>
#include <string_view>

struct TQz5Band {
  char Code;
  std::string_view BandName;
  std::string_view BandShortName;
  std::array<double, 3> Wavelengths;  // metres; -1 = not used
  std::string_view FrequencyLabel;
  double DefaultFrequency;
  double LowerEdge;  // exclusive
  double UpperEdge;  // inclusive
  std::array<std::string_view, 20> Aliases;  // upper case; empty = not used
};

class ToBaender {
 public:
  static constexpr int FirstIndex = 0;
  static constexpr int LastIndex = 20;
  static const std::array<TQz5Band, LastIndex + 1> BandTable;

  // The code of the first band holding the frequency; a blank when none.
  static char CodeOfFrequency(double frequency);
  // The default frequency of the first band one of whose aliases equals the
  // trimmed upper-case text; 0 for an empty text or no match.
  static double FrequencyOfName(std::string_view text);
  // The code of that band; a blank when none.
  static char CodeOfName(std::string_view text);
  // The band's name (or short name); "all" for the code '0', "???" for an
  // unknown code.
  static std::string NameOfCode(char code, bool shortName);
  // The band's default frequency; 0 for an unknown code.
  static double FrequencyOfCode(char code);
  // The default frequency of the first band with this wavelength, compared
  // at five decimals; 0 for 0 or no match.
  static double FrequencyOfWavelength(double wavelength);
  // A typed frequency turned into MHz: a band's wavelength gives its default
  // frequency, a kHz value inside a band is divided by 1000, and a few short
  // forms (18, 1.8, 24.8, 24; 10 when tenIsThirty) are completed.
  static double NormalizeFrequency(double frequency, bool tenIsThirty);
};
