#include "catalogue.h"

#include "catalogue_r_l.h"
#include "catalogue_u_f.h"
#include "catalogue_v_j.h"
// Second half of the catalogue: its headers go here.
#include "catalogue_6_b.h"
#include "catalogue_d_p.h"
#include "catalogue_y_c.h"

namespace {

// In the order in which the codes are tested.
constexpr CatalogueEntry kCatalogue[] = {
    {'V', ApplyMvp},
    {'B', ApplyBwa},
    {'D', ApplyDtc},
    {'q', ApplyHtp},
    {'H', ApplyHolyland},
    {'E', ApplyEuTag},
    {'F', ApplyFranken},
    {'J', ApplyHamburg},
    {'R', ApplyRheinlandPfalz},
    {'5', ApplyFunkertag},
    {'P', ApplyFebruarParty},
    {'G', ApplyHessen},
    {'N', ApplyNac},
    {'S', ApplyHsw},
    {'T', ApplyThueringen},
    {'L', ApplyRuhrgebiet},
    {'U', ApplyBoc},
    {'I', ApplyKwNordsee},
    {'l', ApplyNordsee},
    {'Z', ApplyIparc},
    {'C', ApplyBb},
    {'K', ApplyKoelnAachen},
    {'A', ApplyCw},
    {'f', ApplyHappyNewYear},
    // ---- Second half of the catalogue: rows for Y o O Q 1 2 3 c 6 7 8 m 9 a 4 b
    // ---- d e g h i j k n p go here, in that order.
    {'Y', ApplyVfdb},
    {'o', ApplyVfdbTage},
    {'O', ApplySh},
    {'Q', ApplySchwaben},
    {'1', ApplyDarc10},
    {'2', ApplyWnqac},
    {'3', ApplyWnc},
    {'c', ApplyWna},
    {'6', ApplyHsc},
    {'7', ApplyDig},
    {'8', ApplyAgcw},
    {'m', ApplyGrossraum80m},
    {'9', ApplyFieldday},
    {'a', ApplyNordrhein},
    {'4', ApplyRtcParty},
    {'b', ApplyOqrp},
    {'d', ApplySaar},
    {'e', ApplyNord},
    {'g', ApplyUkwNordsee},
    {'h', ApplyRlpWoche},
    {'i', ApplyNaval},
    {'j', ApplyMsSprint},
    {'k', ApplyQcwa},
    {'n', ApplyIbfd},
    {'p', ApplyDsw},
};

}  // namespace

std::span<const CatalogueEntry> ContestCatalogue() { return kCatalogue; }

const CatalogueEntry* FindCatalogueEntry(char code) {
  for (const CatalogueEntry& entry : kCatalogue)
    if (entry.Code == code) return &entry;
  return nullptr;
}
