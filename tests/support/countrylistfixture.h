// A small country list in the format of cty.csv, written into a test's
// folder, and the environment variable that names the list for a test.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "prefixfilebuilder.h"

namespace countrylist {

// Ten DXCC entities and three WAE lines: whole calls of a WAE line also under
// its entity (GB2ELH, 4U1VIC), a whole call that would shadow a prefix (D8A),
// zone and continent overrides, and a call too long for a prefix key.
inline constexpr char kSmallList[] =
    "DL,Fed. Rep. of Germany,230,EU,14,28,51.00,-10.00,-1.0,DA DB DC DD DF DG DH DJ DK DL DM DN DO DP DQ DR;\n"
    "I,Italy,248,EU,15,28,42.82,-12.58,-1.0,I IK IZ;\n"
    "*IT9,Sicily,248,EU,15,28,37.50,-14.00,-1.0,IT9 IW9;\n"
    "GM,Scotland,279,EU,14,27,56.82,4.18,0.0,GM MM =GB2ELH;\n"
    "*GM/s,Shetland Islands,279,EU,14,27,60.50,1.50,0.0,=2M0BDR =GB2ELH;\n"
    "F,France,227,EU,14,27,46.00,-2.00,-1.0,F;\n"
    "OE,Austria,206,EU,15,28,47.33,-13.33,-1.0,OE =4U1VIC;\n"
    "*4U1V,Vienna Intl Ctr,206,EU,15,28,48.20,-16.30,-1.0,=4U1VIC;\n"
    "UA,European Russia,54,EU,16,29,53.65,-41.37,-4.0,R1 UA;\n"
    "UA9,Asiatic Russia,15,AS,17,30,55.88,-84.08,-7.0,R9 UA9 UA0(19)[34];\n"
    "K,United States,291,NA,5,8,37.53,91.67,5.0,K W =K1ABC(3)[6]{SA} =KC4AAAB;\n"
    "CE9,Antarctica,13,SA,13,74,-90.00,0.00,0.0,=D8A;\n"
    "HL,Republic of Korea,137,AS,25,44,36.23,-127.90,-9.0,D7 D8 D9 HL;\n";

// Writes the text as a list file of the name in the folder; its path.
inline std::string WriteList(const std::filesystem::path& folder, const std::string& text = kSmallList,
                             const std::string& name = "cty-small.csv") {
  const std::filesystem::path file = folder / name;
  std::ofstream(file, std::ios::binary) << text;
  return file.string();
}

// Names the list for as long as it lives (nullopt: the variable unset) and
// puts the variable back afterwards.
class ListVariable {
 public:
  explicit ListVariable(const std::optional<std::string>& list) {
    if (const char* old = std::getenv(kCountryListVariable)) before_ = old;
    Set(list);
  }
  ~ListVariable() { Set(before_); }
  ListVariable(const ListVariable&) = delete;
  ListVariable& operator=(const ListVariable&) = delete;

 private:
  static void Set(const std::optional<std::string>& list) {
    if (list)
      setenv(kCountryListVariable, list->c_str(), 1);
    else
      unsetenv(kCountryListVariable);
  }
  std::optional<std::string> before_;
};

}  // namespace countrylist
