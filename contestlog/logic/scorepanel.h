// The multiplier panel of the log window: the values of every multiplier
// kind worked on a band (with the entry's marks) merged into one ascending
// sequence for the panel's labels.
#pragma once

#include <cstddef>
#include <vector>

#include "entrymultipliers.h"

// The smallest remaining value of all kinds first; equal values of several
// kinds in the order prefix, locator square, call, US state, PLZ, member
// number, member code, district, DOK. At most `limit` values (the panel's
// labels); the rest is not shown.
std::vector<ShownMultiplier> MergedPanelValues(const EntryMultipliers& entry, char band, std::size_t limit);
