// The wavelength of the band of a frequency, with the band edges of the
// log-format converters (narrower than those of the band table).
#pragma once

// Frequency in MHz; the wavelength in metres of the first band with
// lower < f <= upper, 0 when no band applies.
double FrequencyToBandMetres(double frequency);
