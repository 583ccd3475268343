/*
 * Drives the command-line tool through RunTool to check how it writes and reads congregations and
 * brothers as CSV files. One test makes a demo data set, exports both kinds, and imports them into
 * an empty directory. It compares the two dumps after Comparable has normalised them, then imports
 * again and expects nothing on disk to change. The other test feeds in a hand-written brothers
 * file to check dry runs, skipped rows and refusals with exit code 2. Comparable swaps every key
 * for a name, so that records from two data sets can be compared by what they say.
 */
#include "TestFiles.h"
#include "TestMain.h"
#include "ToolRun.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

namespace {

// Every tool call gets this fixed day through --today, so output that depends on the current week
// is the same on each run.
const QString today = QStringLiteral("2024-06-12");

QJsonObject Json(const QByteArray &bytes) { return QJsonDocument::fromJson(bytes).object(); }

// Runs the dump command over a data directory and parses its standard output; output that is not
// JSON gives an empty object, which then fails the comparisons.
QJsonObject Dump(const QString &dir) {
  return Json(RunTool({"dump", "--dir", dir, "--today", today}).out);
}

// What a dump says of congregations and brothers, with every key replaced
// by the name it stands for (keys differ between data sets).
QJsonObject Comparable(const QJsonObject &dump) {
  // Each table maps a dump key to a readable name; a brother's name is his first and last name
  // joined by one space.
  QHash<int, QString> brothers, congregations, circuits;
  for (const QJsonValue &s : dump["speakers"].toArray())
    brothers[s["key"].toInt()] = s["firstName"].toString() + u' ' + s["lastName"].toString();
  for (const QJsonValue &c : dump["congregations"].toArray())
    congregations[c["key"].toInt()] = c["name"].toString();
  for (const QJsonValue &c : dump["circuits"].toArray())
    circuits[c["key"].toInt()] = c["name"].toString();
  QJsonArray outCongregations;
  for (const QJsonValue &value : dump["congregations"].toArray()) {
    QJsonObject c = value.toObject();
    // A key missing from the tables, such as 0 for an office nobody holds, becomes an empty string
    // through QHash::value, so both sides still compare equal.
    c["circuitKey"] = circuits.value(c["circuitKey"].toInt());
    for (const char *role : {"eldersCoordinatorKey", "secretaryKey", "talkCoordinatorKey"})
      c[role] = brothers.value(c[role].toInt());
    // These fields hold values of one data set alone, so they are dropped before the two dumps are
    // compared.
    for (const char *own : {"key", "recordNumber", "mapFile"})
      c.remove(own);
    outCongregations.append(c);
  }
  // Namesakes stand in the order they were added, which differs.
  QList<QJsonObject> list;
  // Each brother becomes an object of names and talks only, so no key of either data set enters
  // the comparison.
  for (const QJsonValue &s : dump["speakers"].toArray())
    list.append(QJsonObject{{"name", brothers[s["key"].toInt()]},
                            {"congregation", congregations.value(s["congregationKey"].toInt())},
                            {"talks", s["talks"]},
                            // elder and servant: suspension is not in the file
                            {"rank", s["flags"].toInt() & 0x18}});
  // Sorting by the compact JSON text gives one fixed order for any set of objects, whatever order
  // the dump listed them in.
  const auto text = [](const QJsonObject &o) {
    return QJsonDocument(o).toJson(QJsonDocument::Compact);
  };
  std::sort(list.begin(), list.end(),
            [&](const QJsonObject &a, const QJsonObject &b) { return text(a) < text(b); });
  QJsonArray outBrothers;
  for (const QJsonObject &o : list)
    outBrothers.append(o);
  return {{"congregations", outCongregations}, {"brothers", outBrothers}};
}

} // namespace

class CsvToolTest : public QObject {
  Q_OBJECT
private slots:
  void roundTripThenNothingChanges();
  void dryRunSkippedRowsAndRefusals();
};

