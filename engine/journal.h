// The journal N.DIA of save mode and its replay.
//
// Journal file, little-endian:
//   byte 0    status byte, written as 0 when the journal is created, not read
//   then records, each starting with a word tag:
//   tag n = 1..62: the before-image of an index page of n entries
//     +2  word     key number
//     +4  2 bytes  not interpreted
//     +6  n entries of L+9 bytes as in the page (btree.h: LongInt reference,
//         LongInt child, length byte and L key bytes; L = the key length)
//     then LongInt page number, LongInt leftmost child page
//     (6 + n*(L+9) + 8 bytes in all)
//   tag 1000: the before-image of a header (36 bytes in all)
//     +2  word     key number, 0 for the data file
//     +4  28 bytes header image: the key header, or for key 0 first free,
//                  free count, record slots, record length, key count as
//                  LongInts, a zero byte and 7 bytes not interpreted
//     +32 LongInt  free-list link of the slot the operation took from the
//                  free list, or -2 when it took none
//   tag 2000: end of the journal (2 bytes)
#pragma once

#include "fileblock.h"

// Examines the open journal of a Fileblock being opened: replay is set when
// it holds records to replay.
bool JournalNeedsReplay(Fileblock* fb, bool& replay);
// Restores every before-image of the journal and cuts it back to its status
// byte. Every record is checked before anything is written; a bad journal
// gives 10180 and changes nothing.
bool ReplayJournal(Fileblock* fb);
