// Routines shared by the files of the table layer; not for its users.
#pragma once

#include <string>

#include "datatable.h"

// The constructed table of this alias (already in upper case), no frame.
DataTable* FindTableQuiet(const std::string& upperAlias);

enum class RecordOrderMove { First, Last, Next, Prev };

// The reading steps of the navigation, without an operation frame; each
// pushes its errors.
void ReadInRecordOrder(DataTable* t, RecordOrderMove move);
void ReadFirstAtKey(DataTable* t, int keyNr);
void ReadLastAtKey(DataTable* t, int keyNr);
void ReadNextAtKey(DataTable* t, int keyNr, bool forward);
// The engine's cursor of the table's positioning index was moved by a
// key-only operation: the next record step places it again.
void NoteCursorMoved(DataTable* t);

// Marks a record change in progress on the table until the operation ends,
// so that a fatal halt during it drops the table's index file.
void MarkWritingOperation(DataTable* table);
