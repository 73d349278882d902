// Qt's own texts (the file and print dialogs, the standard buttons) in the
// program's language.
#pragma once

// German: installs Qt's German translations; otherwise removes them, so that
// Qt speaks English. Returns whether the German translations are in use
// afterwards (false when Qt's translation files are not installed).
bool UseQtGerman(bool german);
