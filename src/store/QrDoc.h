#pragma once

#include "store/AvailabilityTable.h"
#include "store/CircuitTable.h"
#include "store/CongregationTable.h"
#include "store/CongregationTalks.h"
#include "store/DataDirectory.h"
#include "store/EventTable.h"
#include "store/ExtraFile.h"
#include "store/HostTable.h"
#include "store/LocalSpeakerList.h"
#include "store/ReportFonts.h"
#include "store/Settings.h"
#include "store/SpeakerCascades.h"
#include "store/SpeakerQueries.h"
#include "store/SpeakerTable.h"
#include "store/SubstitutionTable.h"
#include "store/TalkTable.h"
#include "store/TopicTable.h"
#include "store/Week.h"
#include "store/WeekCalendar.h"
#include "store/WeekDateTexts.h"
#include "store/WeekQueries.h"
#include "store/WeekTable.h"
#include "store/WishListTable.h"

#include <QCollator>
#include <QDate>
#include <QString>

#include <cstdint>

class Prompter;

// What the document is given from outside: the clock, the paths and the
// message boxes. Tests replace each of them.
struct DocumentSetup {
  QDate today;
  QString dataDirectory;
  QString settingsPath;
  Prompter *prompter = nullptr;
};

// A week in a list: its text and the week.
struct WeekListItem {
  QString text;
  CWeek week;
};

// The one document of a run: owns every table, the settings, today's week
// and the 1000-week window, and every file operation on the data directory.
class CQrDoc {
public:
  // Runs the start-up load.
  explicit CQrDoc(const DocumentSetup &setup);
  ~CQrDoc();
  CQrDoc(const CQrDoc &) = delete;
  CQrDoc &operator=(const CQrDoc &) = delete;

  // -- today and the window
  int todayMonth = 0;
  int todayDay = 0;
  int todayYear = 0;
  std::uint8_t todayYear2 = 0;
  std::uint8_t todayDayByte = 0;
  std::uint8_t todayYearByte = 0;
  std::uint16_t windowFirst = 0; // first week of the window minus one
  int todayWeek = 0;

  // -- our congregation and options
  std::uint8_t ourMeetingDayOdd = 0;
  std::uint8_t ourMeetingDayEven = 0;
  int ourCongregationKey = 0;
  bool sortByFirstName = false;
  QString startDirectory;
  QString settingsPath;
  QString languageCode;
  Settings settings;
  ReportFonts fonts;
  int changed = 0;
  bool availabilityDirty = false;

  // -- data files
  DataDirectory &Files() { return files; }
  const DataDirectory &Files() const { return files; }
  // Messages are no change to the document: a dialog that only reads it
  // still reports through them.
  Prompter &Prompts() const { return prompter; }
  QString DataFilePath(int id) const { return files.DataFilePath(id); }
  std::uint32_t FileLength(int id) const { return files.FileLength(id); }
  void ReportWriteFailure(const QString &fileName) { files.ReportWriteFailure(fileName); }

  // After a restore: every table again, but not the extend.dat upgrade.
  void ReloadAll();
  // After a cancelled console: history.dat and special.dat again.
  void ReloadSchedule();

  // -- settings file
  void ReadSettings();
  // Every option but our congregation's key (the options dialog, on close).
  bool WriteSettings();
  // Stores our congregation's key and rebuilds the local-speaker list.
  bool WriteOurCongregation(int key);
  // With reset, every slot takes its defaults.
  void ReadFonts(bool reset);
  // At exit: only what differs from the file, unless defaults were applied.
  bool WriteFonts();

  // -- calendar with the document's options
  MeetingDays meetingDays() const;
  DateStyle dateStyle() const;
  QString TodayDateText() const;
  bool IsOddPeriod(CWeek week) const;
  void ShiftToMeetingDay(QString &date, int code) const;
  QString FormatDate(const QString &date, DateFormat format, int a) const;
  QString FormatWeek(WeekNumber week, DateFormat format, int a) const;
  // FormatWeek(week, format, 0), from a table kept per format for the
  // weeks of the window; what every list row shows as a week's date.
  QString WeekDateText(WeekNumber week, DateFormat format) const {
    return weekDates.Text(week, format, windowFirst, meetingDays(), dateStyle());
  }
  QString FormatWeek(CWeek week, DateFormat format, int a) const {
    return FormatWeek(week.Stored(), format, a);
  }
  QString WeekDateText(CWeek week, DateFormat format) const {
    return WeekDateText(week.Stored(), format);
  }
  int MeetingYear(CWeek week) const;
  QString MeetingYearText(CWeek week) const;

