// The per-contest DXCC menu option of the configuration dialog: the check
// box cPrefixmenue in the group "Programm- Einstellungen", set from the
// contest record's DxccMenuOption when the dialog opens and written back
// (0xFF checked, 0 not) after the dates are read by the store.
#pragma once

class TEingContestStd;

void PlaceDxccMenuOption(TEingContestStd& dialog);
void ReadDxccMenuOption(TEingContestStd& dialog);
