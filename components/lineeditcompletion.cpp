/*
 * Completes a line edit's partly typed date or time in place, passing its text through a
 * completion function in Windows-1252.
 */
#include "lineeditcompletion.h"

#include <QLineEdit>

#include "inputcompletion.h"
#include "screentext.h"

namespace {
void Complete(QLineEdit& edit, std::string (*complete)(std::string_view)) {
  const QString completed = FromCp1252(complete(ToCp1252(edit.text())));
  // Writes back only when completion changed something, so a complete entry keeps its cursor.
  if (completed != edit.text()) edit.setText(completed);
}
}  // namespace

void CompleteDateInput(QLineEdit& edit) { Complete(edit, CompleteDateText); }

void CompleteTimeInput(QLineEdit& edit) { Complete(edit, CompleteTimeText); }
