/*
 * Writes the QSO log as one of several export kinds: printed or E-Log list, CSV, ADIF, STF,
 * Cabrillo and EDI. WriteLogExport picks the line form by kind and runs one LogExport, which
 * computes the claimed totals and score, measures the QSO columns, writes the kind's header and
 * then one line per listed QSO in stored order. The totals are kept in members because the STF,
 * EDI and list headers and the closing score block of the lists all read them. Only the printed
 * list breaks pages, and its page test redraws the list heading.
 */
#include "logexport.h"

#include <algorithm>
#include <set>

#include "bandsummary.h"
#include "bandtable.h"
#include "dxcc.h"
#include "opdate.h"
#include "opstring.h"
#include "qsocolumns.h"
#include "textroutines.h"

namespace {

std::string Num(std::int64_t value) { return std::to_string(value); }
// Narrows to the 32-bit type that FormatLongByPicture takes.
std::string Pic(std::string_view picture, std::int64_t value) {
  return FormatLongByPicture(picture, static_cast<std::int32_t>(value));
}
std::string PicTrim(std::string_view picture, std::int64_t value) { return TrimBlanks(Pic(picture, value)); }
std::string Sub(const std::string& s, std::size_t from, std::size_t count = std::string::npos) {
  return from >= s.size() ? std::string() : s.substr(from, count);
}
// One ADIF field: name, byte length and value, then a blank; Tag("CALL", "AB1") gives "<CALL:3>AB1
// ", and an empty value gives "<CALL:0> ".
std::string Tag(std::string_view name, const std::string& value) {
  std::string tag(1, '<');
  tag += name;
  tag += ':';
  tag += Num(static_cast<std::int64_t>(value.size()));
  tag += '>';
  tag += value;
  tag += ' ';
  return tag;
}

// The name and the QTH of a "name;QTH" field; without ";" all of it is QTH.
struct NameQth {
  std::string Name, Qth;
};
// Splits at the first ';': "A;B" gives name "A" and QTH "B"; "B" alone gives an empty name.
NameQth SplitNameQth(const std::string& field) {
  const std::size_t semi = field.find(';');
  if (semi == std::string::npos) return {"", field};
  return {field.substr(0, semi), field.substr(semi + 1)};
}

// Contest codes whose exchange may hold two fields split by '/', which StfExchange and the STF
// QsoOrder line treat specially.
bool IsTwoPartContest(char code) { return code == '1' || code == 'B' || code == 'G' || code == 'J'; }

// The state of one export run.
class LogExport {
 public:
  LogExport(const LogExportFacts& facts, OutputTarget& target)
      : f_(facts), r_(facts.Rules), c_(facts.Contest), t_(target), kind_(target.Kind) {}

  // Totals come first because the headers print them, and the widths must be known before the list
  // heading.
  void Run() {
    ComputeTotals();
    w_ = MeasureQsoColumns(r_, f_.Qsos);
    WriteHeader();
    WriteQsos();
  }

 private:
  char Code() const { return c_.ContestCode; }
  // ADIF and CSV fields are passed to FormatExportField as trimmed.
  bool Trimmed() const { return kind_ == ExportAdif || kind_ == ExportCsv; }
  bool List() const { return kind_ == ExportPrintedList || kind_ == ExportElogList; }
  bool HasName(int n) const { return !r_.MultiplierNames[static_cast<std::size_t>(n)].empty(); }
  std::string CategoryText() const {
    // Category is 1-based; zero or a number beyond the rule's categories gives the empty text.
    return c_.Category >= 1 && c_.Category <= r_.Categories.size() ? r_.Categories[c_.Category - 1].Text
                                                                   : std::string();
  }
  bool InWindows(const ContestQsoRecord& q) const { return InTimeWindows(q.QsoDate, q.QsoTime, f_.Windows); }
  // A QSO line outside the windows: blank points, or for 'O' no line.
  bool LineOutsideWindows(const ContestQsoRecord& q) const { return !f_.RevisedQsoLines && !InWindows(q); }
  // The QSOs that get a line (WriteQsos): every QSO but the band-change
  // records and, for 'O', those outside the windows.
  std::int64_t ListedQsos() const {
    // Counts the same QSOs that WriteQsos writes, as STF's ClaimedQSO and EDI's QSORecords line
    // use this count.
    std::int64_t listed = 0;
    for (const ContestQsoRecord& q : f_.Qsos)
      if (!q.IsBandChangeMarker() && !(Code() == 'O' && LineOutsideWindows(q))) ++listed;
    return listed;
  }
  // A Name column only for contest code 'O' and only while QSO lines are not in revised form.
  bool NameColumn() const { return Code() == 'O' && !f_.RevisedQsoLines; }

