/*
 * Keeps the running build in one file-local variable, read and set through two functions, and maps
 * each build to its program name.
 */
#include "programbuild.h"

namespace {

KivBuild currentBuild = KivBuild::Kivwag;

}  // namespace

KivBuild CurrentBuild() { return currentBuild; }

void SetCurrentBuild(KivBuild build) { currentBuild = build; }

std::string_view BuildName(KivBuild build) {
  switch (build) {
    case KivBuild::Kivwag: return "kivwag";
    case KivBuild::Kivagcw: return "kivagcw";
    case KivBuild::Kivoqrp: return "kivoqrp";
    case KivBuild::Kivbb: return "kivbb";
    case KivBuild::Kivmvp: return "kivmvp";
    case KivBuild::Kivparty: return "kivparty";
    case KivBuild::Kivnac: return "kivnac";
  }
  // Only a value outside the seven enumerators, such as one cast from an integer, gets the empty
  // name.
  return "";
}
