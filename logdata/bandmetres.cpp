/*
 * Maps a frequency in MHz to the wavelength of its band by a linear scan of fixed edge pairs; the
 * first row with Lower < f <= Upper wins, so 7.05 gives 40, and a frequency outside every row
 * gives 0.
 */
#include "bandmetres.h"

#include <array>

namespace {

struct BandEdges {
  double Lower;  // exclusive
  double Upper;  // inclusive
  double Metres;
};

// Lower edges sit just below round values, such as 3.4999 for 3.5, so a frequency equal to the
// round edge falls inside the band.
constexpr std::array<BandEdges, 19> Bands = {{
    {0.1356999, 0.1378, 2189},
    {1.814, 2.0, 160},
    {3.4999, 3.8, 80},
    {6.9999, 7.1, 40},
    {10.099, 10.2, 30},
    {13.9999, 14.35, 20},
    {18.0679, 18.168, 17},
    {20.9999, 21.45, 15},
    {24.889, 25.0, 12},
    {27.9999, 29.7, 10},
    {49.9999, 54.0, 6},
    {143.9999, 146.0, 2},
    {429.9999, 440.0, 0.7},
    {1239.9999, 1300.0, 0.23},
    {2319.9999, 2450.0, 0.13},
    {3399.9999, 3475.0, 0.09},
    {5649.9999, 5850.0, 0.06},
    {9999.9999, 10500.0, 0.03},
    {23999.9999, 24250.0, 0.012},
}};

}  // namespace

double FrequencyToBandMetres(double frequency) {
  for (const BandEdges& band : Bands) {
    if (band.Lower < frequency && frequency <= band.Upper) return band.Metres;
  }
  return 0;
}