  // The QSOs in date-and-time order, equal times in the order of entry.
  std::vector<const ContestQsoRecord*> ByDateTime() const {
    std::vector<const ContestQsoRecord*> out;
    // The pointers point into f_.Qsos, which outlives the run; stable_sort keeps entry order for
    // equal date and time.
    for (const ContestQsoRecord& q : f_.Qsos) out.push_back(&q);
    std::stable_sort(out.begin(), out.end(), [](const ContestQsoRecord* a, const ContestQsoRecord* b) {
      return a->QsoDate != b->QsoDate ? a->QsoDate < b->QsoDate : a->QsoTime < b->QsoTime;
    });
    return out;
  }

  void ComputeTotals() {
    const ContestExtraRecord& x = f_.Extra;
    // Band totals come either from the extra record, over all its bands and with a third
    // multiplier claim, or from the contest record's five band arrays plus its separate band 6 and
    // 7 fields, in which case c3_ stays zero.
    if (c_.TotalsInExtraRecord) {
      for (std::size_t i = 0; i < ContestExtraRecord::BandCount; ++i) {
        m_ += x.BandMultipliers[i];
        p_ += x.BandPoints[i];
        c1_ += x.BandMultipliers2[i];
        c2_ += x.BandMultipliers3[i];
        c3_ += x.BandMultipliers4[i];
      }
    } else {
      for (std::size_t i = 0; i < 5; ++i) {
        m_ += c_.BandMultipliers[i];
        p_ += c_.BandPoints[i];
        c1_ += c_.BandMultipliers2[i];
        c2_ += c_.BandMultipliers3[i];
      }
      m_ += c_.Band6Multipliers + c_.Band7Multipliers;
      p_ += c_.Band6Points + c_.Band7Points;
      c1_ += c_.Band6Multipliers2 + c_.Band7Multipliers2;
      c2_ += c_.Band6Multipliers3 + c_.Band7Multipliers3;
    }
    // With the first time window in use, points are summed again over the QSOs inside the windows,
    // each read as an unsigned 16-bit value.
    if (f_.Windows[0].Used) {
      p_ = 0;
      for (const ContestQsoRecord& q : f_.Qsos)
        if (InWindows(q)) p_ += static_cast<std::uint16_t>(q.Points);
    }
    // The score uses the band summary's multipliers, not m_.
    s_ = ScoreByRule(r_, p_, ComputeBandSummary(r_, c_, f_.Extra).Multipliers, f_.Extra);
  }

  // ---- header -------------------------------------------------------------

  void WriteHeader() {
    t_.Y = t_.TopPosition();
    t_.X = t_.Margin;
    switch (kind_) {
      // ADIF gets a one-line free-text header closed by <EOH>; list kinds and CSV fall to the
      // default.
      case ExportAdif:
        WriteDirectLine(t_, "ADIF-Export generated with Velmar " + r_.ProgramTitle + " " + kMakerWebAddress);
        WriteDirectLine(t_, "<EOH>");
        break;
      case ExportStf:
        WriteStfHeader();
        break;
      case ExportCabrillo:
        WriteCabrilloHeader();
        break;
      case ExportEdi:
        WriteEdiHeader();
        break;
      default:
        WriteListHeader();
        break;
    }
  }

  void Key(const char* key, const std::string& value) {
    // The key padded to 13 columns, then the value: Key("Contest", "X") gives "Contest", six
    // blanks and "X".
    WriteDirectLine(t_, PadRightWith(key, ' ', 13) + value);
  }

