// Completion of partly typed dates and times in line edits.
#pragma once

class QLineEdit;

// The field's text completed in place (CompleteDateText, CompleteTimeText).
void CompleteDateInput(QLineEdit& edit);
void CompleteTimeInput(QLineEdit& edit);
