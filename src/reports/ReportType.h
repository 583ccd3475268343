#pragma once

// The reports the view shows, by the numbers the report commands give them.
enum class ReportType {
  Programme = 1,
  SpeakerTalks = 2,
  TalkSpeakers = 3,
  YearlyTalks = 4,
  OutgoingNotice = 5,
  IncomingLetter = 6,
  ExchangeList = 7,
  BrotherDuties = 8,
  IncomingSpeakers = 9,
  OutgoingSpeakers = 10,
  Readers = 11,
  LocalTalkForm = 12,
  LocalSpeakers = 13,
  Coordinators = 14,
  OpenInvitations = 15,
};
