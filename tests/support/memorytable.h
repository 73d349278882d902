// A table held in memory for the tests of the record browser: records are
// byte strings, each index a sorted list of (key, reference) built by a key
// function. Counts the records read so that a test can check how much a
// user action reads.
#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "browsetable.h"

// The bytes of a record read into a browser's row buffer, as a record of
// the table.
inline std::string RecordText(std::span<const std::uint8_t> record) { return {record.begin(), record.end()}; }

// An in-memory BrowseTable. Records sit in a map by reference, and each index is a vector of (key,
// reference) kept sorted lazily: Add appends and marks the indexes dirty, and Index sorts them
// before any lookup. The overrides return 0 on success, 1 when there is no such entry or the end
// of the index is reached, and 2 when the table is scripted to fail (open, a locked record, no
// current record).
class MemoryTable : public BrowseTable {
 public:
  using KeyFunction = std::function<std::string(const std::string& record, int keyNr)>;

  // Slot 0 of indexes_ stays empty, so key numbers 1..keyCount index the vector directly.
  MemoryTable(int keyCount, KeyFunction keyOf, std::string alias = "TEST")
      : keyOf_(std::move(keyOf)), indexes_(keyCount + 1), alias_(std::move(alias)) {}

  // Adds a record; its reference.
  std::int32_t Add(const std::string& record) {
    // References start at 1 and are not reused after Remove, so 0 can mean "no current record".
    const std::int32_t ref = nextRef_++;
    records_[ref] = record;
    for (int k = 1; k < static_cast<int>(indexes_.size()); ++k) indexes_[k].emplace_back(KeyOf(record, k), ref);
    dirty_ = true;
    return ref;
  }

  // Deletes a record behind the browser's back.
  void Remove(std::int32_t ref) {
    auto it = records_.find(ref);
    if (it == records_.end()) return;
    for (int k = 1; k < static_cast<int>(indexes_.size()); ++k) {
      auto& index = Index(k);
      // The key is recomputed from the stored record, so the key function must give the same key
      // as in Add for the entry to be found; erasing keeps the vector sorted.
      index.erase(std::find(index.begin(), index.end(), Entry(KeyOf(it->second, k), ref)));
    }
    records_.erase(it);
    // Only the reference is cleared; buffer_ keeps the deleted record's bytes.
    if (current_ == ref) current_ = 0;
  }

  // The current record (the one LoadRecord read last).
  const std::string& Buffer() const { return buffer_; }

  int reads = 0;            // records read
  bool failOpen = false;    // EnsureOpen fails
  // The default 0 matches no record, because references start at 1.
  std::int32_t unreadable = 0;  // this record cannot be read (locked)
  bool active = false;      // a database operation is running

  int EnsureOpen() override { return failOpen ? 2 : 0; }
  bool OperationActive() const override { return active; }

