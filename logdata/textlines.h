// The lines of a plain text file's bytes, the way every text file of the
// programs is read: CR LF, a lone LF or a lone CR ends a line; a line end at
// the very end of the bytes starts no further line.
#pragma once

#include <string>
#include <string_view>
#include <vector>

std::vector<std::string> SplitTextLines(std::string_view bytes);
