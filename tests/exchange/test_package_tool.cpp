#include "PackageBytes.h"
#include "TestFiles.h"
#include "TestMain.h"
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
  void namesakesAndTheirOption();
  void damagedPackages_data();
  void damagedPackages();
  void weekOptionsOutsideTheWindow_data();
  void weekOptionsOutsideTheWindow();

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

// A brother of another congregation with a package brother's name is
// selected and moved, and named with his congregation; --no-namesakes
// leaves him where he is.
void PackageToolTest::namesakesAndTheirOption() {
  QJsonObject someone;
  for (const QJsonValue &s : sourceDump["speakers"].toArray())
    if (s["congregationKey"].toInt() != 0 &&
        s["congregationKey"].toInt() !=
            sourceDump["settings"].toObject()["ourCongregationKey"].toInt()) {
      someone = s.toObject();
      break;
    }
  QVERIFY(!someone.isEmpty());
  QString now;
  for (const QJsonValue &c : sourceDump["congregations"].toArray())
    if (c["key"].toInt() == someone["congregationKey"].toInt())
      now = c["name"].toString();
  QTemporaryDir mail;
  const QString package = QDir(mail.path()).filePath("yeni.c1d");
  PackageBytes p(QStringLiteral("Yepyeni"));
  p.AddBrother(someone["firstName"].toString(), someone["lastName"].toString());
  QVERIFY(WriteFile(package, p.bytes));
  const auto before = DirectoryContents(source.path());
  for (const bool without : {false, true}) {
    QStringList args{"package",     "import",  package, "--dir",
                     source.path(), "--today", today,   "--dry-run"};
    if (without)
      args << "--no-namesakes";
    const ToolRun run = RunTool(args);
    QVERIFY2(run.exitCode == 0, run.err.constData());
    const QJsonObject row = QJsonDocument::fromJson(run.out)["brothers"][0].toObject();
    QCOMPARE(row["action"].toString(), QStringLiteral("namesake"));
    QCOMPARE(row["congregationNow"].toString(), now);
    QCOMPARE(row["selected"].toBool(), !without);
  }
  QVERIFY(DirectoryContents(source.path()) == before);
}

// A damaged package is refused with the record named, exit 2, and
// every data file as it was.
void PackageToolTest::damagedPackages_data() {
  QTest::addColumn<QByteArray>("bytes");
  QTest::addColumn<QString>("reason");
  PackageBytes p(QStringLiteral("Yepyeni"));
  p.AddBrother(QStringLiteral("Ali"), QStringLiteral("Kaya"));
  p.AddBrother(QStringLiteral("Veli"), QStringLiteral("Demir"));
  QTest::newRow("cut short") << p.bytes.left(1000) << "1000 bayt";
  PackageBytes utf8 = p;
  utf8.Raw(2, 0, QStringLiteral("Özgür").toUtf8());
  QTest::newRow("UTF-8") << utf8.bytes << "kayıt 2) hatalı: adı alanı UTF-8";
  PackageBytes zero = p;
  zero.Byte(1, 290, 7);
  QTest::newRow("zero area") << zero.bytes << "kayıt 1) hatalı";
}

void PackageToolTest::damagedPackages() {
  QFETCH(QByteArray, bytes);
  QFETCH(QString, reason);
  QTemporaryDir mail;
  const QString package = QDir(mail.path()).filePath("bozuk.c1d");
  QVERIFY(WriteFile(package, bytes));
  const auto before = DirectoryContents(source.path());
  const ToolRun run =
      RunTool({"package", "import", package, "--dir", source.path(), "--today", today});
  QCOMPARE(run.exitCode, 2);
  QVERIFY(run.out.isEmpty());
  QVERIFY2(QString::fromUtf8(run.err).contains(reason), run.err.constData());
  QVERIFY(run.err.contains("bozuk.c1d: "));
  QVERIFY(DirectoryContents(source.path()) == before);
}

// Every option that names a week refuses one outside the programme
// window (with --today 2024-06-12: 2014-12-15 to 2034-02-12), before
// anything is written.
void PackageToolTest::weekOptionsOutsideTheWindow_data() {
  QTest::addColumn<QStringList>("arguments");
  QTest::addColumn<QString>("reason");
  const QString window = QStringLiteral("runs from 2014-12-15 to 2034-02-12");
  QTest::newRow("export-programme --from 2060")
      << QStringList{"export-programme", "--from", "2060-01-01", "--weeks", "4"}
      << "--from 2060-01-01 is outside the programme window, which " + window;
  QTest::newRow("export-programme --from 2010")
      << QStringList{"export-programme", "--from", "2010-05-05", "--weeks", "4"} << window;
  QTest::newRow("export-programme past the end")
      << QStringList{"export-programme", "--from", "2034-01-01", "--weeks", "10"}
      << "with 10 weeks runs past the programme window";
  QTest::newRow("ics --from") << QStringList{"ics", "--congregation", "--from", "2099-12-01"}
                              << window;
  QTest::newRow("render programme --from")
      << QStringList{"render", "programme", "--from", "2001-01-01", "--weeks", "2"} << window;
  QTest::newRow("render local-talk-form --from")
      << QStringList{"render", "local-talk-form", "--from", "2050-01-01", "--weeks", "2"} << window;
  QTest::newRow("render incoming-letter --week")
      << QStringList{"render", "incoming-letter", "--week", "2040-03-03"}
      << "--week 2040-03-03 is outside the programme window";
  QTest::newRow("render outgoing-notice --week")
      << QStringList{"render", "outgoing-notice", "--week", "2012-03-03", "--slot", "0"} << window;
}

void PackageToolTest::weekOptionsOutsideTheWindow() {
  QFETCH(QStringList, arguments);
  QFETCH(QString, reason);
  QTemporaryDir target;
  const QString out = QDir(target.path()).filePath("out");
  const auto before = DirectoryContents(source.path());
  const ToolRun run =
      RunTool(arguments + QStringList{"--out", out, "--dir", source.path(), "--today", today});
  QCOMPARE(run.exitCode, 2);
  QVERIFY2(QString::fromUtf8(run.err).contains(reason), run.err.constData());
  QVERIFY(!QFile::exists(out));
  QVERIFY(DirectoryContents(source.path()) == before);
}

QUORIL_TEST_GUILESS_MAIN(PackageToolTest)
#include "test_package_tool.moc"