// The demo's congregations and brothers, written out and read into an
// empty directory, dump as they were; reading them in again changes
// nothing.
void CsvToolTest::roundTripThenNothingChanges() {
  // Three separate directories: the sampled data set, the one imported into, and the CSV files
  // themselves; QTemporaryDir removes each one when the test ends.
  QTemporaryDir source, target, files;
  QCOMPARE(RunTool({"sample", "--size", "demo", "--dir", source.path(), "--today", today}).exitCode,
           0);
  const QString congregations = QDir(files.path()).filePath("cemaatler.csv");
  const QString brothers = QDir(files.path()).filePath("biraderler.csv");
  QCOMPARE(
      RunTool({"csv", "export", "congregations", "--out", congregations, "--dir", source.path()})
          .exitCode,
      0);
  QCOMPARE(
      RunTool({"csv", "export", "brothers", "--out", brothers, "--dir", source.path()}).exitCode,
      0);
  // The congregations file must start with the UTF-8 byte order mark and a quoted header whose
  // first two columns are the congregation and its circuit.
  QVERIFY(ReadFile(congregations).startsWith("\xEF\xBB\xBF\"Cemaat\",\"Çevre\","));

  // Congregations are imported first because a brother row that names a congregation the data set
  // lacks is skipped, as the second test shows.
  for (const auto &[kind, path] :
       {std::pair{"congregations", congregations}, std::pair{"brothers", brothers}}) {
    const ToolRun run = RunTool({"csv", "import", kind, path, "--dir", target.path()});
    QVERIFY2(run.exitCode == 0, run.err.constData());
    // Anything written to standard error would be a reported row problem, so a clean import leaves
    // it empty.
    QVERIFY2(run.err.isEmpty(), run.err.constData());
    const QJsonObject out = Json(run.out);
    QVERIFY(out["applied"].toBool());
    QVERIFY(out["added"].toInt() > 0);
    QCOMPARE(out["skipped"].toArray().size(), 0);
  }
  const QJsonObject expected = Comparable(Dump(source.path()));
  // Guards against a pass where both dumps are empty and therefore equal.
  QVERIFY(expected["brothers"].toArray().size() > 10);
  QCOMPARE(Comparable(Dump(target.path())), expected);

  // The snapshot proves that a second import writes no file at all.
  const auto before = DirectoryContents(target.path());
  for (const auto &[kind, path] :
       {std::pair{"congregations", congregations}, std::pair{"brothers", brothers}}) {
    const QJsonObject out =
        Json(RunTool({"csv", "import", kind, path, "--dir", target.path()}).out);
    QCOMPARE(out["applied"].toBool(), false);
    // Every row of the file must be reported as unchanged, and none as added or changed.
    QCOMPARE(out["added"].toInt() + out["changed"].toInt(), 0);
    QCOMPARE(out["unchanged"].toInt(), out["rows"].toArray().size());
  }
  QVERIFY(DirectoryContents(target.path()) == before);
}

void CsvToolTest::dryRunSkippedRowsAndRefusals() {
  QTemporaryDir dir, files;
  // The data files a first start creates are there before anything is compared.
  QCOMPARE(RunTool({"dump", "--dir", dir.path(), "--today", today}).exitCode, 0);
  const QString path = QDir(files.path()).filePath("biraderler.csv");
  QVERIFY(WriteFile(path, "\xEF\xBB\xBF"
                          "Ad,Soyad,Cemaat,Telefon 1,Telefon 2,Telefon 3,E-posta,"
                          "Adres 1,Adres 2,Görev,Konuşmalar\r\n"
                          "Veli,Tan,,,,,,,,,12\r\n"
                          "Cem,Er,Yok,,,,,,,,\r\n"));
  // The snapshot is taken after the dump has created the data files, so only the import can change
  // the directory.
  const auto before = DirectoryContents(dir.path());
  ToolRun run = RunTool({"csv", "import", "brothers", path, "--dir", dir.path(), "--dry-run"});
  QCOMPARE(run.exitCode, 0);
  QVERIFY2(run.err.contains("3. satır, Cemaat (\"Yok\")"), run.err.constData());
  QJsonObject out = Json(run.out);
  QCOMPARE(out["applied"].toBool(), false);
  // An empty congregation is accepted and the row is added; a named but unknown one is skipped
  // with the problem noCongregation.
  QCOMPARE(out["rows"].toArray().at(0)["action"].toString(), QStringLiteral("add"));
  QCOMPARE(out["skipped"].toArray().at(0)["problem"].toString(), QStringLiteral("noCongregation"));
  QVERIFY(DirectoryContents(dir.path()) == before);

  // The wrong kind, and words the command does not know.
  run = RunTool({"csv", "import", "congregations", path, "--dir", dir.path()});
  // Importing a brothers file as congregations is refused with exit code 2, and the message names
  // the kind of file it found.
  QCOMPARE(run.exitCode, 2);
  QVERIFY(run.err.contains("biraderler dosyası"));
  // An unknown kind and an export without --out are both refused with exit code 2.
  QCOMPARE(RunTool({"csv", "import", "talks", path, "--dir", dir.path()}).exitCode, 2);
  QCOMPARE(RunTool({"csv", "export", "brothers", "--dir", dir.path()}).exitCode, 2);
  // None of the refusals may touch the data files.
  QVERIFY(DirectoryContents(dir.path()) == before);

  // Without --dry-run the same file is applied, and only the row without a congregation is added.
  run = RunTool({"csv", "import", "brothers", path, "--dir", dir.path()});
  QCOMPARE(run.exitCode, 0);
  QCOMPARE(Json(run.out)["result"].toObject()["added"].toInt(), 1);
}

QUORIL_TEST_GUILESS_MAIN(CsvToolTest)
#include "test_csv_tool.moc"
