// The fields that the QSO record (contestqsorecord.h) and the predecessor's
// QSO record (oldcontestqsorecord.h) share: the same names at the same
// offsets, 4 to 195. The layout is drawn in contestqsorecord.h.
#pragma once

template <class Record, class Io>
constexpr void MapCommonQsoFields(Record& r, const Io& io) {
  io.Long(4, r.RecordId);
  io.String(8, 12, r.Call);
  io.String(21, 6, r.Locator);
  io.Long(28, r.QsoDate);
  io.Long(32, r.QsoTime);
  io.String(36, 6, r.Mode);
  io.String(43, 7, r.SentExchange4);
  io.String(51, 7, r.ReceivedExchange4);
  io.String(59, 6, r.MultiText2);
  io.Long(66, r.Distance);
  io.String(70, 6, r.MatchedPrefix);
  io.String(77, 6, r.Prefix);
  io.String(84, 30, r.NameQth);
  io.Byte(115, r.Marked);
  io.String(116, 2, r.StateOrPlz);
  io.String(119, 2, r.Reserved119);
  io.String(122, 2, r.Continent);
  io.String(125, 6, r.DokPart1);
  io.Char(132, r.Band);
  io.Long(133, r.BandSerial);
  io.Word(137, r.Points);
  io.Char(139, r.QslReceived);
  io.String(140, 12, r.Call2);
  io.String(153, 6, r.MultiText1);
  io.Long(160, r.BandQsoNumber);
  io.Byte(164, r.PrefixFixed);
  io.Char(165, r.BandChangeMark);
  io.Long(166, r.QsoNumber);
  io.Char(170, r.DistrictLetter);
  io.Char(171, r.DistrictLetter2);
  io.Byte(172, r.SpecialPrefix);
  io.String(173, 9, r.SentExchange1);
  io.String(183, 9, r.ReceivedExchange1);
  io.Char(193, r.QslSent);
  io.String(194, 2, r.DokPart2);
}