  void WriteStfHeader() {
    // Same split as for the EDI dialog: the postcode before the first blank, the town after it.
    const std::size_t blank = f_.PostcodeTown.find(' ');
    const std::string city = blank == std::string::npos ? f_.PostcodeTown : f_.PostcodeTown.substr(blank + 1);
    const std::string postcode = blank == std::string::npos ? std::string() : f_.PostcodeTown.substr(0, blank);
    WriteDirectLine(t_, "STF1");
    WriteDirectLine(t_, "#Data written \"" + f_.Today + "  " + f_.Now.substr(0, 5) + "\"");
    WriteDirectLine(t_, "#STF-Export generated with Velmar " + r_.ProgramTitle + " " + kMakerWebAddress);
    WriteDirectLine(t_, "Header");
    Key("Contest", TrimBlanks(c_.ContestName));
    Key("MyCall", TrimBlanks(c_.StationCall));
    // The flag only changes the spelling of the key.
    Key(f_.NacHeader ? "Operator" : "Operators", TrimBlanks(c_.StationCall));
    Key("Category", CategoryText());
    Key("MailAddress", TrimBlanks(f_.OwnName));
    Key("MailAddress", TrimBlanks(f_.Street));
    Key("MailAddress", TrimBlanks(city));
    Key("MailAddress", TrimBlanks(postcode));
    // The MailAddress lines go in the order name, street, town, postcode, country; a blank country
    // is written as "Germany".
    Key("MailAddress", TrimBlanks(f_.Country).empty() ? "Germany" : TrimBlanks(f_.Country));
    WriteDirectLine(t_, "EMail");
    Key("ClaimedQSO", PicTrim("#######", static_cast<std::int32_t>(ListedQsos())));
    Key("ClaimedPts", Num(p_));
    // Multiplier claims appear only when the rules have multiplier kinds, the second and third
    // only when above zero.
    if (!r_.MultiplierKindSet.Empty()) {
      Key("ClaimedMult", Num(c1_));
      if (c2_ > 0) Key("ClaimedMult2", Num(c2_));
      if (c3_ > 0) Key("ClaimedMult3", Num(c3_));
    }
    // Codes '5' and 'P' get no ClaimedScore line.
    if (Code() != '5' && Code() != 'P') Key("ClaimedScore", PicTrim("#########", s_));
    WriteDirectLine(t_, "Club");
    Key("Specific", c_.StationDok);
    // Codes 'b' and 'j' get an Equipment line, empty when there is no station description; for 'b'
    // an extra number of 2 or 3 adds a fixed sentence before the description lines, each preceded
    // by a blank.
    if (Code() == 'b' || Code() == 'j') {
      std::string line;
      if (!f_.StationDescription.empty()) {
        line = "Equipment    ";
        if (Code() == 'b') {
          if (c_.ExtraNumber == 3)
            line += "Im OQRPC habe ich auf dem 80/40/20m-Band mit einem individuellen Unikat teilgenommen.";
          else if (c_.ExtraNumber == 2)
            line += "Im OQRPC habe ich auf dem 80/40/20m-Band mit einem von mir selbstgebauten Bausatz teilgenommen.";
        }
        line += " ";
        for (const std::string& l : f_.StationDescription) line += " " + l;
      }
      WriteDirectLine(t_, line);
    }
    WriteDirectLine(t_, "Power");
    WriteDirectLine(t_, "Soapbox");
    WriteDirectLine(t_, "Soapbox");
    // Must match the field order of StfLine: two-part codes add a second sent and received field,
    // and NameColumn adds Name.
    std::string order = "QsoOrder     Date Time Band Mode Call SRst Sent RRst Rcvd";
    if (IsTwoPartContest(Code())) {
      order = f_.NacHeader ? "QsoOrder     Date Time Band Mode Call SRst Sent Sent1 RRst Rcvd Rcvd1"
                           : "QsoOrder     Date Time Band Mode Call SRst Sent Sent2 RRst Rcvd Rcvd2";
    } else if (NameColumn()) {
      order += " Name";
    }
    WriteDirectLine(t_, order);
    WriteDirectLine(t_, "EndHeader");
    WriteDirectLine(t_, "");
    WriteDirectLine(t_, "QsoList");
  }

  void WriteCabrilloHeader() {
    const std::string q = "\"";
    // Cabrillo values are quoted and the country line is left out when empty; the QSO lines that
    // follow come from ListLine.
    WriteDirectLine(t_, "CATEGORY: " + q + CategoryText() + q);
    WriteDirectLine(t_, "CLAIMED-SCORE:" + PicTrim("#########", s_));
    WriteDirectLine(t_, "OPERATORS: " + q + c_.StationCall + q);
    WriteDirectLine(t_, "NAME: " + q + f_.OwnName + q);
    WriteDirectLine(t_, "ADDRESS: " + q + f_.Street + q);
    WriteDirectLine(t_, "ADDRESS: " + q + f_.PostcodeTown + q);
    if (!f_.Country.empty()) WriteDirectLine(t_, "ADDRESS: " + q + f_.Country + q);
    WriteDirectLine(t_, "CREATED-BY: " + r_.ProgramTitle);
    WriteDirectLine(t_, "START-OF-LOG:");
  }

