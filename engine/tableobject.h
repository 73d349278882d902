// The table object base: the fields that describe one table with its three
// record buffers, and one retrying wrapper around every engine operation the
// table uses.
//
// Each wrapper repeats its engine call while RetryOperation says so: an
// access error (class 2) is retried after a random wait, the attempts are
// counted, and when they are used up the table's RetryHandlerProc is asked
// whether to go on. A wrapper returns the class of the final code and leaves
// the code in the engine's error state; it never pushes an error itself.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "keystr.h"

struct Fileblock;

// Why a RetryHandlerProc is asked.
enum RetryReason : std::uint8_t {
  kRetryLocked = 1,           // record or file locked
  kRetryRecordLockFailed = 2,
  kRetryFileLockFailed = 3,
  kRetryRecordDeleted = 4,    // never asked in this system
  kRetryRebuildIndex = 5,     // index missing, damaged or of another layout
  kRetryCreateDataFile = 6,   // data file missing
  kRetryDriveNotReady = 7,
  kRetryOtherError = 8,
};

// Answers true to retry (or to allow a rebuild or a creation).
using RetryHandlerProc = std::function<bool(const std::string& alias, std::uint8_t reason)>;
// Builds key keyNumber (1..KeyCount) of the record into key.
using BuildKeyProc =
    std::function<void(const std::uint8_t* record, int keyNumber, std::string& key)>;
// Progress of a rebuild: state 0 start, 1 progress, 2 end.
using RebuildProgressProc =
    std::function<void(const std::string& alias, int state, int keyNumber, int recordLength,
                       const std::uint8_t* record, std::int32_t written, std::int32_t read)>;

struct KeyDescriptor {
  bool Defined = false;
  std::uint8_t KeyLength = 0;
  bool AllowDuplicates = false;
  std::int32_t* AutoNumberField = nullptr;  // inside RecordBuffer, or nullptr
  std::int32_t AutoNumberStart = 1;
  std::int32_t AutoNumberStep = 1;
};

// Attempts of the running wrapped call; shared by all tables.
extern std::uint16_t AttemptCounter;

// The wait between attempts (milliseconds). Tests install a hook that
// records instead of sleeping; nullptr puts the engine's delay back.
void SetRetryDelayHook(std::function<void(int milliseconds)> hook);
// Seeds the random source of the waits (done once at program start).
void SeedRetryRandom(unsigned seed);
// The base of the waits between attempts, in milliseconds (30). A caller
// that must not be held up long lowers it around one call and restores it.
extern std::uint16_t RetryBackoffBase;
// Waits 1..3 x base ms when p >= 0, 1..base ms when p < 0 (1..90 and 1..30
// with the usual base).
void RandomDelay(int p);

class TableObject {
 public:
  virtual ~TableObject() = default;

  // Decides after an engine call whether to repeat it (see tableobject.cpp).
  virtual bool RetryOperation();
  // The key of the record through BuildKeyProc, cut to 50 characters.
  virtual ZKRKeyStr CallBuildKeyProc(const std::uint8_t* record, int keyNumber);
  // Copies the used records into a fresh data file and builds every index
  // anew; returns the class of the result. Called with all tables closed.
  virtual int RebuildTableFiles();
  virtual void FreeKeyDescriptors();

  // Runs call in the retry loop and returns the class of the final code.
  // An open starts its attempts at RetryCount - RetryCount div 8.
  int Retried(const std::function<void()>& call, bool isOpen = false);

  // The wrapped engine operations; each returns the class of its result.
  int ReadRecordAt(std::int32_t reference);  // into ReadBuffer, ReadRef set
  int AddRecordRaw();                        // from RecordBuffer; CurrentRef
  int PutRecordRaw();                        // RecordBuffer at CurrentRef
  int DeleteRecordRaw();                     // CurrentRef
  int ReadRecordStatus(std::int32_t reference, std::int32_t& head);
  int SlotCount(std::int32_t& count);
  int FindKeyRaw(int keyNr, std::int32_t& reference, const ZKRKeyStr& key);
  int SearchKeyRaw(int keyNr, std::int32_t& reference, ZKRKeyStr& key);
  int FindKeyAndRefRaw(int keyNr, std::int32_t& reference, int direction, ZKRKeyStr& key);
  int FirstKeyRaw(int keyNr, std::int32_t& reference, ZKRKeyStr& key);
  int NextKeyRaw(int keyNr, std::int32_t& reference, ZKRKeyStr& key);
  int PrevKeyRaw(int keyNr, std::int32_t& reference, ZKRKeyStr& key);
  int ResetKeyRaw(int keyNr);
  int AddKeyRaw(int keyNr, std::int32_t reference, const ZKRKeyStr& key);
  int DeleteKeyRaw(int keyNr, std::int32_t reference, const ZKRKeyStr& key);
  int UsedRecordsRaw(std::int32_t& count);
  int UsedKeysRaw(int keyNr, std::int32_t& count);
  int KeyToPositionRaw(int keyNr, std::uint16_t& position, std::int32_t reference,
                       const ZKRKeyStr& key, std::uint16_t scale);
  int PositionToKeyRaw(int keyNr, std::uint16_t position, std::int32_t& reference,
                       ZKRKeyStr& key, std::uint16_t scale);
  int FlushRaw();
  int SettleRaw();
  int CloseRaw();  // Fileblock becomes nullptr

  // The definition checks before open, make and delete: the first failing
  // code, or 0.
  std::int32_t ValidateTable() const;
  int OpenTableFileblock();
  int CreateTableFileblock();
  int DeleteTableFileblock();

  // Buffer copies: after a read, after an add or put, and to restore. In a
  // variable table the bytes past the record's length are zero in every
  // buffer that keys are built from, so a key sees the same bytes at an add,
  // a change, a delete and a rebuild.
  void ClearPastEnd(std::uint8_t* buffer, std::size_t length) const;
  void TakeReadRecord();
  void KeepWrittenRecord();
  void RestoreFromCopy();

  struct Fileblock* Fileblock = nullptr;  // the engine's open Fileblock
  std::string FileName;             // ProgramDirectory + name, no extension
  std::string Alias;                // upper case
  bool SaveMode = false;
  bool Shared = false;
  bool VariableRecords = false;
  std::uint16_t RecordLength = 0;
  std::uint16_t KeyCount = 0;
  std::vector<KeyDescriptor> Keys;
  std::uint8_t* RecordBuffer = nullptr;  // the work buffer
  std::uint8_t* ReadBuffer = nullptr;
  std::uint8_t* CopyBuffer = nullptr;
  std::uint16_t BufferSize = 0;
  std::int32_t CurrentRef = -1;
  std::int32_t ReadRef = -1;
  std::int32_t CopyRef = -1;
  std::uint16_t VarReadLimit = 65520;
  std::uint16_t VarWriteLength = 0;
  std::uint16_t WorkLength = 0;  // variable tables: used lengths
  std::uint16_t ReadLength = 0;
  std::uint16_t CopyLength = 0;
  ::RetryHandlerProc RetryHandlerProc;
  ::BuildKeyProc BuildKeyProc;
  ::RebuildProgressProc RebuildProgressProc;
  std::uint16_t RetryCount = 32;
  // Looks at the structure of every index, and at the chains of a variable
  // table, when the files are opened; a table that fails is rebuilt (on
  // request: a table opened cleanly is otherwise trusted).
  bool CheckIndexAtOpen = false;

 private:
  bool CheckTableLayout();
};
