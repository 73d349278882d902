// Which of the seven programs is running. The program entry sets it from its
// build profile before the first window opens; code that differs per build
// asks for it here.
#pragma once

#include <string_view>

enum class KivBuild { Kivwag, Kivagcw, Kivoqrp, Kivbb, Kivmvp, Kivparty, Kivnac };

inline constexpr KivBuild kAllBuilds[] = {KivBuild::Kivwag,  KivBuild::Kivagcw,  KivBuild::Kivoqrp, KivBuild::Kivbb,
                                          KivBuild::Kivmvp, KivBuild::Kivparty, KivBuild::Kivnac};

// The running build; kivwag until the program entry sets another.
KivBuild CurrentBuild();
void SetCurrentBuild(KivBuild build);

// The program's name: "kivwag", "kivagcw", ...
std::string_view BuildName(KivBuild build);
