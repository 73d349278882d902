/*
 * Checks ReadAdif against hand-written ADIF texts by flattening each parsed record into one
 * "NAME=value" string and comparing whole lists case by case. The cases cover where the header
 * ends and records begin, how a value is cut by its declared length, what the reader does when a
 * length is wrong, and how bytes become Windows-1252 text. One test checks the result's tag list
 * and the case-blind Find lookup. The last test makes no expectations of its own: it feeds random
 * and mutated inputs to the fuzzing entry point so the sanitizers can catch misbehaviour.
 */
#include "adifreader.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

// Declared with C linkage so the test can call the fuzz target's entry point directly.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

// The records as "NAME=value NAME=value", one string per record; a record
// the file ends in starts with "cut:".
std::vector<std::string> Records(const AdifFile& file) {
  std::vector<std::string> records;
  for (const AdifRecord& record : file.Records) {
    // A cut record gets the "cut:" prefix, and because text is then non-empty its first field is
    // joined with a blank, giving "cut: CALL=DK2CD".
    std::string text = record.Unreadable ? "cut:" : "";
    // The separator blank is added only once text holds something, so a plain record reads
    // "CALL=DL1AB MODE=CW", with fields in file order.
    for (const AdifField& field : record.Fields) text += (text.empty() ? "" : " ") + field.Name + "=" + field.Value;
    records.push_back(text);
  }
  return records;
}

// One table row: a label for the failure message, the input text, and the expected flattened
// records.
struct Case {
  const char* name;
  std::string adif;
  std::vector<std::string> records;
};

void ExpectCases(const std::vector<Case>& cases) {
  // Each failing case reports its name and the loop goes on, so one run shows every failing case.
  for (const Case& c : cases) EXPECT_EQ(Records(ReadAdif(c.adif)), c.records) << c.name;
}

using Strings = std::vector<std::string>;

}  // namespace

TEST(ReadAdif, HeaderAndRecordBoundaries) {
  // Names are expected upper-case even when the file writes them in lower or mixed case, and
  // records without fields produce no entry at all.
  ExpectCases({
      {"header on lines of its own", "Export\r\n<ADIF_VER:5>3.1.0\r\n<EOH>\r\n<CALL:5>DL1AB <MODE:2>CW <EOR>\r\n",
       Strings{"CALL=DL1AB MODE=CW"}},
      {"no header when the file starts with <", "<CALL:5>DL1AB<EOR><CALL:5>DK2CD<EOR>",
       Strings{"CALL=DL1AB", "CALL=DK2CD"}},
      {"header text without <EOH>", "# written by hand\r\n<CALL:5>DL1AB<EOR>", Strings{"CALL=DL1AB"}},
      {"record on the <EOH> line", "Log <PROGRAMID:3>XYZ<EOH><CALL:5>DL1AB<EOR>", Strings{"CALL=DL1AB"}},
      {"several records on one line", "<EOH><CALL:5>DL1AB<EOR><CALL:5>DK2CD<EOR><CALL:4>F5XY<EOR>",
       Strings{"CALL=DL1AB", "CALL=DK2CD", "CALL=F5XY"}},
      {"record over several lines, line ends not in values", "<EOH>\n<CALL:5>DL1AB\r\n<BAND:3>20M\r\n<EOR>\r\n",
       Strings{"CALL=DL1AB BAND=20M"}},
      {"lower-case tags and <eoh>", "Header <adif_ver:5>3.1.0 <eoh>\n<call:5>DL1AB <Mode:3>SSB <eor>\n",
       Strings{"CALL=DL1AB MODE=SSB"}},
      {"text after the last <EOR> is a cut record", "<CALL:5>DL1AB<EOR><CALL:5>DK2CD",
       Strings{"CALL=DL1AB", "cut: CALL=DK2CD"}},
      {"empty records are none", "<EOR><EOR>  <EOR>", Strings{}},
      {"a header's text may hold < and >", "a <b> c <EOH>\n<CALL:5>DL1AB<EOR>", Strings{"CALL=DL1AB"}},
      {"two files in one", "<CALL:5>DL1AB<EOR>\nNext <ADIF_VER:1>3<EOH><CALL:5>DK2CD<EOR>",
       Strings{"CALL=DL1AB", "CALL=DK2CD"}},
  });
}

