/*
 * Keeps QSO record bytes in memory, each with its reference, and builds ordered indexes over them
 * per key number, one on first use. Sets of (key, reference, position) give the engine's order,
 * and records are decoded only when visited. Add keeps the built indexes current, while Walk and
 * Find answer searches from them.
 */
#include "qsoindexes.h"

#include <cstring>
#include <limits>

#include "datafilekeys.h"
#include "keystr.h"

void QsoIndexes::Reserve(std::size_t count) {
  held_.reserve(count);
  references_.reserve(count);
  decoded_.reserve(count);
}

void QsoIndexes::Add(std::int32_t reference, const std::uint8_t* bytes) {
  std::memcpy(held_.emplace_back().data(), bytes, ContestQsoRecord::Size);
  references_.push_back(reference);
  decoded_.emplace_back();
  const std::size_t position = held_.size() - 1;
  // Only the indexes built so far take the new record; the others will include it when IndexOf
  // builds them.
  for (auto& [keyNumber, index] : indexes_) index.insert({{KeyOf(position, keyNumber), reference}, position});
}

void QsoIndexes::Walk(int keyNumber, const std::string& from,
                      const std::function<bool(const ContestQsoRecord&)>& visit) {
  const Index& index = IndexOf(keyNumber);
  for (auto it = FirstAtOrAfter(index, from); it != index.end(); ++it)
    if (!visit(RecordAt(it->second))) break;
}

bool QsoIndexes::Find(int keyNumber, const std::string& key, ContestQsoRecord& found) {
  const Index& index = IndexOf(keyNumber);
  const auto it = FirstAtOrAfter(index, key);
  // Both keys are compared cut to kMaxKeyStrLength, so a longer search key matches a stored key
  // that agrees in that many characters.
  if (it == index.end() || it->first.first != key.substr(0, kMaxKeyStrLength)) return false;
  found = RecordAt(it->second);
  return true;
}

std::string QsoIndexes::KeyOf(std::size_t position, int keyNumber) const {
  std::string key;
  BuildContestQsoKey(held_[position].data(), keyNumber, key);
  if (key.size() > kMaxKeyStrLength) key.resize(kMaxKeyStrLength);
  return key;
}

const QsoIndexes::Index& QsoIndexes::IndexOf(int keyNumber) {
  auto [it, made] = indexes_.try_emplace(keyNumber);
  // Builds a missing index from every record held so far.
  if (made)
    for (std::size_t position = 0; position < held_.size(); ++position)
      it->second.insert({{KeyOf(position, keyNumber), references_[position]}, position});
  return it->second;
}

const ContestQsoRecord& QsoIndexes::RecordAt(std::size_t position) {
  std::unique_ptr<ContestQsoRecord>& decoded = decoded_[position];
  // Each record is decoded once and kept behind a unique_ptr, so returned references stay valid
  // when decoded_ grows.
  if (!decoded) {
    decoded = std::make_unique<ContestQsoRecord>();
    decoded->ReadFrom(held_[position].data());
  }
  return *decoded;
}

QsoIndexes::Index::const_iterator QsoIndexes::FirstAtOrAfter(const Index& index, const std::string& key) const {
  // Pairing the key with the lowest reference and position 0 sorts before every entry under that
  // key, so the first of them is found.
  return index.lower_bound({{key.substr(0, kMaxKeyStrLength), std::numeric_limits<std::int32_t>::min()}, 0});
}