  // Direction 0 wants exactly (key, ref), above 0 the first entry at or after it, below 0 an exact
  // match or else the last entry before it. With [("A",1),("C",2)] and ("B",0), direction 0 gives
  // 1, direction 1 gives ("C",2) and direction -1 gives ("A",1).
  int FindKeyAndRef(int keyNr, std::string& key, std::int32_t& ref, int direction) override {
    auto& index = Index(keyNr);
    const Entry at(key, ref);
    auto it = std::lower_bound(index.begin(), index.end(), at);
    if (direction == 0) {
      if (it == index.end() || *it != at) return 1;
    } else if (direction > 0) {
      if (it == index.end()) return 1;
    } else {
      if (it == index.end() || *it != at) {
        if (it == index.begin()) return 1;
        --it;
      }
    }
    key = it->first;
    ref = it->second;
    return 0;
  }
  int NextKey(int keyNr, std::string& key, std::int32_t& ref) override {
    auto& index = Index(keyNr);
    // upper_bound finds the first entry strictly after (key, ref), so the starting pair need not
    // be in the index.
    auto it = std::upper_bound(index.begin(), index.end(), Entry(key, ref));
    if (it == index.end()) return 1;
    key = it->first;
    ref = it->second;
    return 0;
  }
  int PrevKey(int keyNr, std::string& key, std::int32_t& ref) override {
    auto& index = Index(keyNr);
    // lower_bound and one step back give the last entry strictly before (key, ref).
    auto it = std::lower_bound(index.begin(), index.end(), Entry(key, ref));
    if (it == index.begin()) return 1;
    --it;
    key = it->first;
    ref = it->second;
    return 0;
  }
  int ReadRecord(std::int32_t ref, bool, std::vector<std::uint8_t>& record) override {
    const std::string* found = Read(ref);
    if (!found) return ref == unreadable ? 2 : 1;
    record.assign(found->begin(), found->end());
    return 0;
  }
  int UsedKeys(int keyNr, std::int32_t& count) override {
    count = static_cast<std::int32_t>(Index(keyNr).size());
    return 0;
  }
  int ApproxKeyPosition(int keyNr, const std::string& key, std::int32_t ref, std::uint16_t scale,
                        std::uint16_t& position) override {
    auto& index = Index(keyNr);
    if (index.size() < 2) {
      position = 0;
      return 0;
    }
    // The rank of the first entry not before (key, ref) is clamped to the last entry and then
    // scaled to 0..scale, rounded. With 5 entries, rank 2 and scale 100: (200 + 2) / 4 = 50.
    const auto rank = std::min<std::size_t>(
        std::lower_bound(index.begin(), index.end(), Entry(key, ref)) - index.begin(), index.size() - 1);
    position = static_cast<std::uint16_t>((rank * scale + (index.size() - 1) / 2) / (index.size() - 1));
    return 0;
  }
  int KeyAtApproxPosition(int keyNr, std::uint16_t position, std::uint16_t scale, std::string& key,
                          std::int32_t& ref) override {
    auto& index = Index(keyNr);
    if (index.empty() || scale == 0) return 1;
    // This is the inverse of ApproxKeyPosition: with 5 entries, position 50 and scale 100, (200 +
    // 50) / 100 gives rank 2. A scale of 0 is rejected above so that it is never a divisor.
    const std::size_t rank = std::min<std::size_t>(
        (static_cast<std::size_t>(position) * (index.size() - 1) + scale / 2) / scale, index.size() - 1);
    key = index[rank].first;
    ref = index[rank].second;
    return 0;
  }

  int LoadRecord(std::int32_t ref) override {
    const std::string* found = Read(ref);
    if (!found) return ref == unreadable ? 2 : 1;
    // buffer_ and current_ change only on success; a failed load keeps the previous record
    // current.
    buffer_ = *found;
    current_ = ref;
    return 0;
  }
  std::string BuildKeyOf(int keyNr, std::span<const std::uint8_t> record) const override {
    return KeyOf(std::string(record.begin(), record.end()), keyNr);
  }
  std::string CurrentRecordKey(int keyNr) const override { return current_ ? KeyOf(buffer_, keyNr) : std::string(); }
  // The reference is prefixed so that two records with equal bytes give different images.
  std::string CurrentRecordImage() const override { return std::to_string(current_) + ":" + buffer_; }
  int DeleteCurrentRecord() override {
    if (current_ == 0) return 2;
    std::string key = KeyOf(records_.at(current_), 1);
    std::int32_t ref = current_;
    // The successor in index 1 is found before the removal. Loading it makes it current (and
    // counts a read); without one, Remove leaves current_ at 0.
    const bool hasNext = NextKey(1, key, ref) == 0;
    Remove(current_);
    if (hasNext) LoadRecord(ref);
    return 0;
  }
  std::int32_t CurrentRecordRef() const override { return current_; }
  int UsedRecords(std::int32_t& count) override {
    count = static_cast<std::int32_t>(records_.size());
    return 0;
  }
  std::string Alias() const override { return alias_; }

 private:
  using Entry = std::pair<std::string, std::int32_t>;

  // A record read (counted), or nullptr when it is not there or cannot be
  // read.
  const std::string* Read(std::int32_t ref) {
    // Every attempt is counted, including missing and unreadable records.
    ++reads;
    auto it = records_.find(ref);
    if (it == records_.end() || ref == unreadable) return nullptr;
    return &it->second;
  }

  // Keys are cut to 50 characters, so index entries and BuildKeyOf agree.
  std::string KeyOf(const std::string& record, int keyNr) const { return keyOf_(record, keyNr).substr(0, 50); }

  std::vector<Entry>& Index(int keyNr) {
    // All indexes are sorted at once, not only the one asked for; at() throws for a key number
    // past keyCount.
    if (dirty_) {
      for (auto& index : indexes_) std::sort(index.begin(), index.end());
      dirty_ = false;
    }
    return indexes_.at(keyNr);
  }

  KeyFunction keyOf_;
  std::vector<std::vector<Entry>> indexes_;
  std::map<std::int32_t, std::string> records_;
  std::string alias_;
  std::string buffer_;
  std::int32_t current_ = 0;
  std::int32_t nextRef_ = 1;
  bool dirty_ = false;
};
