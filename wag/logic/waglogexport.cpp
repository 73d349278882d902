/*
 * Writes a WAG contest's QSO list in the kind named by the target: printed logbook or list (0, 1),
 * STF (2) or ADIF (3). LogExport holds references to the output facts, the contest record and the
 * target. Run moves to the top position, writes the header of the kind, then Qsos walks the QSOs
 * in record-id order. On the printer Test is called before each line, and rewrites the title and
 * column header when WagPageBreak reports a new page. Band-change markers are written only in kind
 * 0. In ADIF they are skipped, and the date, time and exchange rules differ per kind.
 */
#include "waglogexport.h"

#include "bandtable.h"
#include "logexport.h"
#include "opdate.h"
#include "opstring.h"
#include "textroutines.h"

namespace {

// These values are compared with the target's Kind.
enum : int { KindLogbook = 0, KindList = 1, KindStf = 2, KindAdif = 3 };

// Indexed by the contest category minus 1, so it covers categories 1 to 7.
const char* const kCategoryLines[7] = {
    "Category     Single operator, CW, low power",    "Category     Single operator, CW, high power",
    "Category     Single operator, mixed, low power", "Category     Single operator, mixed, high power",
    "Category     Single operator, mixed, QRP",       "Category     Multi operator",
    "Category     SWL, single operator",
};

// Returns an empty text when the start lies past the end, where std::string::substr would throw.
std::string Sub(const std::string& s, std::size_t from, std::size_t count = std::string::npos) {
  return from >= s.size() ? std::string() : s.substr(from, count);
}
// Builds one ADIF element whose length is the byte count of the value, followed by a blank;
// Tag("MODE", "CW") gives "<MODE:2>CW ".
std::string Tag(std::string_view name, const std::string& value) {
  std::string tag = "<";
  tag += name;
  tag += ':';
  tag += std::to_string(value.size());
  tag += '>';
  tag += value;
  tag += ' ';
  return tag;
}
// 'J' in either case becomes "Y"; any other mark is written unchanged.
std::string QslMark(char c) { return c == 'J' || c == 'j' ? "Y" : std::string(1, c); }
bool IsSet(char c) { return c != 0 && c != ' '; }

class LogExport {
 public:
  LogExport(const WagOutputFacts& facts, OutputTarget& target)
      : f_(facts), c_(facts.Contest), t_(target), kind_(target.Kind), swl_(facts.Contest.WagCategory == 'E') {}

  void Run() {
    t_.Y = t_.TopPosition();
    t_.X = t_.Margin;
    if (kind_ == KindAdif) {
      Line(std::string("ADIF-Export generated with Velmar KIV WAG ") + kMakerWebAddress);
      Line("<EOH>");
    } else if (kind_ == KindStf) {
      StfHeader();
    } else {
      ListHeader();
    }
    Qsos();
  }

 private:
  bool Stf() const { return kind_ == KindStf; }
  void Line(const std::string& text) { WriteOutputLine(t_, text); }
  std::string Fmt(const std::string& text, int width) const {
    return FormatExportField(text, width, kind_ == KindAdif);
  }
  void Test() {
    if (WagPageBreak(t_)) ListHeader();
  }

  // Claimed score is the points sum times the multiplier sum, both taken from the contest record.
  void StfHeader() {
    const std::int64_t points = WagPointsSum(c_);
    const std::int64_t multis = WagMultipliersSum(c_);
    const std::string town = f_.PostcodeTown;
    // The postcode-and-town text is split at its first blank: the part after it is written as the
    // town line and the part before it as the postcode line. Without a blank the whole text is the
    // town and the postcode line stays empty.
    const std::size_t blank = town.find(' ');
    const std::string afterBlank = blank == std::string::npos ? town : town.substr(blank + 1);
    const std::string beforeBlank = blank == std::string::npos ? std::string() : town.substr(0, blank);
    const bool starter = c_.WagCategory == 'C';
    Line("STF1");
    Line("#Data written \"" + f_.Today + "  " + f_.Now + "\"");
    Line(std::string("#STF-Export generated with Velmar KIV WAG ") + kMakerWebAddress);
    Line("Header");
    Line("Contest      " + c_.ContestName + (starter ? " (Ausbildungscontest/Starter)" : ""));
    Line("MyCall       " + (swl_ ? f_.SwlNumber : c_.StationCall));
    Line("Operators    " + TrimBlanks(c_.StationCall));
    // A category outside 1 to 7 writes no Category line.
    if (c_.Category >= 1 && c_.Category <= 7) Line(kCategoryLines[c_.Category - 1]);
    Line("MailAddress  " + TrimBlanks(f_.OwnName));
    Line("MailAddress  " + TrimBlanks(f_.Street));
    Line("MailAddress  " + TrimBlanks(afterBlank));
    Line("MailAddress  " + TrimBlanks(beforeBlank));
    // An empty country is written as Germany.
    Line("MailAddress  " + (TrimBlanks(f_.Country).empty() ? std::string("Germany") : TrimBlanks(f_.Country)));
    Line("EMail");
    Line("ClaimedQSO   " + TrimBlanks(FormatLongByPicture("#######", f_.ListedQsos)));
    Line("ClaimedPts   " + TrimBlanks(FormatLongByPicture("#######", static_cast<std::int32_t>(points))));
    Line("ClaimedMult  " + TrimBlanks(FormatLongByPicture("#######", static_cast<std::int32_t>(multis))));
    Line("ClaimedScore " + TrimBlanks(FormatLongByPicture("#########", static_cast<std::int32_t>(points * multis))));
    Line("Club");
    Line("Specific     " + c_.StationDok);
    Line("Power");
    // The licence date goes into the first Soapbox line only when it is set and the category is
    // not 'C'.
    Line(!starter && !c_.LicenceDate.empty() ? "Soapbox      Lic.Date: " + c_.LicenceDate : std::string("Soapbox"));
    Line("Soapbox");
    Line(swl_ ? "QsoOrder     Date Time Call RRst Rcvd Band Mode Qcal Pts Mult"
              : "QsoOrder     Date Time Call SRst Sent RRst Rcvd Band Mode Pts Mult");
    Line("EndHeader");
    Line("");
    Line("QsoList");
  }

