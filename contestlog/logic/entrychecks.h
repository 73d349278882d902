// The small checks of a QSO entry: call form, DOK obligation and DOK form,
// US states, Holyland areas, and distance and beam heading from the own
// locator.
#pragma once

#include <string>
#include <string_view>

// IsValidDok, CheckUsState, IsHolylandArea and IsValidDokExchange, shared
// with the points rules.
#include "qsopoints.h"

enum class CallSyntax { WellFormed = 0, TooShort = 1, Malformed = 2 };

// Of the trimmed call's base call: empty, fewer than 3 characters, or "D..."
// with fewer than 4 -> TooShort; two leading digits or three leading letters
// -> Malformed.
CallSyntax StdCheckCallSyntax(std::string_view call);

// A German call ("D" and one of A-H, J-R) owes a DOK; in contest 'B' every
// call does.
bool DokRequiredForCall(std::string_view call, char contestCode);

// Whole kilometres from the station's own locator (OwnLocator); 0 when the
// distance cannot be computed.
int DistanceFromOwnLocator(std::string_view locator);
// Beam heading in whole degrees from the own locator; -1 when it cannot be
// computed.
int BeamHeadingFromOwnLocator(std::string_view locator);
