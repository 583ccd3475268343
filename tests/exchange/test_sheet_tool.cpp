/*
 * Drives the command-line tool as a separate process to test exporting one congregation's sheet to
 * a PDF and importing it again. initTestCase builds a demo data set in a temporary directory and
 * picks a congregation other than ours whose every speaker has talks. It exports that
 * congregation's sheet and renders a plain PDF without a form, and the other tests read both
 * files. The tests compare JSON dumps and directory contents before and after each run to show
 * that exports, dry runs and refused imports leave the data directory as it was. Refusals must
 * exit with status 2 and give their reason on stderr.
 */
#include "PdfText.h"
#include "TestFiles.h"
#include "TestMain.h"
#include "ToolRun.h"
#include "exchange/SheetPdf.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Every run gets this same --today, so dumps taken in different tests are made against one date
// and compare equal when the data did not change.
const QString today = QStringLiteral("2024-06-12");

QJsonObject Dump(const QString &dir) {
  // Runs the dump command and parses its stdout; output that is not JSON gives a null document
  // whose object() is empty, so a comparison against it fails instead of crashing.
  return QJsonDocument::fromJson(RunTool({"dump", "--dir", dir, "--today", today}).out).object();
}

QJsonObject CongregationNamed(const QJsonObject &dump, const QString &name) {
  for (const QJsonValue &c : dump["congregations"].toArray())
    if (c["name"].toString() == name)
      return c.toObject();
  // An empty object when no congregation has that name; its "key" then reads as 0 in Brothers.
  return {};
}

// The brothers of a congregation with their talks, by name.
QMap<QString, QJsonValue> Brothers(const QJsonObject &dump, const QString &congregation) {
  // Speakers are matched to the congregation through its numeric key, because the speaker entries
  // carry congregationKey rather than the name.
  const int key = CongregationNamed(dump, congregation)["key"].toInt();
  QMap<QString, QJsonValue> out;
  for (const QJsonValue &s : dump["speakers"].toArray())
    if (s["congregationKey"].toInt() == key)
      out.insert(s["firstName"].toString() + u' ' + s["lastName"].toString(), s["talks"]);
  return out;
}

} // namespace

class SheetToolTest : public QObject {
  Q_OBJECT
private slots:
  void initTestCase();
  void roundTripIntoAnotherDataSet();
  void damagedSheets_data();
  void damagedSheets();
  void ownCongregationAndArguments();

private:
  // Data set built by the sample command once for all tests; roundTripIntoAnotherDataSet and
  // ownCongregationAndArguments check that later runs leave it unchanged.
  QTemporaryDir source;
  QTemporaryDir mail; // where sheets lie
  // Dump taken right after the sample was built, the reference for later dumps of source.
  QJsonObject sourceDump;
  QString exported;
  // Key of the exported congregation, passed to sheet export as --congregation.
  int exportedKey = 0;
  QString sheet;    // the sheet of that congregation
  QString plainPdf; // a PDF without a form
};

void SheetToolTest::initTestCase() {
  QCOMPARE(RunTool({"sample", "--size", "demo", "--dir", source.path(), "--today", today}).exitCode,
           0);
  sourceDump = Dump(source.path());
  // Our own congregation is skipped below, because importing its sheet is refused (see
  // ownCongregationAndArguments).
  const int ours = sourceDump["settings"].toObject()["ourCongregationKey"].toInt();
  // A congregation whose brothers all give talks: the sheet holds them all.
  QHash<int, bool> complete;
  for (const QJsonValue &s : sourceDump["speakers"].toArray()) {
    const int key = s["congregationKey"].toInt();
    // value(key, true) starts each congregation as complete, and one speaker with empty talks
    // turns it false for good; e.g. speakers with talks [3], [], [5] give true, false, false.
    complete[key] = complete.value(key, true) && !s["talks"].toArray().isEmpty();
  }
  for (const QJsonValue &c : sourceDump["congregations"].toArray())
    if (c["key"].toInt() != ours && complete.value(c["key"].toInt())) {
      exported = c["name"].toString();
      exportedKey = c["key"].toInt();
      break;
    }
  // Stops the whole test case when the sample has no such congregation, since every later test
  // needs exported and sheet.
  QVERIFY(!exported.isEmpty());
  sheet = QDir(mail.path()).filePath("liste.pdf");
  const ToolRun out = RunTool({"sheet", "export", "--congregation", QString::number(exportedKey),
                               "--out", sheet, "--dir", source.path(), "--today", today});
  QVERIFY2(out.exitCode == 0, out.err.constData());
  // Rendered from the same data without a form; damagedSheets_data uses it as the base for sheets
  // with a hand-made metadata field.
  plainPdf = QDir(mail.path()).filePath("plain.pdf");
  QCOMPARE(RunTool({"render", "coordinators", "--out", plainPdf, "--dir", source.path(), "--today",
                    today})
               .exitCode,
           0);
}