  void WriteEdiHeader() {
    // Pre-pass in date-and-time order: prefixes, locator squares, ODX.
    std::set<std::string> prefixes, squares;
    const ContestQsoRecord* best = nullptr;
    for (const ContestQsoRecord* q : ByDateTime()) {
      if (!q->Prefix.empty()) prefixes.insert(q->Prefix);
      // Both sets count distinct values; squares use the first four locator characters.
      if (!q->Locator.empty()) squares.insert(q->Locator.substr(0, 4));
      // Ties keep the earlier QSO, since only strictly higher points replace it; points are
      // compared as unsigned 16-bit values.
      if (!best || static_cast<std::uint16_t>(q->Points) > static_cast<std::uint16_t>(best->Points)) best = q;
    }
    std::string odx;
    if (best) {
      // Call and ';' cut to 13, locator appended and cut to 19, ';' cut to 20, then the points:
      // "AB1" at "AA00AA" with 120 points gives "AB1;AA00AA;120".
      odx = (best->Call + ";").substr(0, 13);
      odx = (odx + best->Locator).substr(0, 19);
      odx = (odx + ";").substr(0, 20);
      odx += PicTrim("######", static_cast<std::uint16_t>(best->Points));
    }
    const EdiHeaderData& e = f_.Edi;
    // The station call is cut to 12 for both Call and RCall.
    const std::string call = c_.StationCall.substr(0, 12);
    const std::string records = Num(static_cast<std::int64_t>(f_.Qsos.size()));
    auto line = [this](const std::string& s) { WriteDirectLine(t_, s); };
    line("[" + r_.ProgramTitle + "]");
    line("This data was exported using VELMAR " + r_.ProgramTitle);
    line("Call:" + call);
    line("Logs generated on " + f_.Today + " " + f_.Now);
    line("KIV contest logger (c) " + f_.Year);
    line("Support: info@velmar.de");
    line(std::string("Home page: ") + kMakerWebAddress);
    line("[REG1TEST;1]");
    line("TName=" + r_.ContestName);
    // Either date missing writes "TDate=0;0".
    line(c_.DateFrom < 1 || c_.DateTo < 1 ? "TDate=0;0"
                                          : "TDate=" + FormatDatePicture("yyyymmdd", c_.DateFrom) + ";" +
                                                FormatDatePicture("yyyymmdd", c_.DateTo));
    line("PCall=" + e.Call);
    line("PWWLo=" + e.Locator);
    line("PExch=");
    line("PAdr1=" + e.Address1);
    line("PAdr2=" + e.Address2);
    line("PSect=" + e.Section);
    line("PBand=" + e.Band);
    line("PClub=" + e.Club + ";" + e.ClubDok);
    line("RName=" + e.ResponsibleName);
    line("RCall=" + call);
    line("RAdr1=" + e.ResponsibleAddress1);
    line("RAdr2=" + e.ResponsibleAddress2);
    line("RPoCo=" + e.PostCode);
    line("RCity=" + e.City);
    line("RCoun=" + e.Country);
    line("RPhon=");
    line("RHBBS=" + e.Email);
    line("MOpe1=" + e.Operators1);
    line("MOpe2=" + e.Operators2);
    line("STXEq=" + ContestEquipmentText(c_));
    line("SPowe=" + e.Power);
    line("SRXEq=" + e.Transceiver);
    line("SAnte=" + e.Antenna);
    line("SAntH=0;0");
    line("CQSOs=" + records + ";1");
    line("CQSOP=" + Num(p_));
    line("CWWLs=" + Num(static_cast<std::int64_t>(squares.size())) + ";0;1");
    line("CWWLB=0");
    line("CExcs=0;0;1");
    line("CExcB=");
    line("CDXCs=" + Num(static_cast<std::int64_t>(prefixes.size())) + ";0;1");
    line("CDXCB=0");
    line("CToSc=" + Num(p_));
    line("CODXC=" + odx);
    line("[Remarks]");
    for (const std::string& remark : e.Remarks) line(remark);
    // The section line carries the number of QSO lines that WriteQsos writes.
    line("[QSORecords;" + Num(ListedQsos()) + "]");
  }

