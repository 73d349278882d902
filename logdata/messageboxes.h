// The message helpers: an information box with OK or a question with Yes
// and No, each showing only its text (headings and titles that callers pass
// are not shown). They go through the user-interface service.
#pragma once

#include <string>

bool AskYesNo(const std::string& caption, const std::string& heading, const std::string& question, bool flag);
bool AskYesNoText(const std::string& question);
void ShowOutputNote(const std::string& heading, const std::string& text);
void ShowInputError(const std::string& heading, const std::string& text);
void ShowTitledNote(const std::string& title, const std::string& heading, const std::string& text);
void ShowNote(const std::string& text);
void ShowErrorNote(const std::string& text);
