/*
 * Builds the document and reads every data file. The constructor takes today's date and the
 * language text, then the settings, then picks the collation, then loads the tables in a fixed
 * order. ReloadAll reruns that load without the start-up upgrade, and ReloadSchedule rereads only
 * the weeks and events. The calendar helpers pass the document's meeting days and date style to
 * WeekCalendar. Each settings write goes through SettingsWritten, which reports a failure with the
 * settings path.
 */
#include "store/QrDoc.h"

#include "store/DataFiles.h"
#include "store/FileMigrations.h"
#include "store/FontSettings.h"
#include "store/Prompter.h"
#include "store/SettingsFile.h"
#include "store/SharedCollator.h"
#include "store/StringTable.h"

#include <QDir>

CQrDoc::CQrDoc(const DocumentSetup &setup)
    : startDirectory(setup.dataDirectory), settingsPath(setup.settingsPath),
      prompter(*setup.prompter), files(setup.dataDirectory, *setup.prompter),
      congregations(files, collator,
                    [this](const CongregationIndexEntry &e) { NoteCongregationEntry(e); }) {
  changed = 0;
  windowFirst = 0;
  // Past 2009 the window's start moves 52 weeks a year, since 5668 is 109 × 52. For 2024,
  // yearsSince1900 is 124 and windowFirst is 124 × 52 − 5668 = 780; through 2009 it stays 0.
  const int yearsSince1900 = setup.today.year() - 1900;
  if (yearsSince1900 > 109)
    windowFirst = std::uint16_t(yearsSince1900 * 52 - 5668);
  // The language code must be known before ReadSettings and SelectCollation, and the first-name
  // sort is kept only for "ptg".
  languageCode = LoadText(TextId::DateLanguage);
  ReadSettings();
  if (languageCode != u"ptg")
    sortByFirstName = false;
  // The collation is chosen before LoadTables because the tables hold a reference to collator and
  // sort with it while loading.
  SetToday(setup.today);
  SelectCollation();
  LoadTables(true);
}

CQrDoc::~CQrDoc() = default;

void CQrDoc::SetToday(const QDate &today) {
  todayYear = today.year();
  todayMonth = today.month();
  todayDay = today.day();
  // A year up to 2000 leaves todayYear2 as it was.
  if (todayYear > 2000)
    todayYear2 = std::uint8_t(todayYear - 2000);
  todayDayByte = std::uint8_t(todayDay);
  todayYearByte = std::uint8_t(todayYear - 1900);
  // TodayDateText reads the three fields set above, so this step must come after them.
  todayWeek = WeekCalendar::WeekOfDate(TodayDateText());
}

QString CQrDoc::CollationLocaleName(const QString &languageCode) {
  static const std::pair<const char16_t *, const char *> locales[] = {
      {u"esp", "es_ES"},     {u"rus", "ru_RU"}, {u"polish", "pl_PL"}, {u"hrvatski", "hr_HR"},
      {u"turkish", "tr_TR"}, {u"cze", "cs_CZ"}, {u"greek", "el_GR"},  {u"rom", "ro_RO"},
  };
  // A code not in the table, such as "ptg", gives the "C" locale; "turkish" gives tr_TR.
  for (const auto &[code, name] : locales)
    if (languageCode == QStringView(code))
      return QString::fromLatin1(name);
  return QStringLiteral("C");
}

void CQrDoc::SelectCollation() { collator = SharedCollator(CollationLocaleName(languageCode)); }

void CQrDoc::ReadSettings() { SettingsFile(settingsPath).Read(settings, ourCongregationKey); }

bool CQrDoc::WriteSettings() { return SettingsWritten(SettingsFile(settingsPath).Write(settings)); }

bool CQrDoc::WriteOurCongregation(int key) {
  // The key changes in memory and the local list is rebuilt even when the write fails.
  ourCongregationKey = key;
  const bool written = SettingsWritten(SettingsFile(settingsPath).WriteOurCongregation(key));
  LoadLocalSpeakers();
  return written;
}

void CQrDoc::ReadFonts(bool reset) { FontSettings(settingsPath, languageCode).Read(fonts, reset); }

bool CQrDoc::WriteFonts() {
  return SettingsWritten(FontSettings(settingsPath, languageCode).Write(fonts));
}

// A settings file that cannot be written is reported like a data file.
bool CQrDoc::SettingsWritten(bool written) {
  if (!written)
    prompter.ShowMessage(
        FormatText2(QDir::toNativeSeparators(settingsPath), TextId::FileWriteFailed));
  return written;
}