  void WriteListHeader() {
    t_.Y = t_.TopPosition();
    t_.X = t_.Margin;
    // CSV separates fields with ';', all other kinds with a blank.
    const std::string sep = kind_ == ExportCsv ? ";" : " ";
    // No title for CSV or Cabrillo; Cabrillo also gets no column heading, returning below.
    if (kind_ != ExportCsv && kind_ != ExportCabrillo) {
      std::string title = r_.SwlEntryFlag ? r_.ContestName + "  -  QSO-Liste     SWL : " + f_.SwlNumber
                                          : r_.ContestName + "  -  QSO-Liste     CALL: " + f_.OwnCall;
      title = PadRightWith(title, ' ', 77);
      // On the printer the page number follows the 77-wide title.
      if (t_.ToPrinter()) {
        title += "Page :" + Pic("####", t_.Page);
        WriteTitleLine(t_, title);
      } else {
        WriteOutputLine(t_, title);
      }
      WriteOutputLine(t_, "");
    }
    if (kind_ == ExportCabrillo) return;
    std::string h = "Nr   DATE  " + sep + "UTC " + sep + PadRightWith("CALL ", ' ', w_.Call) + sep + "BAND" + sep +
                    "MODE  " + sep;
    if (r_.SwlEntryFlag) {
      h += PadRightWith("SENT  ", ' ', w_.Sent) + sep + "CALL2    " + sep + PadRightWith("SENT2 ", ' ', w_.Received) +
           sep;
    } else {
      h += PadRightWith("SENT  ", ' ', w_.Sent) + sep + PadRightWith("RCVD  ", ' ', w_.Received) + sep;
    }
    for (int n = 0; n < 3; ++n)
      if (HasName(n)) h += PadRightWith(r_.MultiplierNames[static_cast<std::size_t>(n)], ' ', w_.Multiplier[n]) + sep;
    h += w_.Points < 3 ? "P" : PadLeftBlanks("Pkt", w_.Points);
    // The name columns that AppendName fills get their heading here: "Name/QTH" for codes 'I' and
    // 'l', "Name" for NameColumn.
    if (Code() == 'I' || Code() == 'l') h += " Name/QTH";
    if (NameColumn()) h += " Name";
    WriteOutputLine(t_, h);
  }

  // ---- QSO lines ------------------------------------------------------------

  void NewPage() {
    // Reached only through PageTest, so only the printed list gets page breaks and repeated
    // headings.
    t_.Sink->NewPage();
    ++t_.Page;
    WriteListHeader();
  }
  void PageTest(int lines = 1) {
    // lines is how many lines must still fit; other kinds never break pages.
    if (kind_ == ExportPrintedList && !t_.Fits(lines)) NewPage();
  }

  std::string ExchangeField(const std::string& exchange, int width) const {
    // The report, a blank, then the rest of the exchange, padded so the whole field is width wide.
    return PadString(Sub(exchange, 0, 3), 3) + " " + PadString(Sub(exchange, 3), width - 4);
  }

  std::string StfExchange(const std::string& exchange) const {
    std::string report = Sub(exchange, 0, 3);
    if (TrimBlanks(report).empty()) report = " - ";
    std::string rest = Sub(exchange, 3);
    // For two-part codes the rest is rewritten so both fields are present: "/12" gives "-   12",
    // "12" gives "12 -", "-" gives "-   -", "12/34" gives "12 34".
    if (IsTwoPartContest(Code()) && !rest.empty()) {
      if (rest[0] == '/') {
        rest = "-   " + rest.substr(1);
      } else if (rest.find('/') == std::string::npos) {
        rest = rest == "-" ? "-   -" : rest + " -";
      } else {
        rest[rest.find('/')] = ' ';
      }
    }
    // An empty rest becomes a dash; the result is 3 + 1 + 17 = 21 characters.
    if (TrimBlanks(rest).empty()) rest = " -               ";
    return PadString(report, 3) + " " + PadString(rest, 17);
  }

  std::string BandField(char code) const {
    std::string name = ToBaender::NameOfCode(code, false);
    // The last character of the band name is dropped before fitting it to 4 columns.
    if (!name.empty()) name.pop_back();
    std::string b = FormatExportField(name, 4, Trimmed());
    if (kind_ == ExportStf && b == "6 c ") b = "5   ";
    // A 'c' is removed and a blank appended, so the field keeps its length.
    const std::size_t c = b.find('c');
    if (c != std::string::npos) {
      b.erase(c, 1);
      b += " ";
    }
    return b;
  }

  void WriteQsos() {
    if (kind_ == ExportPrintedList) {
      // On the printed list a blank line separates heading and QSOs, with a page test on each
      // side.
      PageTest();
      WriteOutputLine(t_, "");
      PageTest();
    }
    int running = 0;
    std::size_t longest = 0;
    for (const ContestQsoRecord& q : f_.Qsos) {
      // running counts every stored record, skipped ones included, so list numbers follow the
      // record positions.
      ++running;
      PageTest();
      std::string p = PadLeftBlanks(PicTrim("#####", q.Points), w_.Points);
      // Outside the windows, code 'O' drops the line and other codes get five blanks for points.
      if (LineOutsideWindows(q)) {
        if (Code() == 'O') continue;
        p = "     ";
      }
      // Band-change records never get a line.
      if (q.IsBandChangeMarker()) continue;
      std::string line;
      switch (kind_) {
        case ExportStf:
          line = StfLine(q);
          break;
        case ExportAdif:
          line = AdifLine(q);
          break;
        case ExportEdi:
          // EDI lines are written directly and do not count toward longest.
          WriteDirectLine(t_, EdiLine(q));
          continue;
        default:
          line = ListLine(q, running, p);
          break;
      }
      WriteOutputLine(t_, line);
      // The widest trimmed line sets the width that right-aligns the score block.
      longest = std::max(longest, TrimBlanks(line).size());
    }
    // Each kind's closing line: STF and Cabrillo get an end marker, the list kinds the score
    // block.
    if (kind_ == ExportStf) WriteDirectLine(t_, "EndQSOList");
    if (kind_ == ExportCabrillo) WriteDirectLine(t_, "END-OF-LOG:");
    if (List()) WriteScoreBlock(longest);
  }

