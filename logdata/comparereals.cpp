/*
 * Compares two reals by their formatted texts; width 5 with decimals 5 builds the picture
 * "@@@@@,@@@@@", so equality means equal to five decimals.
 */
#include "comparereals.h"

#include <string>

#include "opstring.h"

bool CompareReals(std::uint8_t width, std::uint8_t decimals, char op, double x, double y) {
  std::string picture(width, '@');
  if (decimals > 0) picture += ',' + std::string(decimals, '@');
  const std::string sx = FormatRealByPicture(picture, x);
  const std::string sy = FormatRealByPicture(picture, y);
  switch (op) {
    case '!':
      return sx != sy;
    case '<':
      return sx < sy;
    case '=':
      return sx == sy;
    case '>':
      return sx > sy;
    default:
      return false;
  }
}
