/*
 * Holds the process-wide language switch that every text pick reads.
 */
#include "language.h"

std::uint8_t LanguageFlag = 1;

std::string PickLanguageText(std::string_view german, std::string_view english) {
  return std::string(LanguageFlag == 1 ? german : english);
}
