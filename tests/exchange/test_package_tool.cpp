#include "TestFiles.h"
#include "ToolRun.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QString today = QStringLiteral("2024-06-12");

QJsonObject Dump(const QString &dir) {
  const ToolRun run = RunTool({"dump", "--dir", dir, "--today", today});
  return QJsonDocument::fromJson(run.out).object();
}

QJsonObject CongregationNamed(const QJsonObject &dump, const QString &name) {
  for (const QJsonValue &c : dump["congregations"].toArray())
    if (c["name"].toString() == name)
      return c.toObject();
  return {};
}

// What the dump shows of a congregation and its brothers, without the
// keys, which differ between data sets; coordinators by name.
QJsonObject Comparable(const QJsonObject &dump, const QString &name) {
  QJsonObject c = CongregationNamed(dump, name);
  const int key = c["key"].toInt();
  QHash<int, QString> names;
  QJsonArray brothers;
  for (const QJsonValue &s : dump["speakers"].toArray()) {
    names[s["key"].toInt()] = s["firstName"].toString() + u' ' + s["lastName"].toString();
    if (s["congregationKey"].toInt() == key)
      brothers.append(QJsonObject{
          {"name", names[s["key"].toInt()]}, {"talks", s["talks"]}, {"flags", s["flags"]}});
  }
  for (const char *role : {"eldersCoordinatorKey", "secretaryKey", "talkCoordinatorKey"})
    c[role] = names.value(c[role].toInt());
  for (const char *own :
       {"key", "recordNumber", "circuitKey", "mapFile", "meetingDayOdd", "meetingDayEven"})
    c.remove(own);
  c["brothers"] = brothers;
  return c;
}

} // namespace

class PackageToolTest : public QObject {
  Q_OBJECT
private slots:
  void initTestCase();
  void roundTripAndSecondImport();
  void dryRunAndRefusals();
  void exportProgramme();

private:
  QTemporaryDir source;
  QJsonObject sourceDump;
  QString exported; // a congregation with brothers who can all be exported
};

void PackageToolTest::initTestCase() {
  QCOMPARE(RunTool({"sample", "--size", "demo", "--dir", source.path(), "--today", today}).exitCode,
           0);
  sourceDump = Dump(source.path());
  const int ours = sourceDump["settings"].toObject()["ourCongregationKey"].toInt();
  // Brothers without a talk stay at home; take a congregation where every
  // brother has one, so the whole congregation travels.
  QHash<int, bool> complete;
  for (const QJsonValue &s : sourceDump["speakers"].toArray()) {
    const int key = s["congregationKey"].toInt();
    complete[key] = complete.value(key, true) && !s["talks"].toArray().isEmpty();
  }
  for (const QJsonValue &c : sourceDump["congregations"].toArray())
    if (c["key"].toInt() != ours && complete.value(c["key"].toInt()) && c["circuitKey"].toInt()) {
      exported = c["name"].toString();
      break;
    }
  QVERIFY(!exported.isEmpty());
}

void PackageToolTest::roundTripAndSecondImport() {
  QTemporaryDir target;
  const QString package = QDir(target.path()).filePath("paket.c1d");
  const int key = CongregationNamed(sourceDump, exported)["key"].toInt();
  const ToolRun out = RunTool({"package", "export", "--congregation", QString::number(key), "--out",
                               package, "--dir", source.path(), "--today", today});
  QVERIFY2(out.exitCode == 0, out.err.constData());
  QCOMPARE(Dump(source.path()), sourceDump); // exporting changes nothing

  QTemporaryDir empty;
  const ToolRun in =
      RunTool({"package", "import", package, "--dir", empty.path(), "--today", today});
  QVERIFY2(in.exitCode == 0, in.err.constData());
  QVERIFY(QJsonDocument::fromJson(in.out)["applied"].toBool());
  QJsonObject expected = Comparable(sourceDump, exported);
  QJsonObject got = Comparable(Dump(empty.path()), exported);
  // An empty data set has no circuits.
  QCOMPARE(got["brothers"], expected["brothers"]);
  expected.remove("brothers");
  got.remove("brothers");
  QCOMPARE(got, expected);

  const auto before = DirectoryContents(empty.path());
  const ToolRun again =
      RunTool({"package", "import", package, "--dir", empty.path(), "--today", today});
  QCOMPARE(again.exitCode, 0);
  QVERIFY(DirectoryContents(empty.path()) == before);
}

