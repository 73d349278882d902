// The capitalisation style of personal texts (names, QTHs).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Rewrites the text in the style that the station chose in its setup (the
// caller passes the settings' NameCaseStyle):
//   1 upper case, 2 lower case (both by the German rule, text cut to 255),
//   3 lower case with a capital first letter,
//   4 a capital first letter and a capital after every '-' and '.', nothing
//     lowered, whole text kept;
//   any other value leaves the text unchanged.
// The capitals of styles 3 and 4 follow the plain ASCII rule, so a leading
// umlaut stays small.
std::string ApplyNameCase(std::string_view text, std::uint8_t style);