  // The title and column header; on the printer at the top of every page.
  void ListHeader() {
    // Resetting the position here puts each printed page's header at the top.
    t_.Y = t_.TopPosition();
    t_.X = t_.Margin;
    // The title is padded to 77 characters for 'E' and 65 otherwise. On the printer the page
    // number follows, written as a title line.
    std::string title = swl_ ? PadString("WAG Contest Logbook   " + f_.SwlNumber, 77)
                             : PadString("WAG Contest Logbook   " + f_.OwnCall, 65);
    if (t_.ToPrinter()) {
      WriteTitleLine(t_, title + "Page :" + FormatLongByPicture("####", t_.Page));
    } else {
      Line(title);
    }
    Line(" ");
    if (swl_)
      Line(std::string("Date  ") + " " + "Time " + " " + "Call        " + " " + "RST R      " + " " + "Band" + " " +
           "Mode" + " " + "Call 2     " + " " + "Pts" + " " + "Multi ");
    else
      Line(std::string("Date  ") + " " + "Time " + " " + "Call        " + " " + "RST S      " + " " +
           "RST R      " + " " + "Band" + " " + "Mode" + " " + "Pts" + " " + "Multi ");
  }

  // RST and DOK of an exchange of 9 characters, with the STF placeholders.
  std::string Exchange(const std::string& exchange) const {
    // The first 3 characters are the RST and the next 6 the DOK. Joined with a blank they are
    // fitted to 11 characters; STF replaces an empty part with its dash placeholder.
    std::string rst = Sub(exchange, 0, 3);
    std::string dok = Sub(exchange, 3, 6);
    if (Stf() && TrimBlanks(rst).empty()) rst = " - ";
    if (Stf() && TrimBlanks(dok).empty()) dok = " -  ";
    return Fmt(rst + " " + dok, 11);
  }

  void Qsos() {
    t_.X = t_.Margin;
    // The blank line after the header is printer-only, and a page break is checked both before and
    // after it.
    if (t_.ToPrinter()) {
      Test();
      Line(" ");
      Test();
    }
    for (const ContestQsoRecord& q : f_.ByRecordId) {
      if (t_.ToPrinter()) Test();
      const bool marker = q.IsBandChangeMarker();
      // Markers reach the line code only in kind 0; list, STF and ADIF skip them.
      if (marker && kind_ != KindLogbook) continue;
      if (kind_ == KindAdif) {
        Line(AdifRecord(q));
        continue;
      }
      // 00:00:00 is a time, -1 none; a marker (a cleared record) has none.
      const bool timed = !marker && q.QsoTime >= 0;
      std::string date, time;
      if (Stf()) {
        // STF writes yyyymmdd and dash placeholders; the other kinds write ddmmyy, or six blanks
        // for a missing date.
        date = q.QsoDate > 0 ? FormatDatePicture("yyyymmdd", q.QsoDate) : "   -    ";
        time = timed ? FormatTimePicture("hhmm", q.QsoTime) : "  - ";
      } else {
        date = q.QsoDate > 0 ? FormatDatePicture("ddmmyy", q.QsoDate) : std::string(6, ' ');
        time = timed ? FormatTimePicture("hh:mm", q.QsoTime) : Fmt(" ", 5);
      }
      if (marker) {
        Line(date + " " + time + " " + "        *** QSY " + ToBaender::NameOfCode(q.BandChangeMark, false) + "***");
        continue;
      }
      const std::string call = Fmt(Stf() && TrimBlanks(q.Call).empty() ? "-" : q.Call, 12);
      const std::string mode = Fmt(Stf() && TrimBlanks(q.Mode).empty() ? " - " : q.Mode, 4);
      const std::string bandName = ToBaender::NameOfCode(q.Band, false);
      // The last character of the band name is dropped; the header describes the result as "80",
      // "40". An empty name stays empty, because size() - 1 is not taken then.
      const std::string band = Fmt(bandName.substr(0, bandName.empty() ? 0 : bandName.size() - 1), 4);
      const std::string points = FormatLongByPicture("###", q.Points);
      // A QSO without a multiplier shows "-".
      const std::string multi = Fmt(q.MultiText1.empty() ? "-" : q.MultiText1, 6);
      if (swl_) {
        // The SWL line carries only the sent exchange, and the second call with a trailing blank
        // takes the received exchange's place.
        const std::string call2 = Fmt(Stf() && TrimBlanks(q.Call2).empty() ? "-" : q.Call2, 11) + " ";
        Line(date + " " + time + " " + call + " " + Exchange(q.SentExchange1) + " " + band + " " + mode + " " +
             call2 + points + " " + multi);
      } else {
        Line(date + " " + time + " " + call + " " + Exchange(q.SentExchange1) + " " +
             Exchange(q.ReceivedExchange1) + " " + band + " " + mode + " " + points + " " + multi);
      }
    }
    if (Stf()) Line("EndQSOList");
  }

