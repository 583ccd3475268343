/*
 * Generates sample data sets, through the command-line tool or WriteSampleData, loads them into a
 * CQrDoc and checks four things: that every table is filled, that every stored key points at an
 * existing record of the right kind, that one seed gives byte-identical files, and that a
 * directory already holding data is refused and left untouched. The Is* and GivesTalk helpers turn
 * a key into a table position and test that position. CheckMasterData and CheckWeek hold the
 * cross-reference checks that both the demo set and the tiny set go through.
 */
#include "SampleData.h"
#include "ScriptedPrompter.h"
#include "TestFiles.h"
#include "ToolRun.h"

#include "TestMain.h"
#include "store/BitHelpers.h"
#include "store/QrDoc.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

// Must match the --today argument passed to the tool, so the loaded document's todayWeek is the
// week the generator treated as current.
const QDate Today(2024, 6, 12);

// Seed 7 gives the reference set; sameSeedSameBytes passes another seed to show that the output
// depends on it.
ToolRun Sample(const QString &dir, const QString &seed = QStringLiteral("7")) {
  return RunTool(
      {"sample", "--size", "demo", "--dir", dir, "--today", "2024-06-12", "--seed", seed});
}

// Every file of a directory, by name.
QMap<QString, QByteArray> Contents(const QString &path) {
  QMap<QString, QByteArray> out;
  for (const QString &name : QDir(path).entryList(QDir::Files))
    out.insert(name, ReadFile(QDir(path).filePath(name)));
  return out;
}

// The settings file is looked up inside the data directory itself, where the generator writes
// quoril.INI, so the sample's own settings are read.
std::unique_ptr<CQrDoc> Load(const QString &dir, ScriptedPrompter &prompter) {
  DocumentSetup setup;
  setup.today = Today;
  setup.dataDirectory = dir;
  setup.settingsPath = QDir(dir).filePath(QStringLiteral("quoril.INI"));
  setup.prompter = &prompter;
  return std::make_unique<CQrDoc>(setup);
}

bool IsSpeaker(const CQrDoc &doc, int key) {
  return doc.Speakers().IsValidIndex(doc.Speakers().SpeakerIndexOfKey(key));
}

// A position above zero counts as found, as in the circuit and host checks below.
bool IsCongregation(const CQrDoc &doc, int key) {
  return doc.Congregations().FindCongregationByKey(key) > 0;
}

// LocalSpeakerPosition is one-based, so one is subtracted to get the entry index that HasRole
// takes.
bool IsLocal(const CQrDoc &doc, int key, int role) {
  const int e = doc.LocalSpeakers().LocalSpeakerPosition(key) - 1;
  return doc.LocalSpeakers().HasRole(e, role);
}

bool GivesTalk(const CQrDoc &doc, int key, int talk) {
  return doc.Speakers().SpeakerHasTalk(doc.Speakers().SpeakerIndexOfKey(key), talk);
}

// Every key a brother or congregation holds names an existing record.
void CheckMasterData(const CQrDoc &doc) {
  for (const SpeakerIndexEntry &brother : doc.Speakers().Entries()) {
    QVERIFY(IsCongregation(doc, brother.congregationKey));
    SpeakerExtraRecord extra;
    if (brother.extraRecord)
      QVERIFY(doc.ReadExtraRecord(brother.extraRecord, brother.key, extra));
  }
  for (const CongregationIndexEntry &cong : doc.Congregations().Entries()) {
    // Each congregation's circuit must exist, and each officer key it names must be a speaker
    // listed under that very congregation.
    QVERIFY(doc.Circuits().CircuitPositionOfKey(cong.circuitKey) > 0);
    for (int key : {cong.eldersCoordinatorKey, cong.secretaryKey, cong.talkCoordinatorKey})
      if (key) {
        QVERIFY(IsSpeaker(doc, key));
        QCOMPARE(doc.Speakers().Entry(doc.Speakers().SpeakerIndexOfKey(key)).congregationKey,
                 cong.key);
      }
  }
}

// Every key a week holds names an existing record that fits its duty.
void CheckWeek(const CQrDoc &doc, const WeekRecord &week) {
  if (week.speakerKey) {
    QVERIFY(IsSpeaker(doc, week.speakerKey));
    // The week keeps its own copy of the speaker's congregation key, and it must still agree with
    // the speaker's entry.
    QCOMPARE(
        doc.Speakers().Entry(doc.Speakers().SpeakerIndexOfKey(week.speakerKey)).congregationKey,
        week.speakerCongregationKey);
    QVERIFY(GivesTalk(doc, week.speakerKey, week.talkNumber));
    // No request or confirmation may lie after the week treated as today.
    QVERIFY(week.requestedWeek <= doc.todayWeek && week.confirmedWeek <= doc.todayWeek);
  }
  if (week.chairmanKey)
    QVERIFY(IsLocal(doc, week.chairmanKey, LocalRole::Chairman));
  if (week.readerKey)
    QVERIFY(IsLocal(doc, week.readerKey, LocalRole::Reader));
  if (week.hostKey)
    QVERIFY(doc.Hosts().HostPositionOfKey(week.hostKey) > 0);
  // There are six outgoing slots; a zero speaker key marks an empty slot, whose congregation and
  // talk are not checked.
  for (int slot = 0; slot < 6; ++slot) {
    const int key = week.outSpeakerKeys[slot];
    if (!key)
      continue;
    QVERIFY(IsLocal(doc, key, LocalRole::Outgoing));
    QVERIFY(IsCongregation(doc, week.outCongregationKeys[slot]));
    QVERIFY(GivesTalk(doc, key, week.outTalkNumbers[slot]));
  }
}

} // namespace

