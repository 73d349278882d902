/*
 * Each helper drops its caption, heading, title and flag arguments and passes only the text to the
 * user-interface service. Questions go to AskYesNo. Every other helper, error helpers included,
 * goes to ShowInformation, so an error looks like a plain note.
 */
#include "messageboxes.h"

#include "uiservice.h"

bool AskYesNo(const std::string&, const std::string&, const std::string& question, bool) {
  return Ui().AskYesNo(question);
}

bool AskYesNoText(const std::string& question) { return Ui().AskYesNo(question); }

void ShowOutputNote(const std::string&, const std::string& text) { Ui().ShowInformation(text); }

void ShowInputError(const std::string&, const std::string& text) { Ui().ShowInformation(text); }

void ShowTitledNote(const std::string&, const std::string&, const std::string& text) {
  Ui().ShowInformation(text);
}

void ShowNote(const std::string& text) { Ui().ShowInformation(text); }

void ShowErrorNote(const std::string& text) { Ui().ShowInformation(text); }
