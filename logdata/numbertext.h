// Numbers read from texts typed by the user.
#pragma once

#include <cstdint>
#include <string_view>

// Reads a whole number: leading blanks, an optional sign, then decimal
// digits or '$' and hexadecimal digits, and nothing after them. Returns 0
// and sets value, or returns the 1-based position of the first character
// that does not fit (a digit that makes the number overflow 32 bits
// included) and sets value to 0.
int ValLongInt(std::string_view text, std::int32_t& value);
// Reads a real number: leading blanks, an optional sign, digits with an
// optional '.' and fraction (at least one digit in all), an optional
// exponent ('E' or 'e', optional sign, digits), and nothing after them.
// Returns 0 or the 1-based error position as ValLongInt does.
int ValReal(std::string_view text, long double& value);

// A decimal number written with a comma or a point. The first ',' (else
// the first '.') separates the whole part from the fraction, each made of
// decimal digits, the whole part after leading blanks and an optional sign;
// the sign applies to the whole value ("-0,5" is -0.5). Without a separator
// the text is read as a real number (ValReal). errorPosition is 0, or the
// 1-based position in the text of the first character that does not fit; a
// part in error counts as 0 in the value.
void ParseDecimal(std::string_view text, double& value, int& errorPosition);
// The value of ParseDecimal.
double DecimalValue(std::string_view text);
