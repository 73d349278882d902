// A small reader that turns a rich-text (RTF) document into plain text for
// the rules window.
//
// It keeps the visible text and the paragraph, line and tab breaks and drops
// everything else (fonts, colours, styles, pictures, objects, fields'
// instructions, document information). It is written for files of unknown
// origin: it never recurses, it bounds the state it keeps per group, a \binN
// can skip at most the rest of the input, and a truncated escape or a number
// that overflows ends quietly. Its work and its output grow linearly with the
// input.
#pragma once

#include <string>
#include <string_view>

// The text of an RTF document as UTF-8. \'hh escapes and raw bytes above
// 0x7F are Windows-1252 bytes; \uN gives the Unicode character N (a 16-bit
// value, negative numbers counting from 65536, surrogate pairs joined), whose
// fallback characters (\ucN, 1 by default) are skipped. \par, \line, \sect,
// \page and \row end a line ("\n"); \tab and \cell give a tab.
//
// A text that does not begin with "{\rtf" is not RTF: it is returned as
// plain Windows-1252 text, its line ends turned into "\n".
std::string RtfToText(std::string_view rtf);

// Groups nested deeper than this are read but their text is dropped; no
// real document comes near it.
inline constexpr int kRtfMaxGroupDepth = 256;
