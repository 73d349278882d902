// The long error dump appended to the dump file is text in Windows-1252 with
// CR LF line ends:
//   (empty line)
//   "*->  " yyyy ":" mm ":" dd "  " hh ":" nn     numbers right-aligned with
//                                                 blanks in 4 or 2 places
//   "     InitialFileblock  " FileName            only when an entry names
//                                                 another table than the
//                                                 operation's first one
//   per entry:
//   "     Fileblock  " FileName                   only when it names a table
//   "     - Err: " code " (" class ")  MP: " mark "/" operation & $FFF
//       "  [SP: " sub-operation "  SN: " step "]  KN: " key "  RN: " record
//   "     - DF: $" HH "  DS: $" LL "  DE: " system error
//                    (HH, LL: high and low byte of the file function in hex)
//   "     - AA: $"
// A set PosErrorDeleteKey mark adds (empty line), the header line and the
// line "PosErrorDeleteKey".
#include "shellerror.h"

#include <cstdio>
#include <iostream>

#include "clock.h"
#include "datatable.h"
#include "engineerror.h"

std::int32_t ShellStatus = 0;

namespace {

ShellErrorHandler baseHandler;
ShellErrorHandler* handlerInForce = &baseHandler;

std::string Right(std::int64_t value, int width) {
  std::string s = std::to_string(value);
  if (static_cast<int>(s.size()) < width) s.insert(0, width - s.size(), ' ');
  return s;
}

std::string Hex2(unsigned value) {
  static const char digits[] = "0123456789ABCDEF";
  return {digits[(value >> 4) & 0xF], digits[value & 0xF]};
}

std::string HeaderLine() {
  const LocalDateTime now = LocalNow();
  return "*->  " + Right(now.year, 4) + ":" + Right(now.month, 2) + ":" + Right(now.day, 2) +
         "  " + Right(now.hour, 2) + ":" + Right(now.minute, 2);
}

// Lines 3 to 5 of the dump, each ended by eol.
std::string DumpBody(const ShellErrorHandler& h, const char* eol) {
  std::string out;
  const ErrorStack& stack = h.Stack;
  bool otherTable = false;
  for (int i = 0; i < stack.count; ++i)
    if (stack.entries[i].table != h.InitialTable) otherTable = true;
  if (otherTable && IsLiveTable(h.InitialTable))
    out += "     InitialFileblock  " + h.InitialTable->FileName + eol;
  for (int i = 0; i < stack.count; ++i) {
    const ErrorEntry& e = stack.entries[i];
    if (IsLiveTable(e.table)) out += "     Fileblock  " + e.table->FileName + eol;
    out += "     - Err: " + std::to_string(ReducedCode(e.code)) + " (" +
           std::to_string(e.errorClass) + ")  MP: " + std::to_string(e.mark) + "/" +
           std::to_string(e.operation & 0xFFF) + "  [SP: " + std::to_string(e.subOperation) +
           "  SN: " + std::to_string(e.step) + "]  KN: " + std::to_string(e.keyNumber) +
           "  RN: " + std::to_string(e.recordNumber) + eol;
    out += "     - DF: $" + Hex2(e.fileFunction >> 8) + "  DS: $" + Hex2(e.fileFunction & 0xFF) +
           "  DE: " + std::to_string(e.systemError) + eol;
  }
  out += std::string("     - AA: $") + eol;
  return out;
}

// Appends text to the file, creating it when missing; false when it cannot.
bool AppendToFile(const std::string& name, const std::string& text) {
  std::FILE* f = std::fopen(name.c_str(), "ab");
  if (!f) return false;
  const bool ok = std::fwrite(text.data(), 1, text.size(), f) == text.size();
  return (std::fclose(f) == 0) && ok;
}

}  // namespace

ShellErrorHandler& ErrorHandler() { return *handlerInForce; }

void InstallErrorHandler(ShellErrorHandler* handler) {
  handlerInForce = handler ? handler : &baseHandler;
}

int ErrorClassOfCode(std::int32_t code) {
  if (code >= 0 && code < 0x3000) return EngineErrorClassOf(code);
  if (code >= 0x3000 && code <= 0x7FFF) return (code >> 12) - 2;
  return 99;
}

int CurrentErrorClass() { return ErrorClassOfCode(EngineError); }

std::int32_t ReducedCode(std::int32_t code) { return code >= 0x3000 ? (code & 0xFFF) : code; }

int PushError(DataTable* table, int errorClass, std::int32_t step, std::int32_t recordNumber,
              std::uint16_t keyNumber, std::int32_t code) {
  ShellErrorHandler& h = ErrorHandler();
  ErrorStack& stack = h.Stack;
  if (stack.count < 4) ++stack.count;
  ErrorEntry& e = stack.entries[stack.count - 1];
  e.errorClass = errorClass == -1 ? ErrorClassOfCode(code) : errorClass;
  e.code = code;
  e.keyNumber = keyNumber;
  e.recordNumber = recordNumber;
  e.step = step;
  e.operation = h.OperationCode;
  e.subOperation = h.SubOperation;
  e.mark = 0;
  e.systemError = static_cast<std::uint16_t>(LatchedSystemError() & 0xFFFF);
  e.fileFunction = LatchedFileFunction();
  e.table = table;
  if (e.errorClass > ShellStatus) ShellStatus = e.errorClass;
  return e.errorClass;
}

int PushEngineError(DataTable* table, std::int32_t step) {
  return PushError(table, -1, step, 0, 0, EngineError);
}

int PushCode(DataTable* table, std::int32_t code, std::int32_t step) {
  return PushError(table, -1, step, 0, 0, code);
}

void ResetErrorStack() {
  ErrorHandler().Stack = ErrorStack{};
  ShellStatus = 0;
  ResetEngineError();
}

int WorstEntry() {
  const ErrorStack& stack = ErrorHandler().Stack;
  int worst = 0;
  int worstClass = 0;
  for (int i = 0; i < stack.count; ++i) {
    if (stack.entries[i].errorClass > worstClass) {
      worstClass = stack.entries[i].errorClass;
      worst = i + 1;
    }
  }
  return worst;
}

ErrorEntry GetErrorEntry(int n) {
  const ErrorStack& stack = ErrorHandler().Stack;
  if (n < 1 || n > stack.count) return ErrorEntry{};
  return stack.entries[n - 1];
}

void SetDumpFileName(const std::string& name) { ErrorHandler().DumpFileName = name.substr(0, 192); }

std::uint16_t SetSubOperation(std::uint16_t number) {
  const std::uint16_t previous = ErrorHandler().SubOperation;
  ErrorHandler().SubOperation = number;
  return previous;
}

void RestoreSubOperation(std::uint16_t previous) { ErrorHandler().SubOperation = previous; }

std::string LongErrorDump() {
  if (ShellStatus <= 2) return {};
  return "\r\n" + HeaderLine() + "\r\n" + DumpBody(ErrorHandler(), "\r\n");
}

void ShellErrorHandler::ReportErrors(bool toStandardOutput, bool toDumpFile) {
  if (ShellStatus > 2) {
    if (toStandardOutput) std::cout << "\n" << DumpBody(*this, "\n") << std::flush;
    if (toDumpFile)
      AppendToFile(DumpFileName, "\r\n" + HeaderLine() + "\r\n" + DumpBody(*this, "\r\n"));
  }
  if (toDumpFile && PosErrorDeleteKey)
    AppendToFile(DumpFileName, "\r\n" + HeaderLine() + "\r\nPosErrorDeleteKey\r\n");
}