void CQrDoc::LoadTables(bool startUp) {
  files.CheckReadable();
  if (languageCode == u"HT")
    FileMigrations::MigrateHtFileNames(files);
  // Only the start-up load upgrades the extra file; ReloadAll skips it.
  if (startUp)
    FileMigrations::UpgradeExtraFile(files);
  LoadSpeakerFile();
  LoadExtraFileBookkeeping();
  LoadCongregationFile();
  LoadCircuitFile();
  LoadHostFile();
  LoadTalkFile();
  LoadTopicFile();
  // On reload the settings are read again before the local list, which is built from
  // ourCongregationKey.
  if (!startUp)
    ReadSettings();
  LoadLocalSpeakers();
  // Weeks load after speakers and congregations because the substitution load is given them;
  // availability uses todayWeek from SetToday.
  LoadWeekFile();
  LoadAvailabilityFile();
  LoadWishListFile();
  LoadEventFile();
  // Loading is no change to the document, so the counter is cleared.
  changed = 0;
}

void CQrDoc::ReloadAll() { LoadTables(false); }

void CQrDoc::ReloadSchedule() {
  LoadWeekFile();
  LoadEventFile();
}

void CQrDoc::LoadSpeakerFile() {
  if (languageCode == u"italian")
    FileMigrations::MigrateItalianSpeakers(files);
  speakers.LoadSpeakers(sortByFirstName);
}

void CQrDoc::LoadExtraFileBookkeeping() { extras.LoadBookkeeping(); }

void CQrDoc::SortSpeakers() {
  speakers.SortSpeakers(sortByFirstName);
  // Sorting moves speakers, so the local list's positions are refreshed.
  localSpeakers.RefreshPositions(speakers);
}

void CQrDoc::BuildLocalSpeakers() {
  SetOurMeetingDays();
  localSpeakers.BuildLocalSpeakers(speakers, ourCongregationKey);
}

void CQrDoc::LoadLocalSpeakers() { BuildLocalSpeakers(); }

void CQrDoc::LoadCongregationFile() {
  congregations.LoadCongregations();
  SetOurMeetingDays();
}

void CQrDoc::LoadCircuitFile() { circuits.LoadCircuits(); }
void CQrDoc::LoadHostFile() { hosts.LoadHosts(); }
void CQrDoc::LoadTalkFile() { talks.LoadTalks(); }
void CQrDoc::LoadTopicFile() { topics.LoadTopics(); }

void CQrDoc::LoadWeekFile() {
  // windowFirst holds the first week of the window minus one, hence the + 1.
  weeks.LoadWeeks(files, CWeek::OfNumber(windowFirst + 1));
  substitutions.Load(files, weeks, speakers, congregations);
}

void CQrDoc::LoadAvailabilityFile() { availability.LoadAvailability(files, todayWeek); }

void CQrDoc::LoadWishListFile() { wishes.LoadWishList(files); }

void CQrDoc::LoadEventFile() { events.LoadEvents(files); }

MeetingDays CQrDoc::meetingDays() const {
  return {settings.serviceYear, ourMeetingDayOdd, ourMeetingDayEven};
}

DateStyle CQrDoc::dateStyle() const { return {languageCode, settings.altDateFormat, todayYear2}; }

QString CQrDoc::TodayDateText() const {
  return WeekCalendar::DateText(todayYear, todayMonth, todayDay);
}

bool CQrDoc::IsOddPeriod(CWeek week) const {
  return WeekCalendar::IsOddPeriod(week, settings.serviceYear);
}

void CQrDoc::ShiftToMeetingDay(QString &date, int code) const {
  date = WeekCalendar::ShiftToMeetingDay(date, code, meetingDays());
}

QString CQrDoc::FormatDate(const QString &date, DateFormat format, int a) const {
  return WeekCalendar::FormatDate(date, format, a, meetingDays(), dateStyle());
}

QString CQrDoc::FormatWeek(WeekNumber week, DateFormat format, int a) const {
  return WeekCalendar::FormatWeek(week, format, a, meetingDays(), dateStyle());
}

int CQrDoc::MeetingYear(CWeek week) const { return WeekCalendar::MeetingYear(week, meetingDays()); }

QString CQrDoc::MeetingYearText(CWeek week) const {
  return WeekCalendar::MeetingYearText(week, meetingDays());
}
