/*
 * Resolves own-station placeholder names. The call comes from the global settings; every other
 * name is looked up in a fixed table, and its short string is read from record 1 of the setup
 * file. The setup file is opened and closed again for each look-up.
 */
#include "ownplaceholders.h"

#include "datafileopen.h"
#include "datatable.h"
#include "globalsettings.h"
#include "recordbytes.h"
#include "shellerror.h"

namespace {

// A short string of the setup record: its offset (engine head included) and
// the characters it has room for.
struct SetupText {
  std::string_view name;
  std::size_t offset;
  std::size_t capacity;
};

// The offsets step by capacity plus one, for the length byte in front of the characters: 2103 + 50
// + 1 = 2154.
constexpr SetupText kSetupTexts[] = {
    {"__EigName__", 2103, 50},       {"__EigStrasse__", 2154, 50},
    {"__EigOrt__", 2205, 50},        {"__EigLand__", 2256, 50},
    {"__EigDOK__", 2307, 10},        {"__EigLocator__", 2318, 6},
    {"__EigWAZ__", 2325, 2},         {"__EigITU__", 2328, 2},
    {"__EigEMail__", 2331, 50},      {"__EigInternet__", 2382, 100},
    {"__EigQSLManager__", 2483, 14}, {"__EigExCall1__", 2498, 14},
    {"__EigExCall2__", 2513, 14},    {"__EigExCall3__", 2528, 14},
    {"__EigExCall4__", 2543, 14},    {"__EigMitglied1__", 2558, 20},
    {"__EigMitglied2__", 2579, 20},  {"__EigMitglied3__", 2600, 20},
    {"__EigMitglied4__", 2621, 20},  {"__EigMitglied5__", 2642, 20},
    {"__EigStation1__", 2663, 25},   {"__EigStation2__", 2689, 25},
    {"__EigStation3__", 2715, 25},
};

}  // namespace

bool ResolveOwnPlaceholder(std::string_view name, std::size_t maxLength, std::string& text) {
  text.clear();
  if (name == "__EigCALL__") {
    text = OwnCall.substr(0, maxLength);
    return true;
  }
  for (const SetupText& field : kSetupTexts) {
    if (field.name != name) continue;
    // The text was cleared above, so a setup file that fails to open yields an empty text but
    // still a found name.
    if (!OpenSetupFile()) return true;
    FirstRecord(SetupTable, 1);
    // The buffer is used only when reading record 1 leaves ShellStatus at 0; otherwise the text
    // stays empty, and the file is closed either way.
    if (ShellStatus == 0)
      text = ReadShortString(SetupBuffer, field.offset, field.capacity).substr(0, maxLength);
    CloseSetupFile();
    return true;
  }
  return false;
}