// The sheet's pages are readable, and its data brings the brothers and
// their talks into another data set; a second import changes nothing.
void SheetToolTest::roundTripIntoAnotherDataSet() {
  QCOMPARE(Dump(source.path()), sourceDump); // exporting changes nothing
  const QMap<QString, QJsonValue> expected = Brothers(sourceDump, exported);
  // At least two brothers, so the sheet is shown to carry more than a single speaker.
  QVERIFY(expected.size() >= 2);
  const QString text = PdfText(sheet);
  QVERIFY(text.contains(exported));
  for (const QString &name : expected.keys())
    QVERIFY2(text.contains(name), qPrintable(name));

  QTemporaryDir target;
  // The target is built with --seed 7, unlike the source, and the sheet is imported into it.
  QCOMPARE(
      RunTool({"sample", "--size", "demo", "--dir", target.path(), "--today", today, "--seed", "7"})
          .exitCode,
      0);
  const ToolRun in = RunTool({"sheet", "import", sheet, "--dir", target.path(), "--today", today});
  QVERIFY2(in.exitCode == 0, in.err.constData());
  const QJsonObject result = QJsonDocument::fromJson(in.out).object();
  QVERIFY(result["applied"].toBool());
  QCOMPARE(result["languages"].toArray(), QJsonArray{QStringLiteral("Türkçe")});
  const QMap<QString, QJsonValue> got = Brothers(Dump(target.path()), exported);
  // Only the exported brothers must be present with equal talks; the target may hold other
  // brothers, so the maps are not compared whole.
  for (auto it = expected.begin(); it != expected.end(); ++it) {
    QVERIFY2(got.contains(it.key()), qPrintable(it.key()));
    QCOMPARE(got.value(it.key()), it.value());
  }

  // A second import of the same sheet must add nothing and leave every file in the directory as it
  // was.
  const auto before = DirectoryContents(target.path());
  const ToolRun again =
      RunTool({"sheet", "import", sheet, "--dir", target.path(), "--today", today});
  QCOMPARE(again.exitCode, 0);
  QCOMPARE(QJsonDocument::fromJson(again.out)["result"]["added"].toInt(), 0);
  QVERIFY(DirectoryContents(target.path()) == before);
}

void SheetToolTest::damagedSheets_data() {
  QTest::addColumn<QByteArray>("bytes");
  QTest::addColumn<QString>("reason");
  const QByteArray plain = ReadFile(plainPdf);
  const QByteArray good = ReadFile(sheet);
  QVERIFY(!plain.isEmpty() && !good.isEmpty());
  // Wraps the given text as the metadata field of the plain PDF; a failure only logs a warning, so
  // the row still runs with whatever out holds.
  const auto withMeta = [&](const QByteArray &json) {
    QByteArray out;
    QString error;
    if (!SheetPdf::AddMeta(plain, json, &out, &error))
      qWarning("%s", qPrintable(error));
    return out;
  };
  // Each row pairs the file's bytes with a fragment the tool's stderr must contain; an empty file
  // gets the same reason as a text file.
  QTest::newRow("not a PDF") << QByteArray("Merhaba, bu bir metin.\n") << "PDF dosyası değil";
  QTest::newRow("empty") << QByteArray() << "PDF dosyası değil";
  QTest::newRow("no field") << plain << "_meta alanı yok";
  QTest::newRow("bad JSON") << withMeta("{\"congregation\": {") << "JSON bozuk";
  QTest::newRow("empty field") << withMeta("") << "boş";
  QTest::newRow("JSON not an object") << withMeta("[\"Kuzey\"]") << "nesnesi değil";
  QTest::newRow("no officialName")
      << withMeta(R"({"congregation":{"number":"1"},"speakers":[]})") << "officialName";
  QTest::newRow("no speakers") << withMeta(R"({"congregation":{"officialName":"Kuzey"}})")
                               << "speakers";
  // Half of a valid sheet keeps the PDF header but loses the rest, so it is refused with a reading
  // failure rather than as not being a PDF.
  QTest::newRow("cut in half") << good.left(good.size() / 2) << "okunamadı";
  // The header plus MaxFileBytes spaces makes the file larger than the limit by the header's
  // length, so the size check refuses it.
  QByteArray huge = "%PDF-1.4\n";
  huge.append(SheetPdf::MaxFileBytes, ' ');
  QTest::newRow("over 16 MiB") << huge << "16 MB";
}