  // -- the programme: the 1000-week window
  CWeekTable &Weeks() { return weeks; }
  const CWeekTable &Weeks() const { return weeks; }
  CWeek TodayWeek() const { return CWeek::OfNumber(todayWeek); }
  WeekRecord GetWeek(CWeek week) const { return weeks.GetWeek(week); }
  // A week given another speaker than its substitute ends the substitution.
  bool StoreWeek(const WeekRecord &record, CWeek week);

  // subst.dat first, then history.dat; when history.dat cannot be written,
  // subst.dat is put back, so the two files always agree.
  bool SaveWeeks();
  int AssignmentOf(std::uint16_t speakerKey, CWeek week, int skip) const {
    return weeks.AssignmentOf(speakerKey, week, skip);
  }

  // When a talk was last given here and when a brother last spoke here or
  // went out: see CWeekQueries. Fast enough to ask for every row of a list.
  // planned: the week being planned (the console's first week).
  CWeek LastWeekOfTalk(int talk, CWeek reference) const {
    return weekQueries.LastWeekOfTalk(talk, reference);
  }
  bool TalkUsedNearStartWeek(int talk, CWeek planned) const {
    return weekQueries.TalkUsedNearStartWeek(talk, planned);
  }
  bool TalkUsedSince(int talk, int weeks, CWeek planned) const {
    return weekQueries.TalkUsedSince(talk, weeks, planned);
  }
  CWeek LastOutgoingWeek(int speakerKey, CWeek last) const {
    return weekQueries.LastOutgoingWeek(speakerKey, last);
  }
  int CountWeeksOfSpeaker(int speakerKey, CWeek planned) const {
    return weekQueries.CountWeeksOfSpeaker(speakerKey, planned);
  }
  // Weeks with a duty among the 55 weeks from the week after today's.
  int CountDutiesAhead(std::uint16_t speakerKey) const {
    return weeks.CountDutiesAhead(speakerKey, TodayWeek() + 1);
  }

  // -- substitute speakers (subst.dat), loaded, saved and reloaded with the weeks
  CSubstitutionTable &Substitutions() { return substitutions; }
  const CSubstitutionTable &Substitutions() const { return substitutions; }
  const SubstitutionRecord *SubstitutionOfWeek(CWeek week) const {
    return substitutions.OfWeek(weeks, week);
  }
  // Why the brother at speaker position speakerPos (-1: any) cannot speak
  // in the week instead of its speaker; empty when he can.
  QString SubstituteRefusal(CWeek week, int speakerPos) const;
  // He speaks instead, with talk (0: the week's talk); the week is marked
  // requested and confirmed with stamp. False when refused.
  bool Substitute(CWeek week, int speakerPos, int talk, std::uint16_t stamp);
  // Puts back the invited speaker, his congregation, the talk and the
  // marks; false when the week has no substitution.
  bool UndoSubstitution(CWeek week);
  // Invitations from 52 weeks before today to the window's end whose
  // brother has no local talk in a later week, in week order.
  std::vector<SubstitutionRecord> OpenInvitations() const;

  // -- special events (special.dat), loaded and saved with the weeks
  CEventTable &Events() { return events; }
  const CEventTable &Events() const { return events; }
  bool SaveEvents() { return events.SaveEvents(files); }
  int FindEventOfWeek(CWeek week) const { return events.FindEventOfWeek(week); }
  bool PutEvent(const SpecialEventRecord &event) { return events.PutEvent(event, weeks); }
  bool DeleteEvent(int position) { return events.DeleteEvent(position, weeks); }
  void SortEvents() { events.SortEvents(); }
  bool EventCancellations(CWeek week, std::uint16_t &flags) const {
    return weeks.EventCancellations(week, flags);
  }
  void ApplyCancellations(CWeek week, std::uint16_t flags) {
    weeks.ApplyCancellations(week, flags);
  }

  // -- availability (blackout.dat)
  CAvailabilityTable &Availability() { return availability; }
  const CAvailabilityTable &Availability() const { return availability; }
  bool IsAvailable(std::uint16_t speakerKey, CWeek week) const {
    return availability.IsAvailable(speakerKey, week);
  }
  bool AddUnavailable(std::uint16_t speakerKey, CWeek week) {
    return availability.AddUnavailable(speakerKey, week);
  }
  void RemoveUnavailable(std::uint16_t speakerKey, CWeek week) {
    availability.RemoveUnavailable(speakerKey, week);
  }
  std::vector<CWeek> UnavailableWeeks(std::uint16_t speakerKey, int max = 0) const {
    return availability.UnavailableWeeks(speakerKey, max);
  }
  bool SaveAvailability() { return availability.SaveAvailability(files); }

