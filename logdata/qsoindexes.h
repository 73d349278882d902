// QSO records held in memory with the indexes of the QSO file over them,
// ordered as the engine orders an index: by key (BuildContestQsoKey, cut as
// the engine cuts it), equal keys by record reference. An index is built
// the first time it is walked and follows every record added afterwards.
// Scans of the whole log answer the rules' index searches from here instead
// of reading the file again for each QSO.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "contestqsorecord.h"

class QsoIndexes {
 public:
  // Room for `count` records.
  void Reserve(std::size_t count);
  // Adds the record stored under `reference` (its 216 bytes).
  void Add(std::int32_t reference, const std::uint8_t* bytes);
  // Visits the records from the first key at or after `from` in the order
  // of the index until visit answers false.
  void Walk(int keyNumber, const std::string& from, const std::function<bool(const ContestQsoRecord&)>& visit);
  // The first record under exactly this key; false when there is none.
  bool Find(int keyNumber, const std::string& key, ContestQsoRecord& found);

 private:
  using Bytes = std::array<std::uint8_t, ContestQsoRecord::Size>;
  // Key, record reference, position in held_.
  using Entry = std::pair<std::pair<std::string, std::int32_t>, std::size_t>;
  using Index = std::set<Entry>;

  std::string KeyOf(std::size_t position, int keyNumber) const;
  const Index& IndexOf(int keyNumber);
  const ContestQsoRecord& RecordAt(std::size_t position);
  Index::const_iterator FirstAtOrAfter(const Index& index, const std::string& key) const;

  std::vector<Bytes> held_;
  std::vector<std::int32_t> references_;
  std::vector<std::unique_ptr<ContestQsoRecord>> decoded_;  // when first visited
  std::map<int, Index> indexes_;
};