  std::string DateField(const ContestQsoRecord& q, int running) const {
    std::string d = q.QsoDate < 1 ? std::string(6, ' ') : FormatDatePicture("ddmmyy", q.QsoDate);
    // List kinds prefix the running number, right-aligned in 4, and a blank.
    if (List()) d = PadLeftBlanks(Num(running), 4) + " " + PadString(d, 6);
    return d;
  }

  std::string ListLine(const ContestQsoRecord& q, int running, const std::string& p) const {
    const std::string sep = kind_ == ExportCsv ? ";" : " ";
    const std::string d = DateField(q, running);
    // Cabrillo and CSV write times as hh:mm, the others as hhmm.
    const std::string t = FormatTimePicture(kind_ == ExportCabrillo || kind_ == ExportCsv ? "hh:mm" : "hhmm", q.QsoTime);
    const std::string c = PadString(q.Call, w_.Call);
    const std::string b = BandField(q.Band);
    const std::string m = FormatExportField(q.Mode, 6, Trimmed());
    const std::string s = ExchangeField(q.GetSentExchange(), w_.Sent);
    const std::string r = ExchangeField(q.GetReceivedExchange(), w_.Received);
    std::string line = d + sep + t + sep + c + sep + b + sep + m + sep;
    // SWL lines put the received exchange first, then the second call, then the sent exchange.
    if (r_.SwlEntryFlag) {
      line += r + sep + FormatExportField(q.Call2, 9, Trimmed()) + sep + s + sep;
    } else {
      line += s + sep + r + sep;
    }
    if (HasName(0)) line += PadString(q.MultiText1, w_.Multiplier[0]) + sep;
    if (HasName(1)) line += PadString(q.MultiText2, w_.Multiplier[1]) + sep;
    if (HasName(2)) {
      // The third column shows Call2; for code 'k' it shows the call itself when it is in the
      // special call list, else nothing.
      std::string k3 = q.Call2;
      if (Code() == 'k') k3 = IsInSpecialCallList(r_, q.Call) ? q.Call : std::string();
      line += PadString(k3, w_.Multiplier[2]) + sep;
    }
    line += p;
    AppendName(line, q, sep);
    return line;
  }

  void AppendName(std::string& line, const ContestQsoRecord& q, const std::string& sep) const {
    // A field of just ";" holds neither name nor QTH and adds nothing, not even a separator.
    if (TrimBlanks(q.NameQth) == ";") return;
    const NameQth nq = SplitNameQth(q.NameQth);
    if (Code() == 'I' || Code() == 'l') {
      // Codes 'I' and 'l' write the name and, when both are present, "/QTH"; with an empty name
      // only the separator is added.
      line += sep + nq.Name;
      if (!nq.Name.empty() && !nq.Qth.empty()) line += "/" + nq.Qth;
    } else if (NameColumn()) {
      line += sep + nq.Name;
    }
  }

  std::string StfLine(const ContestQsoRecord& q) const {
    // Placeholders keep the columns: a missing date becomes an 8-wide dash field, a blank call or
    // mode a dash.
    const std::string d = q.QsoDate < 1 ? "    -   " : FormatDatePicture("yyyymmdd", q.QsoDate);
    const std::string t = FormatTimePicture("hhmm", q.QsoTime);
    std::string c = TrimBlanks(q.Call).empty() ? PadString("-", w_.Call) : PadString(q.Call, w_.Call);
    std::string m = TrimBlanks(q.Mode).empty() ? " - " : FormatExportField(q.Mode, 6, false);
    const std::string s = StfExchange(q.GetSentExchange());
    const std::string r = StfExchange(q.GetReceivedExchange());
    std::string line = d + " " + t + " " + BandField(q.Band) + " " + m + " " + c + " ";
    line += r_.SwlEntryFlag ? r + " " + FormatExportField(q.Call2, 9, false) + " " + s : s + " " + r;
    if (NameColumn()) AppendName(line, q, " ");
    return line;
  }

