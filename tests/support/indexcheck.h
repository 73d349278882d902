// Consistency check of a table's indexes: a copy of the data file is
// reindexed from scratch, and every index of the table must hold exactly the
// (key, reference) pairs of the fresh build.
#pragma once

#include <cstdint>
#include <filesystem>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine.h"
#include "engineerror.h"
#include "rebuild.h"

using KeyPairs = std::set<std::pair<std::string, std::int32_t>>;

// The pairs of index keyNr of the closed table `name`, read through the
// engine; empty when it cannot be opened.
inline KeyPairs IndexPairs(const std::string& name, int keyNr) {
  KeyPairs pairs;
  Fileblock* fb = nullptr;
  if (!EngineOpenFileblock(fb, name, true, true, false, false)) return pairs;
  EngineResetKey(fb, keyNr);
  std::int32_t ref = 0;
  std::string key;
  while (EngineNextKey(fb, keyNr, ref, key)) pairs.insert({key, ref});
  EngineCloseFileblock(fb);
  return pairs;
}

// "" when every index of the closed table `name` equals that of a reindexed
// copy; otherwise what differs.
inline std::string CompareWithReindexedCopy(const std::string& name,
                                            const std::vector<KeyDefinition>& keys,
                                            const BuildKeyCallback& buildKey) {
  namespace fs = std::filesystem;
  const std::string copy = name + "CHK";
  std::error_code ec;
  fs::copy_file(name + ".DAT", copy + ".DAT", fs::copy_options::overwrite_existing, ec);
  if (ec) return "data file not copied";
  bool logWritten = false;
  if (!ReindexFile(copy, static_cast<int>(keys.size()), keys.data(), logWritten, false, buildKey,
                   false))
    return "reindex failed with " + std::to_string(EngineError);
  std::string diff;
  for (int k = 1; k <= static_cast<int>(keys.size()) && diff.empty(); ++k) {
    const KeyPairs live = IndexPairs(name, k);
    const KeyPairs fresh = IndexPairs(copy, k);
    if (live != fresh)
      diff = "key " + std::to_string(k) + ": " + std::to_string(live.size()) + " pairs, " +
             std::to_string(fresh.size()) + " after reindex";
  }
  EngineDeleteFileblockFiles(copy);
  fs::remove(copy + ".MSG", ec);
  return diff;
}