void PackageToolTest::dryRunAndRefusals() {
  QTemporaryDir target;
  QTemporaryDir mail;
  RunTool({"dump", "--dir", target.path(), "--today", today});
  const QString package = QDir(mail.path()).filePath("paket.c1d");
  const int ours = sourceDump["settings"].toObject()["ourCongregationKey"].toInt();
  QCOMPARE(RunTool({"package", "export", "--congregation", QString::number(ours), "--out", package,
                    "--dir", source.path(), "--today", today})
               .exitCode,
           0);
  // The file is there: replacing it needs a person to say yes.
  const ToolRun exists = RunTool({"package", "export", "--congregation", QString::number(ours),
                                  "--out", package, "--dir", source.path()});
  QCOMPARE(exists.exitCode, 2);
  QVERIFY(exists.err.contains("zaten var"));

  const auto before = DirectoryContents(target.path());
  const ToolRun dry = RunTool(
      {"package", "import", package, "--dir", target.path(), "--today", today, "--dry-run"});
  QCOMPARE(dry.exitCode, 0);
  const QJsonObject plan = QJsonDocument::fromJson(dry.out).object();
  QVERIFY(!plan["applied"].toBool());
  QVERIFY(plan["congregation"]["new"].toBool());
  QVERIFY(!plan["brothers"].toArray().isEmpty());
  QCOMPARE(plan["brothers"][0]["action"].toString(), QStringLiteral("add"));
  QVERIFY(DirectoryContents(target.path()) == before);

  // Our own congregation's package, back home: refused.
  const auto home = DirectoryContents(source.path());
  const ToolRun refused =
      RunTool({"package", "import", package, "--dir", source.path(), "--today", today});
  QCOMPARE(refused.exitCode, 2);
  QVERIFY(refused.out.isEmpty());
  QVERIFY(refused.err.contains("kendi cemaatimiz"));
  QVERIFY(DirectoryContents(source.path()) == home);

  QVERIFY(WriteFile(package, QByteArray()));
  QCOMPARE(RunTool({"package", "import", package, "--dir", target.path()}).exitCode, 2);
  QCOMPARE(RunTool({"package", "import", mail.path(), "--dir", target.path()}).exitCode, 2);
  QCOMPARE(RunTool({"package", "export", "--congregation", "999", "--out", package, "--dir",
                    target.path()})
               .exitCode,
           2);
  QCOMPARE(RunTool({"package", "import"}).exitCode, 2);
  QCOMPARE(RunTool({"package", "import", package, "--out", package}).exitCode, 2);
  QVERIFY(DirectoryContents(target.path()) == before);
}

void PackageToolTest::exportProgramme() {
  QTemporaryDir target;
  const QString file = QDir(target.path()).filePath("ptsched.txt");
  const ToolRun run = RunTool({"export-programme", "--from", today, "--weeks", "4", "--out", file,
                               "--dir", source.path(), "--today", today});
  QVERIFY2(run.exitCode == 0, run.err.constData());
  const QList<QByteArray> lines = ReadFile(file).split('\n');
  QCOMPARE(lines.size(), 7);
  QVERIFY(lines[0].startsWith("Week\tInTalkTitle"));
  // The week of --from (Wednesday) is the one meeting on Sunday 16 June.
  QVERIFY(lines[2].startsWith("Haz 16, 2024\t"));
  for (int l = 2; l < 6; ++l)
    QCOMPARE(lines[l].count('\t'), 32);
  for (const QStringList &bad : {QStringList{"--weeks", "0"}, QStringList{"--weeks", "x"},
                                 QStringList{"--from", "2024-13-01"}}) {
    QStringList args{"export-programme", "--from", today, "--weeks", "2", "--out", file};
    args[args.indexOf(bad[0]) + 1] = bad[1];
    QCOMPARE(RunTool(args).exitCode, 2);
  }
}

QTEST_GUILESS_MAIN(PackageToolTest)
#include "test_package_tool.moc"
