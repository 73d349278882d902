// The index file N.IX: one B-tree per key, all keys of a table in one file.
//
// Index file, little-endian (LongInt = int32, word = uint16). For a key of
// length L (1..50) with E entries per page (62 as created; 0 in a header
// reads as 62) the page length is P = E*(L+9)+6; the index record size S is
// the sum of the page lengths of all keys, and key k's page offset the sum of
// the page lengths of keys 1..k-1.
//   The file is an array of index records of S bytes. Index record 0 holds
//   the key headers, key k's at its page offset (the rest is zero). Index
//   record p >= 1 holds page p of every key, key k's at p*S + its offset.
//   Key header (28 bytes):
//     0  LongInt  first free page, -1 when none
//     4  LongInt  number of free pages
//     8  LongInt  pages allocated (highest page number)
//    12  LongInt  page length P
//    16  LongInt  root page, 0 when the tree is empty
//    20  byte     duplicates allowed (0 no, 1 yes)
//    21  byte     reserved, written as 0
//    22  LongInt  number of entries in the index
//    26  word     entries per page E
//   Page p of key k (P bytes at p*S + the key's page offset; written whole):
//     0                word     number of entries n (0..E)
//     2                LongInt  leftmost child page (0 in a leaf)
//     6 + (i-1)*(L+9), for entry i = 1..n:
//       +0             LongInt  data reference (record number)
//       +4             LongInt  child page of the keys between entry i and
//                               i+1 (0 in a leaf)
//       +8             byte     key length, then L key bytes (the bytes past
//                               the length written as zeros)
//     6 + n*(L+9) .. P-1        zeros
//   New pages come as whole zero-filled index records appended to the file.
//   A free page holds the next free page number (-1 at the end) in its first
//   four bytes; the page free list is last in, first out.
//
// Keys compare as unsigned bytes, the shorter first when one is a prefix of
// the other. Where duplicates are allowed, equal keys are ordered by their
// references. Every page but the root holds at least E div 2 entries and all
// leaves lie at the same depth.
//
// Values read from the file are checked before use: a page that does not fit
// its key (entry count above E, key length above L, mixed leaf and inner
// entries), a page number outside the key's pages or a tree deeper than 8
// levels gives the index-defect code 10070.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "fileblock.h"

enum class SearchResult { Found, NotFound, Error };

// Exact search of (key, reference); sets the path. On Found the reference of
// the entry is returned. After NotFound the path points at the entry just
// before the key (depth 0 when none precedes it).
SearchResult SearchPath(Fileblock* fb, int keyNr, std::int32_t& reference, std::string_view key,
                        SearchPathState& path);

// Adds (key, reference); duplicate is set (and nothing changes) when the
// entry or, without duplicates, the key is present already.
bool InsertKeyEntry(Fileblock* fb, int keyNr, std::int32_t reference, std::string_view key,
                    bool& duplicate);
// Removes (key, reference) (without duplicates: the key); notFound is set when
// there is no such entry.
bool RemoveKeyEntry(Fileblock* fb, int keyNr, std::int32_t reference, std::string_view key,
                    bool& notFound);

// The entry after / before the path position (the caller's last key and
// reference rebuild the path when it is not valid). 10250 / 10260 at the ends.
bool StepNextKey(Fileblock* fb, int keyNr, SearchPathState& path, std::int32_t& reference,
                 std::string& key);
bool StepPrevKey(Fileblock* fb, int keyNr, SearchPathState& path, std::int32_t& reference,
                 std::string& key);

// A look at every tree and page free list of the table, cheaper than a
// rebuild: page numbers within the key's pages and each page met once, entry
// counts 1..E, key lengths, leaf and inner entries not mixed, every leaf at
// one depth, keys in order, references within the data file, and a free list
// of distinct pages outside the trees ending after its count. A failure gives 10010 (the index does not fit), or the
// code of a failed read.
bool CheckIndexStructure(Fileblock* fb);

// The key operations behind the public entry points (see engine.h).
void TreeResetKey(Fileblock* fb, int keyNr);
bool TreeFindKey(Fileblock* fb, int keyNr, std::int32_t& reference, std::string_view key);
bool TreeSearchKey(Fileblock* fb, int keyNr, std::int32_t& reference, std::string& key);
bool TreeFindKeyAndRef(Fileblock* fb, int keyNr, std::int32_t& reference, int direction,
                       std::string& key);
bool TreeFindKeyAndRefOrNear(Fileblock* fb, int keyNr, std::int32_t& reference, std::string& key);
bool TreeKeyExists(Fileblock* fb, int keyNr, std::int32_t reference, std::string_view key);
bool TreeKeyToPosition(Fileblock* fb, int keyNr, std::uint16_t& position, std::int32_t reference,
                       std::string_view key, std::uint16_t scale);
bool TreePositionToKey(Fileblock* fb, int keyNr, std::uint16_t position, std::int32_t& reference,
                       std::string& key, std::uint16_t scale);