  // Optional elements (date, time, STX/SRX, frequency, name, QTH, QSL marks) are left out when
  // empty or unset, so the element count varies per record.
  std::string AdifRecord(const ContestQsoRecord& q) const {
    std::string line;
    if (q.QsoDate > 0) line += Tag("QSO_DATE", FormatDatePicture("yyyymmdd", q.QsoDate));
    // A QSO without time (-1) gets no TIME_ON; 00:00:00 is a time.
    if (q.QsoTime >= 0) line += Tag("TIME_ON", FormatTimePicture("hhmm", q.QsoTime));
    line += Tag("CALL", TrimBlanks(q.Call));
    const std::string& sent = q.SentExchange1;
    const std::string& received = q.ReceivedExchange1;
    // With AdifRstOnly the first 3 characters go to RST_SENT/RST_RCVD and any rest to STX/SRX.
    // Otherwise the whole exchange goes into the RST fields.
    if (f_.AdifRstOnly) {
      line += Tag("RST_SENT", Sub(sent, 0, 3));
      line += Tag("RST_RCVD", Sub(received, 0, 3));
      if (sent.size() > 3) line += Tag("STX", Sub(sent, 3));
      if (received.size() > 3) line += Tag("SRX", Sub(received, 3));
    } else {
      line += Tag("RST_SENT", sent);
      line += Tag("RST_RCVD", received);
    }
    // The long band name is trimmed and its first blank removed, so a name such as "80 m" becomes
    // "80m".
    std::string band = TrimBlanks(ToBaender::NameOfCode(q.Band, true));
    if (const std::size_t blank = band.find(' '); blank != std::string::npos) band.erase(blank, 1);
    line += Tag("BAND", band);
    line += Tag("MODE", TrimBlanks(q.Mode));
    if (swl_) line += Tag("CALL_WKD", TrimBlanks(q.Call2));
    line += Tag("PTS", TrimBlanks(FormatLongByPicture("###", q.Points)));
    line += Tag("MULT", q.MultiText1.empty() ? std::string("-") : TrimBlanks(q.MultiText1));
    // FREQ is written only for a positive frequency, with four decimals.
    if (q.Frequency > 0) line += Tag("FREQ", TrimBlanks(FormatRealByPicture("#####.####", q.Frequency)));
    // Unlike the list row, a text without ';' is taken as the QTH here and the name stays empty.
    const std::size_t semi = q.NameQth.find(';');
    const std::string name = semi == std::string::npos ? std::string() : q.NameQth.substr(0, semi);
    const std::string qth = semi == std::string::npos ? q.NameQth : q.NameQth.substr(semi + 1);
    if (!name.empty()) line += Tag("NAME", name);
    if (!qth.empty()) line += Tag("QTH", qth);
    if (IsSet(q.QslSent)) line += Tag("QSL_SENT", QslMark(q.QslSent));
    if (IsSet(q.QslReceived)) line += Tag("QSL_RCVD", QslMark(q.QslReceived));
    return line + "<EOR>";
  }

  const WagOutputFacts& f_;
  const ContestRecord& c_;
  OutputTarget& t_;
  int kind_;
  bool swl_;
};

}  // namespace

// The exporter lives only for this call and keeps references to facts and target, which outlive
// it.
void WriteWagLogExport(const WagOutputFacts& facts, OutputTarget& target) { LogExport(facts, target).Run(); }
