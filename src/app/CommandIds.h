#pragma once

// Command numbers of the menu, the toolbar, the accelerators and the main
// panel. The numbers are those the rest of the program and the help pages
// use to name a command.
namespace Cmd {
enum : int {
  NewDocument = 57600, // Ctrl+N: reload every data file
  Help = 57670,        // F1
  Print = 57607,
  PrintPreview = 57609,
  PrintSetup = 57606,
  SaveAsPdf = 57612, // the shown report as a PDF file
  CreatePackage = 32829,
  ReceivePackage = 32876,
  SendSheet = 32956,              // a congregation as a speaker sheet (PDF)
  ReceiveSheet = 32957,           // a received speaker sheet
  ExportCongregationsCsv = 32951, // the spreadsheet files
  ExportBrothersCsv = 32952,
  ImportCongregationsCsv = 32953,
  ImportBrothersCsv = 32954,
  Backup = 32860,
  Restore = 32861,
  BackToPanel = 32787,
  Exit = 57665,
  Congregations = 32844,
  Brothers = 32768,
  OurCongregation = 32848,
  WishList = 32851,
  Circuits = 32845,
  Talks = 32782,
  EditHistory = 32849,
  Availability = 32865,
  Summary = 32874,
  LocalTalks = 32850,
  Chairmen = 32854,
  Hospitality = 32855,
  Readers = 32856,
  Outgoing = 32857,
  Programme = 32866,
  SpeakerTalks = 32877,
  TalkSpeakers = 32878,
  SpeakerHistory = 32859,
  TalkHistory = 32858,
  OutgoingHistory = 32875,
  YearlyTalks = 32880,
  OutgoingNotice = 32883,
  IncomingLetter = 32885,
  ExchangeList = 32887,
  BrotherDuties = 32888,
  IncomingSpeakers = 32890,
  OutgoingSpeakers = 32891,
  ReadersList = 32893,
  LocalTalkForm = 32894,
  LocalSpeakers = 32895,
  Coordinators = 32896,
  OpenInvitations = 32897,
  TitleFont = 32868,
  DateFont = 32867,
  TalkFont = 32869,
  CommentFont = 32872,
  SpeakerFont = 32870,
  TextFont = 32791,
  SmallTextFont = 32803,
  ResetFonts = 32813,
  Options = 32864,
  HelpContents = 57666,
  HelpIndex = 57667,
  WhatsThis = 57669,
  About = 57664,
};
} // namespace Cmd