TEST(ReadAdif, ValuesAreTakenByTheirLength) {
  // A value is the declared count of characters after the tag, whatever they hold: in
  // "<COMMENT:12><CALL:4>abcd" all twelve, tag included, become the comment. A type part such as
  // ":D" is dropped from the name, and malformed tags like "<CALL>" or "<:1>" yield no field.
  ExpectCases({
      {"value holding <", "<COMMENT:7>a<b>c<d<CALL:5>DL1AB<EOR>", Strings{"COMMENT=a<b>c<d CALL=DL1AB"}},
      {"value holding a tag", "<COMMENT:12><CALL:4>abcd<EOR>", Strings{"COMMENT=<CALL:4>abcd"}},
      {"type specifier", "<QSO_DATE:8:D>20130205<FREQ:6:N>14.025<EOR>", Strings{"QSO_DATE=20130205 FREQ=14.025"}},
      {"zero-length field", "<NAME:0><CALL:5>DL1AB<EOR>", Strings{"NAME= CALL=DL1AB"}},
      {"blanks in a value are kept", "<QTH:6> Bonn <EOR>", Strings{"QTH= Bonn "}},
      {"bad tags are text", "<CALL>x< CALL:1>w<:1>v<CALL:5>DL1AB<EOR>", Strings{"CALL=DL1AB"}},
      {"tag cut at the end", "<CALL:5>DL1AB<EOR><CALL:5", Strings{"CALL=DL1AB"}},
  });
}

// A length that nothing confirms (too long, too short, no number) gives the
// value up to the next tag; no following field or record is swallowed.
TEST(ReadAdif, HostileLengthsNeverSwallowWhatFollows) {
  // Appended to cases to show that the record after a bad length survives intact.
  const std::string next = "<CALL:5>DK2CD<EOR>";
  // For "<COMMENT:22>" the 22 characters "nice<EOR><CALL:5>DK2CD" would end just before a real
  // tag, yet the value still stops at "<EOR>". For "<CALL:3>" the length alone would give "DL1";
  // the expected "DL1AB" shows the value runs to the next tag, leaving out the trailing blank and
  // line end.
  ExpectCases({
      {"far too long", "<CALL:5>DL1AB<COMMENT:99999999>nice<EOR>" + next,
       Strings{"CALL=DL1AB COMMENT=nice", "CALL=DK2CD"}},
      {"too long, ending before a later tag", "<CALL:5>DL1AB<COMMENT:22>nice<EOR><CALL:5>DK2CD<EOR>",
       Strings{"CALL=DL1AB COMMENT=nice", "CALL=DK2CD"}},
      {"too long, ending inside a later value", "<CALL:5>DL1AB<COMMENT:12>nice<EOR>" + next,
       Strings{"CALL=DL1AB COMMENT=nice", "CALL=DK2CD"}},
      {"too short", "<CALL:3>DL1AB \r\n<MODE:2>CW<EOR>" + next, Strings{"CALL=DL1AB MODE=CW", "CALL=DK2CD"}},
      {"negative", "<CALL:-5>DL1AB<MODE:2>CW<EOR>" + next, Strings{"CALL=DL1AB MODE=CW", "CALL=DK2CD"}},
      {"not a number", "<CALL:x5>DL1AB<MODE:>CW<EOR>" + next, Strings{"CALL=DL1AB MODE=CW", "CALL=DK2CD"}},
      {"huge number", "<CALL:99999999999999999999999>DL1AB<EOR>" + next, Strings{"CALL=DL1AB", "CALL=DK2CD"}},
      {"too long at the end of the file", next + "<CALL:50>DL1AB", Strings{"CALL=DK2CD", "cut: CALL=DL1AB"}},
      {"too long in the last record", next + "<CALL:50>DL1AB<EOR>", Strings{"CALL=DK2CD", "CALL=DL1AB"}},
      {"too long in the header", "<PROGRAMID:40>XY<EOH>" + next, Strings{"CALL=DK2CD"}},
  });
}

// Expected values are Windows-1252 bytes: UTF-8 input is converted, and the UTF-8 name's 7 bytes
// or 6 characters both give the same value. Bytes that are not valid UTF-8 are taken unchanged,
// and a character that Windows-1252 lacks becomes '?'.
TEST(ReadAdif, LengthsInBytesOrCharactersAndTheTextsEncoding) {
  // "Jürgen" and "Köln" in UTF-8 and in Windows-1252.
  ExpectCases({
      {"UTF-8 counted in characters", "<NAME:6>J\xC3\xBCrgen<QTH:4>K\xC3\xB6ln<EOR>",
       Strings{"NAME=J\xFCrgen QTH=K\xF6ln"}},
      {"UTF-8 counted in bytes", "<NAME:7>J\xC3\xBCrgen<QTH:5>K\xC3\xB6ln<EOR>", Strings{"NAME=J\xFCrgen QTH=K\xF6ln"}},
      {"characters, blanks before the next tag", "<NAME:6>J\xC3\xBCrgen \r\n<EOR>", Strings{"NAME=J\xFCrgen"}},
      {"characters, value at the end", "<NAME:6>J\xC3\xBCrgen", Strings{"cut: NAME=J\xFCrgen"}},
      {"Windows-1252", "<NAME:6>J\xFCrgen<QTH:4>K\xF6ln<EOR>", Strings{"NAME=J\xFCrgen QTH=K\xF6ln"}},
      {"euro sign in UTF-8", "<COMMENT:3>5 \xE2\x82\xAC<EOR>", Strings{"COMMENT=5 \x80"}},
      {"outside Windows-1252", "<NAME:2>\xE6\x9D\xB1x<EOR>", Strings{"NAME=?x"}},
      {"broken UTF-8 is Windows-1252", "<NAME:3>\xC3(x<EOR>", Strings{"NAME=\xC3(x"}},
  });
}