  // -- speaker extras (xtend.dat)
  CExtraFile &Extras() { return extras; }
  const CExtraFile &Extras() const { return extras; }
  std::uint32_t AllocateExtraRecord(const SpeakerExtraRecord &extra) {
    return extras.AllocateExtraRecord(extra);
  }
  std::uint32_t WriteExtraRecord(std::uint32_t n, const SpeakerExtraRecord &extra) {
    return extras.WriteExtraRecord(n, extra);
  }
  bool ReadExtraRecord(std::uint32_t n, std::uint16_t speakerKey, SpeakerExtraRecord &out) const {
    return extras.ReadExtraRecord(n, speakerKey, out);
  }
  bool FreeExtraRecord(std::uint32_t n, std::uint16_t speakerKey) {
    return extras.FreeExtraRecord(n, speakerKey);
  }

  // -- wish list (wishlist.dat)
  CWishListTable &Wishes() { return wishes; }
  const CWishListTable &Wishes() const { return wishes; }
  int WishPriority(int talkNumber) const { return wishes.WishPriority(talkNumber); }
  void LoadWishList() { wishes.LoadWishList(files); }
  bool SaveWishList() { return wishes.SaveWishList(files); }

  // -- brothers
  CSpeakerTable &Speakers() { return speakers; }
  const CSpeakerTable &Speakers() const { return speakers; }
  CLocalSpeakerList &LocalSpeakers() { return localSpeakers; }
  const CLocalSpeakerList &LocalSpeakers() const { return localSpeakers; }
  // By the document's sort option; the local list follows the new order.
  void SortSpeakers();
  void BuildLocalSpeakers();
  bool SaveLocalRoles() { return localSpeakers.SaveLocalRoles(speakers); }
  bool IsLocalOutgoingSpeaker(int index) const {
    return localSpeakers.IsLocalOutgoingSpeaker(speakers, index);
  }
  std::uint16_t AddSpeaker(SpeakerRecord &rec, const SpeakerExtraRecord &extra) {
    return speakerCascades.AddSpeaker(rec, extra);
  }
  bool UpdateSpeaker(int i, SpeakerRecord &rec, const SpeakerExtraRecord &extra) {
    return speakerCascades.UpdateSpeaker(i, rec, extra);
  }
  bool MoveSpeaker(int i, std::uint16_t k, bool ask) {
    return speakerCascades.MoveSpeaker(i, k, ask);
  }
  bool DetachSpeaker(int i, std::uint16_t k) { return speakerCascades.DetachSpeaker(i, k); }
  bool DeleteSpeaker(int i) { return speakerCascades.DeleteSpeaker(i); }
  int SpeakerPhones(int i, std::array<QString, 4> &out) const {
    return speakerQueries.SpeakerPhones(i, out);
  }
  int SpeakerPhonesOfKey(int key, std::array<QString, 4> &out) const {
    return speakerQueries.SpeakerPhonesOfKey(key, out);
  }
  QString SpeakerNote(int i) const { return speakerQueries.SpeakerNote(i); }
  std::uint16_t CircuitOfSpeaker(int i) const { return speakerQueries.CircuitOfSpeaker(i); }
  CWeek LastWeekOfSpeaker(int s, CWeek last) const {
    return weekQueries.LastWeekOfSpeaker(s, last);
  }
  std::vector<WeekNumber> LastWeeksOfSpeakers(CWeek last) const {
    return speakerQueries.LastWeeksOfSpeakers(last);
  }

  // -- names
  const QCollator &Collator() const { return collator; }