// Refused with the reason, exit status 2, and the data directory as it was.
void SheetToolTest::damagedSheets() {
  QFETCH(QByteArray, bytes);
  QFETCH(QString, reason);
  QTemporaryDir target;
  QCOMPARE(RunTool({"sample", "--size", "demo", "--dir", target.path(), "--today", today}).exitCode,
           0);
  const QString path = QDir(mail.path()).filePath("bozuk.pdf");
  QVERIFY(WriteFile(path, bytes));
  const auto before = DirectoryContents(target.path());
  // The same file is tried as a dry run and as a real import; each must exit with 2, print nothing
  // on stdout and name the reason.
  for (const bool dry : {true, false}) {
    QStringList args{"sheet", "import", path, "--dir", target.path(), "--today", today};
    if (dry)
      args << "--dry-run";
    const ToolRun run = RunTool(args);
    QCOMPARE(run.exitCode, 2);
    QVERIFY(run.out.isEmpty());
    QVERIFY2(QString::fromLocal8Bit(run.err).contains(reason), run.err.constData());
  }
  QVERIFY(DirectoryContents(target.path()) == before);
}

void SheetToolTest::ownCongregationAndArguments() {
  const int ours = sourceDump["settings"].toObject()["ourCongregationKey"].toInt();
  const QString own = QDir(mail.path()).filePath("kendi.pdf");
  QCOMPARE(RunTool({"sheet", "export", "--congregation", QString::number(ours), "--out", own,
                    "--dir", source.path(), "--today", today})
               .exitCode,
           0);
  const auto before = DirectoryContents(source.path());
  // The sheet of our own congregation, imported into the data set it came from, is refused with
  // status 2.
  const ToolRun refused =
      RunTool({"sheet", "import", own, "--dir", source.path(), "--today", today});
  QCOMPARE(refused.exitCode, 2);
  QVERIFY(refused.err.contains("kendi cemaatimiz"));
  // An existing file is replaced only after a question, which the tool answers no.
  const ToolRun exists = RunTool({"sheet", "export", "--congregation", QString::number(ours),
                                  "--out", own, "--dir", source.path(), "--today", today});
  QCOMPARE(exists.exitCode, 2);
  QVERIFY(exists.err.contains("zaten var"));
  // A dry run shows the plan and writes nothing.
  QTemporaryDir empty;
  // An empty directory takes the dry run, so the congregation is new there and the plan holds one
  // brother entry per brother of the exported congregation.
  const ToolRun dry = RunTool({"sheet", "import", sheet, "--dir", empty.path(), "--dry-run"});
  QCOMPARE(dry.exitCode, 0);
  const QJsonObject plan = QJsonDocument::fromJson(dry.out).object();
  QVERIFY(!plan["applied"].toBool());
  QVERIFY(plan["congregation"]["new"].toBool());
  QCOMPARE(plan["brothers"].toArray().size(), Brothers(sourceDump, exported).size());
  // Each command line is refused with status 2: no subcommand, import without a file, a
  // --congregation of 9999, export without --congregation, and --out given to import.
  for (const QStringList &bad : {QStringList{"sheet"}, QStringList{"sheet", "import"},
                                 QStringList{"sheet", "export", "--congregation", "9999", "--out",
                                             own + "x", "--dir", source.path()},
                                 QStringList{"sheet", "export", "--out", own},
                                 QStringList{"sheet", "import", own, "--out", own}})
    QCOMPARE(RunTool(bad).exitCode, 2);
  // No run in this test, refused or not, may change anything in source.
  QVERIFY(DirectoryContents(source.path()) == before);
}

QUORIL_TEST_MAIN(SheetToolTest)
#include "test_sheet_tool.moc"
