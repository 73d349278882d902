// The district DOKs of Westfalen-Nord, shared by its three contests ('2', '3'
// and 'c').
#pragma once

#include <string>
#include <vector>

inline const std::vector<std::string> kWestfalenNordDoks{
    "1N", "2N", "3N", "4N", "5N", "6N", "7N", "8N", "9N", "10N", "11N", "12N", "13N", "WN"};