TEST(ReadAdif, ListsTheRecordsTagsOnceInTheirOrder) {
  // The header's ADIF_VER is not among the tags; names are upper-cased and listed once, in the
  // order they are first met.
  const AdifFile file = ReadAdif(
      "<ADIF_VER:5>3.1.0<EOH>"
      "<CALL:5>DL1AB<band:3>20M<EOR>"
      "<Call:5>DK2CD<MODE:2>CW<BAND:3>40M<EOR>"
      "<SRX:3>001");
  // The cut record's tags are not offered.
  EXPECT_EQ(file.Tags, (Strings{"CALL", "BAND", "MODE"}));
  // The cut record still counts in Records, only marked Unreadable.
  ASSERT_EQ(file.Records.size(), 3u);
  EXPECT_TRUE(file.Records[2].Unreadable);
  // Find ignores case but matches whole names only, so "mode" finds MODE while "BAN" does not find
  // BAND.
  ASSERT_NE(file.Records[1].Find("mode"), nullptr);
  EXPECT_EQ(*file.Records[1].Find("mode"), "CW");
  EXPECT_EQ(file.Records[1].Find("FREQ"), nullptr);
  EXPECT_EQ(file.Records[0].Find("BAN"), nullptr);
}

// The fuzzing entry point under the sanitizers: random files over the tag
// alphabet, and mutations of a real file (bytes changed, inserted, deleted,
// the file cut).
TEST(ReadAdif, RandomAndMutatedFilesKeepTheReadersPromises) {
  // Passes the string's bytes unchanged; an empty string gives size 0.
  auto feed = [](const std::string& bytes) {
    LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
  };
  // Characters that make up tags, EOH and EOR, lengths and line ends, plus a few bytes above 127,
  // so random strings often form nearly valid tags.
  const std::string alphabet = "<>:EOHRCALeohr0123456789 \r\n\xC3\xBC\xFC_";
  // A fixed seed makes every run feed the same inputs, so a failure can be reproduced.
  std::mt19937 random(20130205);
  std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1);
  for (int round = 0; round < 2000; ++round) {
    std::string bytes;
    for (int i = 0; i < 120; ++i) bytes += alphabet[pick(random)];
    feed(bytes);
  }

  const std::string sample =
      "Export <ADIF_VER:5>3.1.0 <EOH>\r\n"
      "<CALL:5>DL1AB <QSO_DATE:8:D>20130205 <TIME_ON:4>1007 <FREQ:5>3.510 <MODE:2>CW <RST_RCVD:6>599012 <EOR>\r\n"
      "<call:5>DK2CD <name:6>J\xC3\xBCrgen <band:3>40m <mode:3>SSB <eor>\r\n";
  std::uniform_int_distribution<int> byte(0, 255);
  for (int round = 0; round < 3000; ++round) {
    std::string bytes = sample;
    // Rounds cycle through one to four edits.
    const int edits = 1 + round % 4;
    // A truncation can empty the string; the guard stops before at is built from size() - 1, which
    // would wrap for an empty string.
    for (int e = 0; e < edits && !bytes.empty(); ++e) {
      std::uniform_int_distribution<std::size_t> at(0, bytes.size() - 1);
      switch (random() % 4) {
        case 0: bytes[at(random)] = static_cast<char>(byte(random)); break;
        case 1: bytes.insert(at(random), 1, alphabet[pick(random)]); break;
        // erase clamps the count to what remains, so removing up to 8 bytes near the end is
        // allowed.
        case 2: bytes.erase(at(random), 1 + random() % 8); break;
        // Truncates at a random position, possibly to nothing.
        default: bytes.resize(at(random)); break;
      }
    }
    feed(bytes);
  }
  // The empty input is fed as a case of its own.
  feed({});
}
