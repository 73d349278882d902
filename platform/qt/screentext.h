// Text at the screen's edge: Windows-1252 bytes to QString and back.
#pragma once

#include <QString>
#include <string>
#include <string_view>

QString FromCp1252(std::string_view cp1252);
// Characters that Windows-1252 cannot hold become '?'.
std::string ToCp1252(const QString& text);
