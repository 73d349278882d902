// Band names of the log formats: conversions between wavelengths, frequencies,
// band spellings, band frequency texts and BandCode letters.
//
// Each conversion keeps its own fixed list of bands and spellings; they do
// not use the band table. The kivnac build uses the older generation of the
// lists: no 4 m and no 0.6 cm band, and the longwave band only as "2189m".
#pragma once

#include <string>
#include <string_view>

enum class BandListGeneration { Current, Kivnac };

// Wavelength in metres of the band holding the frequency (MHz), by wide band
// edges (lower edge exclusive, upper inclusive); 0 outside every band.
double FrequencyToBandMetresWide(double frequency,
                                 BandListGeneration generation = BandListGeneration::Current);

// Band name of a wavelength ("70 cm", "2 m", "2189m"); with noBlanks the
// blanks are dropped and the two smallest bands take their long forms ("6mm",
// "1.25cm"). Empty for a wavelength that is no listed band. Wavelengths are
// matched as they print with five decimals.
std::string BandMetresToName(bool noBlanks, double metres,
                             BandListGeneration generation = BandListGeneration::Current);

// Five-character band name of a frequency ("  2 m", " 70cm"); five blanks
// outside every band. With noBlanks every blank is removed.
std::string FrequencyToBandName(bool noBlanks, double frequency,
                                BandListGeneration generation = BandListGeneration::Current);

// The band's frequency in MHz with a decimal comma, stored as listed with its
// leading blank (" 430,0", " 7,100", "10000"); empty for an unknown spelling.
// The text is lower-cased and trimmed first.
std::string BandNameToFrequencyText(std::string_view text,
                                    BandListGeneration generation = BandListGeneration::Current);

// The BandCode letter of a band spelling (trimmed and upper-cased first);
// the character with code 0 for an unknown spelling.
char BandNameToCode(std::string_view text,
                    BandListGeneration generation = BandListGeneration::Current);