  std::string AdifLine(const ContestQsoRecord& q) const {
    const std::string sent = q.GetSentExchange();
    const std::string rcvd = q.GetReceivedExchange();
    std::string a;
    if (q.QsoDate > 0) a += Tag("QSO_DATE", FormatDatePicture("yyyymmdd", q.QsoDate));
    a += Tag("TIME_ON", FormatTimePicture("hhmm", q.QsoTime));
    a += Tag("CALL", q.Call);
    // With split reports the first three characters go to RST_SENT and RST_RCVD and any rest to
    // STX and SRX; otherwise the whole exchange texts are the reports. SWL swaps roles: the
    // received text gives RST_SENT and the sent one's report RST_WKD.
    if (f_.AdifSplitReport) {
      if (!r_.SwlEntryFlag) {
        a += Tag("RST_SENT", PadString(Sub(sent, 0, 3), 3));
        a += Tag("RST_RCVD", PadString(Sub(rcvd, 0, 3), 3));
        if (sent.size() > 3) a += Tag("STX", sent.substr(3));
        if (rcvd.size() > 3) a += Tag("SRX", rcvd.substr(3));
      } else {
        a += Tag("RST_SENT", PadString(Sub(rcvd, 0, 3), 3));
        a += Tag("CALL_WKD", q.Call2);
        a += Tag("RST_WKD", PadString(Sub(sent, 0, 3), 3));
      }
    } else if (!r_.SwlEntryFlag) {
      a += Tag("RST_SENT", sent);
      a += Tag("RST_RCVD", rcvd);
    } else {
      a += Tag("RST_SENT", rcvd);
      a += Tag("CALL_WKD", q.Call2);
      a += Tag("RST_WKD", PadString(Sub(sent, 0, 3), 3));
    }
    bool ldkWritten = false;
    // For code 'A' the rest of the received exchange is the LDK, and the DOK-based LDK below is
    // then left out.
    if (Code() == 'A' && rcvd.size() > 3) {
      a += Tag("LDK", rcvd.substr(3));
      ldkWritten = true;
    }
    std::string band = ToBaender::NameOfCode(q.Band, true);
    // Blanks are removed from the band name for the BAND field.
    band.erase(std::remove(band.begin(), band.end(), ' '), band.end());
    a += Tag("BAND", band);
    // Mode PR is written as PKT.
    a += TrimBlanks(q.Mode) == "PR" ? Tag("MODE", "PKT") : Tag("MODE", q.Mode);
    a += Tag("PTS", PicTrim("######", q.Points));
    const std::string dok = TrimBlanks(q.DokText());
    // The DOK text goes out as AREA, LDK or DOK, tested in that order against the rules'
    // multiplier kinds.
    if (r_.MultiplierKindSet.Contains(MkArea)) {
      a += Tag("AREA", dok);
    } else if (r_.MultiplierKindSet.Contains(MkLdk)) {
      if (!ldkWritten) a += Tag("LDK", dok);
    } else {
      a += Tag("DOK", dok);
    }
    a += Tag("GRIDSQUARE", TrimBlanks(q.Locator));
    const std::string prefix = TrimBlanks(q.Prefix);
    // DXCC fields only when a prefix is known.
    if (!prefix.empty()) {
      a += Tag("DXCC", PrefixToDxccNumber(prefix));
      a += Tag("DXCC_PFX", prefix);
    }
    if (q.Frequency > 0) a += Tag("FREQ", TrimBlanks(FormatRealByPicture("#####.####", q.Frequency)));
    const NameQth nq = SplitNameQth(q.NameQth);
    if (!nq.Name.empty()) a += Tag("NAME", nq.Name);
    if (!nq.Qth.empty()) a += Tag("QTH", nq.Qth);
    auto qsl = [&a](const char* name, char flag) {
      // Empty or blank QSL flags write nothing; 'J' or 'j' is written as 'Y', other flags as they
      // are.
      if (flag == 0 || flag == ' ') return;
      a += Tag(name, std::string(1, flag == 'J' || flag == 'j' ? 'Y' : flag));
    };
    qsl("QSL_SENT", q.QslSent);
    qsl("QSL_RCVD", q.QslReceived);
    return a + "<EOR>";
  }

  // Exchange field 1 of an exchange text: after the report, up to "/".
  static std::string FirstField(const std::string& exchange) {
    // With "599012/AB" the rest is "012/AB" and the field "012"; without '/', the whole rest is
    // taken.
    const std::string rest = Sub(exchange, 3);
    return TrimBlanks(rest.substr(0, rest.find('/')));
  }

