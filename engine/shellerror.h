// Errors of the table layer: the error stack of the running operation, its
// worst class (ShellStatus), the layer's own error codes and the long error
// dump of the base error handler.
//
// Database errors travel as numbers in global state, never as exceptions.
// Every error an operation meets is pushed with where it happened; the caller
// tests ShellStatus after the call: 0 success, 1 soft failure, 2 access error
// after the retries, 3 and above fatal (the operation frame then ends the
// program, see tablepool.h).
#pragma once

#include <cstdint>
#include <string>

struct DataTable;

// The highest class pushed since the current operation began.
extern std::int32_t ShellStatus;

// Codes of the table layer. Their class is the high hexadecimal digit minus 2.
enum : std::int32_t {
  kShellDeletedRecordRead = 12289,      // $3001
  kShellDataFileMissing = 12323,        // $3023, the table may not create it
  kShellCreateRefused = 12328,          // $3028
  kShellRestoreNotFound = 12351,        // $303F
  kShellNoRecordInDirection = 12357,    // $3045
  kShellNoSuchTable = 12364,            // $304C
  kShellLayoutCloseFailed = 24590,      // $600E
  kShellRecordLengthDiffers = 24591,    // $600F
  kShellAutoNumberFailed = 24592,       // $6010
  kShellEngineStartFailed310 = 24603,   // $601B
  kShellEngineStartFailed = 24604,      // $601C
  kShellNoPoolMemory = 24605,           // $601D
  kShellPoolFull = 24606,               // $601E
  kShellNotLiveTable = 24607,           // $601F
  kShellNoKeyMemory = 24608,            // $6020
  kShellNoBufferMemory = 24609,         // $6021
  kShellNoVariableBuffer = 24610,       // $6022
  kShellUndoFailed = 24642,             // $6042
  kShellKeyLayoutDiffers = 24653,       // $604D
  kShellNotStarted = 28675,             // $7003
  kShellEmptyFileName = 28677,          // $7005
  kShellNoDescriptors = 28678,          // $7006
  kShellNoWorkBuffer = 28679,           // $7007
  kShellNoReadBuffer = 28680,           // $7008
  kShellNoCopyBuffer = 28681,           // $7009
  kShellRecordLengthTooSmall = 28682,   // $700A
  kShellTooManyKeys = 28683,            // $700B
  kShellKeyTooLong = 28685,             // $700D
  kShellAddHeadNotZero = 28689,         // $7011
  kShellUndoCountMismatch = 28690,      // $7012
  kShellModifyNoCurrent = 28691,        // $7013
  kShellModifyHeadNotZero = 28692,      // $7014
  kShellDeleteNoCurrent = 28694,        // $7016
  kShellTooFewOpenFiles = 28698,        // $701A
  kShellKeyNumberTooHigh = 28709,       // $7025
  kShellKeyNotDefined = 28710,          // $7026
  kShellAutoFieldOutside = 28711,       // $7027
  kShellRepositionKeyTooHigh = 28714,   // $702A
  kShellNextWithoutCurrent = 28715,     // $702B
  kShellKeyLengthZero = 28717,          // $702D
  kShellBufferSizeDiffers = 28718,      // $702E
  kShellAutoKeyUndefined = 28721,       // $7031
  kShellTablesRemain = 28724,           // $7034
  kShellVersionDiffers = 28725,         // $7035
  kShellAutoKeyForm = 28726,            // $7036
  kShellNoBuildKeyProc = 28727,         // $7037
  kShellAliasUsed = 28728,              // $7038
  kShellRestoreNotLive = 28736,         // $7040
  kShellReadLimitTooSmall = 28739,      // $7043
  kShellRecordOrderNoCurrent = 28742,   // $7046
  kShellVariableNoLength = 28743,       // $7047
  kShellStartedTwice = 28744,           // $7048
  kShellRecordChanged = 28752,          // $7050
  kShellVariableBufferSize = 28754,     // $7052
  kShellEmptyAlias = 28761,             // $7059
  kShellNested = 28770,                 // $7062
};

struct ErrorEntry {
  std::int32_t errorClass = 0;
  std::int32_t code = 0;
  std::uint16_t keyNumber = 0;
  std::int32_t recordNumber = 0;
  std::uint16_t operation = 0;     // OperationCode of the running operation
  std::uint16_t subOperation = 0;  // innermost running routine
  std::int32_t step = 0;           // which check or call of the routine failed
  std::uint8_t mark = 0;
  std::uint16_t systemError = 0;   // the engine's latched system error
  std::uint16_t fileFunction = 0;  // the engine's latched file function
  DataTable* table = nullptr;
};

// The first three errors of an operation and its latest one.
struct ErrorStack {
  std::uint8_t count = 0;
  ErrorEntry entries[4];
};

// The error handler in force. This base writes the long dump; the program
// installs a handler of its own when the database starts.
class ShellErrorHandler {
 public:
  virtual ~ShellErrorHandler() = default;
  // Notification of the start and end of operations; never called here.
  virtual void HandleShellError(int /*event*/) {}
  // Reports the errors of the last operation: to the standard output and/or
  // appended to the dump file.
  virtual void ReportErrors(bool toStandardOutput, bool toDumpFile);

  ErrorStack Stack;
  bool PosErrorDeleteKey = false;  // a key that was to be deleted was missing
  DataTable* InitialTable = nullptr;
  std::string DumpFileName = "ZKRErr.Dmp";
  std::uint16_t OperationCode = 0;
  std::uint16_t SubOperation = 0;
};

// The handler in force (the base handler until another is installed).
ShellErrorHandler& ErrorHandler();
// Installs a handler; nullptr puts the base handler back.
void InstallErrorHandler(ShellErrorHandler* handler);

// Class of a code: engine codes (below $3000) by the engine's table, codes
// $3000..$7FFF by their high hexadecimal digit minus 2, any other 99.
int ErrorClassOfCode(std::int32_t code);
// Class of the engine's current error code.
int CurrentErrorClass();
// A code as shown in the dumps: from $3000 on its low twelve bits.
std::int32_t ReducedCode(std::int32_t code);

// Pushes an error; errorClass -1 takes the class of the code. Returns the
// entry's class and raises ShellStatus to it.
int PushError(DataTable* table, int errorClass, std::int32_t step, std::int32_t recordNumber,
              std::uint16_t keyNumber, std::int32_t code);
// Pushes the engine's current error code.
int PushEngineError(DataTable* table, std::int32_t step);
// Pushes a given code.
int PushCode(DataTable* table, std::int32_t code, std::int32_t step);

// Empties the stack, sets ShellStatus to 0 and clears the engine's error.
void ResetErrorStack();
// The number (1..4) of the first entry with the highest class, 0 when no
// entry has a class above 0.
int WorstEntry();
// A copy of entry n (1..count), all zero otherwise.
ErrorEntry GetErrorEntry(int n);
void SetDumpFileName(const std::string& name);

// Sets the number of the running routine and returns the previous one.
std::uint16_t SetSubOperation(std::uint16_t number);
void RestoreSubOperation(std::uint16_t previous);

// The long dump: header line and entry lines as appended to the dump file
// (CR LF line ends). Empty unless ShellStatus exceeds 2.
std::string LongErrorDump();