  // -- congregations (operations that reach into other tables are here)
  CCongregationTable &Congregations() { return congregations; }
  const CCongregationTable &Congregations() const { return congregations; }
  // Detaches every reference to the congregation, frees its record and
  // removes its entry; false (nothing removed) when the record could not be
  // freed or our own congregation was asked for (refused with a message).
  // The confirmation is the caller's.
  bool DeleteCongregation(int pos);
  // Our meeting days from our congregation's entry; Sunday when we have none.
  void SetOurMeetingDays();
  // Stored day byte of entry pos for the period of the week index.
  std::uint8_t MeetingDayOfWeek(int pos, CWeek week) const;
  // out = the stored day byte of congregation key for the week (ours when
  // the key is unknown); true when it differs from ours.
  bool MeetingDayDiffers(int key, CWeek week, std::uint8_t &out) const;
  QString MeetingTimeOfWeek(int key, CWeek week) const;
  // Week of the latest local talk given by a speaker of the congregation,
  // up to 26 weeks after the planned week; no week when none.
  CWeek LastWeekFromCongregation(int key, CWeek planned) const {
    return weekQueries.LastWeekFromCongregation(key, planned);
  }
  // The same for every key at once, indexed by key, for lists that show it
  // on each row.
  std::vector<WeekNumber> LastWeeksFromCongregations(CWeek planned) const;
  // Brothers whose congregation is key (key 0: those without one).
  int CountSpeakersOfCongregation(int key) const;
  // The same for every key at once, indexed by key.
  std::vector<int> CountSpeakersOfCongregations() const;
  // Brothers of the congregation at pos who can give the talk; talk 0: who
  // can give any talk.
  int CountCongregationSpeakersWithTalk(int pos, int talk) const;
  // Speaker index + 1 of the talk coordinator of the congregation at pos;
  // 0 when it has none or he is not in the index.
  int TalkCoordinatorIndex(int pos) const;

  // -- talks, topics, circuits and hosts
  CTalkTable &Talks() { return talks; }
  const CTalkTable &Talks() const { return talks; }
  CTopicTable &Topics() { return topics; }
  const CTopicTable &Topics() const { return topics; }
  CCircuitTable &Circuits() { return circuits; }
  const CCircuitTable &Circuits() const { return circuits; }
  CHostTable &Hosts() { return hosts; }
  const CHostTable &Hosts() const { return hosts; }
  QString TalkDisplayName(int number, int flags) const {
    return talks.TalkDisplayName(number, flags);
  }
  std::uint16_t TalkSlotOfNumber(int number) const { return talks.TalkSlotOfNumber(number); }
  QString TalkNumberText(int talk) const { return talks.NumberText(talk); }
  // One of the talk's topics is the topic at topicPos.
  bool TalkHasTopic(int slot, int topicPos) const;
  // The weeks from the week after the planned week down to the window's
  // second week in which the talk was given here, latest first.
  std::vector<WeekListItem> ListWeeksOfTalk(int number, CWeek planned) const;
  // These take the record's key off every table that names it and save
  // what changed there; the caller saves the table itself. False when a
  // write failed (reported); the circuit then stays.
  bool DeleteCircuit(int pos);
  bool DeleteTopic(int pos);
  bool DeleteHost(int pos);
  // The week numbered weekIndex + 1: how the window's rows, the
  // companion's options and special.dat count weeks.
  static CWeek OfIndex(int weekIndex) { return CWeek::OfNumber(weekIndex + 1); }

  // The locale name of the collation chosen by the language code.
  static QString CollationLocaleName(const QString &languageCode);

private:
  void SetToday(const QDate &today);
  void SelectCollation();
  bool SettingsWritten(bool written);

  // The start-up load sequence, one step per data file.
  void LoadSpeakerFile();
  void LoadExtraFileBookkeeping();
  void LoadCongregationFile();
  void LoadCircuitFile();
  void LoadHostFile();
  void LoadTalkFile();
  void LoadTopicFile();
  void LoadLocalSpeakers();
  void LoadWeekFile();
  void LoadAvailabilityFile();
  void LoadWishListFile();
  void LoadEventFile();
  void LoadTables(bool startUp);

  Prompter &prompter;
  DataDirectory files;
  QCollator collator;
  CSpeakerTable speakers{files, collator};
  CLocalSpeakerList localSpeakers;
  CWeekTable weeks;
  CSubstitutionTable substitutions;
  CAvailabilityTable availability{availabilityDirty};
  CEventTable events;
  CExtraFile extras{files};
  CWishListTable wishes;
  CCongregationTable congregations;
  CTalkTable talks{files};
  CTopicTable topics{files, collator};
  CCircuitTable circuits{files, collator};
  CHostTable hosts{files, collator};
  CSpeakerCascades speakerCascades{*this};
  CSpeakerQueries speakerQueries{*this};
  CWeekQueries weekQueries{*this};
  CCongregationTalks congregationTalks{speakers};
  CWeekDateTexts weekDates;

  void NoteCongregationEntry(const CongregationIndexEntry &entry);
  int LastSlotForVisits(CWeek planned) const;
};