  std::string EdiLine(const ContestQsoRecord& q) const {
    const std::string sent = q.GetSentExchange();
    const std::string rcvd = q.GetReceivedExchange();
    // Mode names map to single-digit EDI mode codes, compared on the exact text; any other mode
    // gives "0".
    const char* mode = "0";
    if (q.Mode == "SSB") mode = "1";
    else if (q.Mode == "CW") mode = "2";
    else if (q.Mode == "AM") mode = "5";
    else if (q.Mode == "FM") mode = "6";
    else if (q.Mode == "RTTY") mode = "7";
    const std::size_t slash = rcvd.find('/');
    // The first character after the first '/' of the received text, or the received text's first
    // character when it has none.
    const std::string exchange = slash == std::string::npos ? Sub(rcvd, 0, 1) : Sub(rcvd, slash + 1, 1);
    // Fields in order: date, time, call, mode, sent report and first field, received report and
    // first field, exchange, locator padded to 6, distance, then four empty fields.
    return FormatDatePicture("yymmdd", q.QsoDate) + ";" + FormatTimePicture("hhmm", q.QsoTime) + ";" +
           TrimBlanks(q.Call) + ";" + mode + ";" + Sub(sent, 0, 3) + ";" + FirstField(sent) + ";" +
           Sub(rcvd, 0, 3) + ";" + FirstField(rcvd) + ";" + exchange + ";" + PadString(q.Locator, 6) + ";" +
           PicTrim("######", q.Distance) + ";;;;";
  }

  void WriteScoreBlock(std::size_t longest) {
    // Four lines must fit, so the score block stays on one page of the printed list.
    PageTest(4);
    auto scoreLine = [this, longest](const std::string& text) {
      WriteOutputLine(t_, PadLeftBlanks(text, static_cast<int>(longest)));
    };
    WriteOutputLine(t_, "");
    // Without multipliers, or when the score is points or a band sum, one total is printed: s_ for
    // band sums, else p_.
    if (r_.MultiplierKindSet.Empty() || r_.ScoreIsPoints || r_.ScoreIsBandSum) {
      scoreLine(Pic("#######", r_.ScoreIsBandSum ? s_ : p_) + " Punkte");
    } else {
      std::string columns;
      // Otherwise the totals above zero are joined with " + " in parentheses before " x " and the
      // points; c1_ 12, c2_ 0, c3_ 3 put 12 and 3 in the parentheses.
      for (std::int64_t total : {c1_, c2_, c3_}) {
        if (total <= 0) continue;
        if (!columns.empty()) columns += " + ";
        columns += Pic("#####", total);
      }
      if (!columns.empty()) columns = "(" + columns + ")";
      scoreLine(columns + " x " + Pic("#######", p_));
      WriteOutputLine(t_, "");
      // The product uses m_, and just p_ when m_ is below 1.
      scoreLine(Pic("#######", m_ < 1 ? p_ : p_ * m_) + " Punkte");
    }
    // Code '5' adds m_ as a separate line.
    if (Code() == '5') scoreLine(Pic("#######", m_) + " PLZ-Bereiche");
  }

  const LogExportFacts& f_;
  const ContestRuleSet& r_;
  const ContestRecord& c_;
  OutputTarget& t_;
  int kind_;
  // Set by ComputeTotals: m_ multipliers, p_ points, c1_ to c3_ the three multiplier claims, s_
  // the rule score.
  std::int64_t m_ = 0, p_ = 0, c1_ = 0, c2_ = 0, c3_ = 0, s_ = 0;
  QsoColumnWidths w_;
};

}  // namespace

std::string ContestEquipmentText(const ContestRecord& contest) {
  // The byte at index 73 holds the text length, capped at 30; the text starts at index 74.
  const std::size_t length = std::min<std::size_t>(contest.Bytes[73], 30);
  return std::string(reinterpret_cast<const char*>(contest.Bytes.data()) + 74, length);
}

bool IsInSpecialCallList(const ContestRuleSet& rules, const std::string& call) {
  // An empty first entry means no list, and every call is accepted.
  if (rules.SpecialCallList[0].empty()) return true;
  // Only the part before the first '/' is compared: "AB1/P" is looked up as "AB1".
  const std::string base = call.substr(0, call.find('/'));
  for (const std::string& entry : rules.SpecialCallList)
    if (!entry.empty() && entry == base) return true;
  return false;
}

void WriteLogExport(const LogExportFacts& facts, OutputTarget& target) {
  // STF, CSV and the other kinds each get their own line form before the run writes anything.
  target.Form = target.Kind == ExportStf ? FileLineForm::UpperMargin
                : target.Kind == ExportCsv ? FileLineForm::Bare
                                           : FileLineForm::Margin;
  LogExport(facts, target).Run();
}