class SampleTest : public QObject {
  Q_OBJECT
private slots:
  void demoLoadsFilledAndConsistent() {
    QTemporaryDir dir;
    const ToolRun run = Sample(dir.path());
    QVERIFY2(run.exitCode == 0, run.err.constData());
    ScriptedPrompter prompter;
    const auto doc = Load(dir.path(), prompter);
    // The congregation count is compared as std::size_t and the other counts as int, so the
    // expected values carry the types QCOMPARE needs to match.
    QCOMPARE(doc->Congregations().Count(), std::size_t(40));
    QCOMPARE(doc->Speakers().Count(), 400);
    QVERIFY(IsCongregation(*doc, doc->ourCongregationKey));
    QCOMPARE(doc->LocalSpeakers().Count(), 24);
    QCOMPARE(doc->Circuits().Count(), 4);
    QCOMPARE(doc->Hosts().Count(), 12);
    QCOMPARE(doc->Topics().Count(), 10);
    for (int role : {LocalRole::Outgoing, LocalRole::Chairman, LocalRole::Reader})
      QVERIFY(doc->LocalSpeakers().CountLocalSpeakersWithRole(role) > 0);
    CheckMasterData(*doc);
    int local = 0, outgoing = 0;
    for (const WeekRecord &week : doc->Weeks().Slots()) {
      CheckWeek(*doc, week);
      // Counts weeks with an incoming speaker and weeks with a filled first outgoing slot; both
      // counts must pass 100, so the schedule is filled and not just consistent.
      local += week.speakerKey != 0;
      outgoing += week.outSpeakerKeys[0] != 0;
    }
    QVERIFY(local > 100 && outgoing > 100);
    QVERIFY(doc->Events().Events().size() >= 10);
    for (const SpecialEventRecord &event : doc->Events().Events())
      QCOMPARE(doc->GetWeek(event.Week()).flags & WeekFlag::EventBits, event.flags);
    QVERIFY(!doc->Availability().Slots().empty());
    for (const BlackoutRecord &slot : doc->Availability().Slots())
      QVERIFY(IsSpeaker(*doc, slot.speakerKey));
    QVERIFY(CountBits(doc->Wishes().wishList.wanted) > 5);

    // The dump command reads the same directory and prints JSON; each named table must come out as
    // a non-empty array.
    const ToolRun dump = RunTool({"dump", "--dir", dir.path(), "--today", "2024-06-12"});
    QCOMPARE(dump.exitCode, 0);
    const QJsonObject json = QJsonDocument::fromJson(dump.out).object();
    for (const char *table :
         {"speakers", "localSpeakers", "congregations", "events", "availability", "substitutions"})
      QVERIFY2(!json.value(QLatin1String(table)).toArray().isEmpty(), table);
  }

  void sameSeedSameBytes() {
    QTemporaryDir first, second, other;
    QCOMPARE(Sample(first.path()).exitCode, 0);
    QCOMPARE(Sample(second.path()).exitCode, 0);
    QCOMPARE(Sample(other.path(), QStringLiteral("8")).exitCode, 0);
    const auto files = Contents(first.path());
    // A demo set is thirteen files; comparing the maps compares names and bytes together.
    QCOMPARE(files.size(), 13);
    QCOMPARE(Contents(second.path()), files);
    QVERIFY(Contents(other.path()) != files);
  }

  // Nothing already there is touched, however little it is.
  void refusesDirectoryWithData() {
    QTemporaryDir dir;
    const QString history = QDir(dir.path()).filePath("history.dat");
    QVERIFY(WriteFile(history, QByteArray(3, 'x')));
    const ToolRun run = Sample(dir.path());
    // Exit code 2 signals the refusal, and the message names the existing file. The name=size
    // listing shows that the file still holds its three bytes and that nothing was added.
    QCOMPARE(run.exitCode, 2);
    QVERIFY(run.err.contains("history.dat"));
    QCOMPARE(DirectoryListing(dir.path()), QStringList{"history.dat=3"});
  }

  // The small set the fuzz corpora start from: every file there, none empty.
  void tinySetFillsEveryFile() {
    QTemporaryDir dir;
    QString error;
    // Calls the generator in-process with the tiny parameters and seed 3, instead of running the
    // tool.
    QVERIFY2(WriteSampleData(SampleParameters::Tiny(), dir.path(), Today, 3, &error) ==
                 SampleResult::Written,
             qPrintable(error));
    const auto files = Contents(dir.path());
    for (const char *name : {"cong.dat", "speakers.dat", "xtend.dat", "history.dat", "special.dat",
                             "blackout.dat", "wishlist.dat", "subst.dat", "quoril.INI"}) {
      QVERIFY2(files.contains(QLatin1String(name)), name);
      QVERIFY2(!files.value(QLatin1String(name)).isEmpty(), name);
    }
    ScriptedPrompter prompter;
    const auto doc = Load(dir.path(), prompter);
    CheckMasterData(*doc);
    for (const WeekRecord &week : doc->Weeks().Slots())
      CheckWeek(*doc, week);
  }
};

QUORIL_TEST_GUILESS_MAIN(SampleTest)
#include "test_sample.moc"
