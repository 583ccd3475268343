/*
 * Runs the command-line tool through RunTool and checks its exit code, standard output and
 * standard error. It covers the dump command's JSON for an empty directory and for hand-built data
 * files, the talks import command in dry and real runs, help output, and argument errors. Each
 * test writes into its own QTemporaryDir and passes --today so the week numbers in the JSON are
 * fixed. DirectoryListing then shows which files a run left behind.
 */
#include "SpeakerFiles.h"
#include "TestFiles.h"
#include "TestMain.h"
#include "ToolRun.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

#include <cstring>

class ToolTest : public QObject {
  Q_OBJECT
private slots:
  void dumpEmptyDirectory() {
    QTemporaryDir dir;
    // With today set to 2024-06-12, the window starts at week 780 and today's week is 1276.
    const ToolRun run = RunTool({"dump", "--dir", dir.path(), "--today", "2024-06-12"});
    QCOMPARE(run.exitCode, 0);
    const QJsonObject json = QJsonDocument::fromJson(run.out).object();
    QCOMPARE(json.value("today").toString(), QStringLiteral("2024-06-12"));
    QCOMPARE(json.value("windowFirst").toInt(), 780);
    QCOMPARE(json.value("todayWeek").toInt(), 1276);
    QCOMPARE(json.value("consoleWeek").toInt(), 1276);
    QCOMPARE(json.value("languageCode").toString(), QStringLiteral("turkish"));
    const QJsonObject settings = json.value("settings").toObject();
    QCOMPARE(settings.value("leftMargin").toInt(), 20);
    QCOMPARE(settings.value("programmeTitle").toString(), QStringLiteral("Umumi İbadet Programı"));
    QCOMPARE(settings.value("fonts").toObject().size(), 7);
    QCOMPARE(settings.value("fonts")["TitleFont"]["height"].toInt(), -27);
    // Dumping an empty directory creates exactly these three files.
    QCOMPARE(DirectoryListing(dir.path()),
             QStringList({"cong.dat=256", "speakers.dat=256", "xtend.dat=128"}));
  }

  // A data file that cannot be read stops the dump before anything is
  // created, as the program would refuse to write it.
  void dumpRefusesUnreadableFile() {
    QTemporaryDir dir;
    // A directory named cong.dat exists but cannot be read as a file. The empty listing at the end
    // shows that the directory is not listed and that no file was created.
    QVERIFY(QDir(dir.path()).mkdir("cong.dat"));
    const ToolRun run = RunTool({"dump", "--dir", dir.path(), "--today", "2024-06-12"});
    // Exit code 2, with nothing on stdout, as for bad arguments.
    QCOMPARE(run.exitCode, 2);
    QVERIFY(run.out.isEmpty());
    // Only the start of the message is matched.
    QVERIFY2(run.err.contains("cong.dat var ama okunam"), run.err.constData());
    QCOMPARE(DirectoryListing(dir.path()), QStringList());
  }

  // history.dat holds weeks 780, 781, 1276, 1275 and 1781 in that order:
  // only 781 and 1276 fit the window and the order.
  void dumpSchedule() {
    QTemporaryDir dir;
    QByteArray history;
    for (const int week : {780, 781, 1276, 1275, 1781}) {
      // Each history record is 64 bytes: week number little-endian at 0..1, talk number at 4, and
      // an in-use byte at 20.
      QByteArray r(64, '\0');
      r[0] = char(week & 0xFF);
      r[1] = char(week >> 8);
      r[4] = 7;  // talk
      r[20] = 1; // in use
      history += r;
    }
    QVERIFY(WriteFile(QDir(dir.path()).filePath("history.dat"), history));
    // The dump's availability list, checked at the end, comes from these two 8-byte records.
    QVERIFY(WriteFile(QDir(dir.path()).filePath("blackout.dat"),
                      QByteArray::fromHex("0000fc0400000000"
                                          "0500fd0400000000")));
    // A 144-byte event record: week 1100 little-endian at 0..1, flags at 2, and the name from byte
    // 4 in the same single-byte code page the congregation test uses.
    QByteArray event(144, '\0');
    event[0] = char(1100 & 0xFF);
    event[1] = char(1100 >> 8);
    event[2] = 4;
    event[4] = char(0xC7); // Ç
    QVERIFY(WriteFile(QDir(dir.path()).filePath("special.dat"), event));
    // Three 32-byte bitmaps of 256 talks (wanted, high, low), where bit k of byte b is talk 8b + k
    // + 1. Byte 1 = 0x03 gives talks 9 and 10, byte 32 bit 0 gives talk 1, and byte 95 bit 7 gives
    // talk 256.
    QByteArray wishes(96, '\0');
    wishes[1] = 0x03;             // talks 9 and 10 wanted
    wishes[32] = 0x01;            // talk 1 high
    wishes[64 + 31] = char(0x80); // talk 256 low
    QVERIFY(WriteFile(QDir(dir.path()).filePath("wishlist.dat"), wishes));
    const ToolRun run = RunTool({"dump", "--dir", dir.path(), "--today", "2024-06-12"});
    QCOMPARE(run.exitCode, 0);
    const QJsonObject json = QJsonDocument::fromJson(run.out).object();
    const QJsonArray events = json.value("events").toArray();
    QCOMPARE(events.size(), 1);
    QCOMPARE(events[0].toObject().value("week").toInt(), 1100);
    QCOMPARE(events[0].toObject().value("flags").toInt(), 4);
    QCOMPARE(events[0].toObject().value("name").toString(), QStringLiteral("Ç"));
    const QJsonObject wishList = json.value("wishList").toObject();
    QCOMPARE(wishList.value("wanted").toArray(), QJsonArray({9, 10}));
    QCOMPARE(wishList.value("high").toArray(), QJsonArray({1}));
    QCOMPARE(wishList.value("low").toArray(), QJsonArray({256}));
    const QJsonArray weeks = json.value("weeks").toArray();
    QCOMPARE(weeks.size(), 2);
    QCOMPARE(weeks[0].toObject().value("week").toInt(), 781);
    QCOMPARE(weeks[1].toObject().value("week").toInt(), 1276);
    QCOMPARE(weeks[1].toObject().value("talkNumber").toInt(), 7);
    // Every week lists six outgoing speaker keys, zeros included.
    QCOMPARE(weeks[1].toObject().value("outSpeakerKeys").toArray().size(), 6);
    const QJsonArray availability = json.value("availability").toArray();
    QCOMPARE(availability.size(), 1);
    QCOMPARE(availability[0].toObject().value("speakerKey").toInt(), 5);
    QCOMPARE(availability[0].toObject().value("week").toInt(), 1277);
  }

  void dumpSpeakers() {
    QTemporaryDir dir;
    SpeakerRecord kaya = Brother(3, QStringLiteral("Ali"), QStringLiteral("Kaya"), 0, 2);
    // The talks are set out of order and must come back sorted, as [3, 12].
    kaya.talks.Set(12, true);
    kaya.talks.Set(3, true);
    kaya.localRoles = 0x04;
    kaya.extraRecord = 2;
    QVERIFY(
        WriteFile(QDir(dir.path()).filePath("speakers.dat"),
                  SpeakerFile({Brother(1, QStringLiteral("Zeki"), QStringLiteral("Çam"), 8), kaya,
                               Brother(2, QStringLiteral("Can"), QStringLiteral("Ak"))})));
    const ToolRun run = RunTool({"dump", "--dir", dir.path(), "--today", "2024-06-12"});
    QCOMPARE(run.exitCode, 0);
    const QJsonObject json = QJsonDocument::fromJson(run.out).object();
    const QJsonArray speakers = json.value("speakers").toArray();
    QCOMPARE(speakers.size(), 3);
    QStringList order;
    for (const QJsonValue &s : speakers)
      order << s.toObject().value("lastName").toString();
    // Speakers are sorted by last name in Turkish order, so "Çam" falls between "Ak" and "Kaya",
    // not after "Kaya".
    QCOMPARE(order, QStringList({"Ak", "Çam", "Kaya"}));
    const QJsonObject k = speakers[2].toObject();
    QCOMPARE(k.value("firstName").toString(), QStringLiteral("Ali"));
    QCOMPARE(k.value("talks").toArray(), QJsonArray({3, 12}));
    QCOMPARE(k.value("key").toInt(), 3);
    QCOMPARE(k.value("recordNumber").toInt(), 3);
    QCOMPARE(k.value("extraRecord").toInt(), 2);
    QCOMPARE(k.value("flags").toInt(), 0x10);
    QCOMPARE(speakers[1].toObject().value("congregationKey").toInt(), 8);
    // No congregation chosen: the brothers without one are ours.
    const QJsonArray locals = json.value("localSpeakers").toArray();
    QCOMPARE(locals.size(), 2);
    QCOMPARE(locals[0].toObject(),
             QJsonObject({{"speakerKey", 2}, {"speakerIndex", 0}, {"roles", 0}}));
    QCOMPARE(locals[1].toObject(),
             QJsonObject({{"speakerKey", 3}, {"speakerIndex", 2}, {"roles", 4}}));
  }

  void dumpListsCongregationsInTurkishOrder() {
    QTemporaryDir dir;
    QByteArray cong(256, '\0');
    int key = 1;
    // windows-1254: ç = E7, ı = FD, İ = DD
    for (const char *name :
         {"Zeytinlik", "\347aml\375k", "Cem", "\375l\375ca", "inci", "Ilgaz", "\335nce"}) {
      QByteArray rec(256, '\0');
      rec.replace(0, qsizetype(std::strlen(name)), name);
      // Keys follow file order, 1 to 7.
      rec[174] = char(key++);
      cong += rec;
    }
    QVERIFY(WriteFile(QDir(dir.path()).filePath("cong.dat"), cong));
    const ToolRun run = RunTool({"dump", "--dir", dir.path(), "--today", "2024-06-12"});
    QCOMPARE(run.exitCode, 0);
    QStringList names;
    QList<int> keys;
    for (const QJsonValue &v :
         QJsonDocument::fromJson(run.out).object().value("congregations").toArray()) {
      names << v.toObject().value("name").toString();
      keys << v.toObject().value("key").toInt();
    }
    // Turkish order: ç after c, dotless ı/I before dotted i/İ, with case ignored. The names keep
    // their stored case.
    QCOMPARE(names, QStringList({"Cem", "çamlık", "Ilgaz", "ılıca", "İnce", "inci", "Zeytinlik"}));
    QCOMPARE(keys, QList<int>({3, 2, 6, 4, 7, 5, 1}));
  }

  // Every text of a congregation under its own key, read from its own
  // place in cong.dat.
  void dumpCongregationTexts() {
    QTemporaryDir dir;
    QByteArray rec(256, '\0');
    // Each field is written at its fixed offset within the 256-byte record.
    const auto put = [&rec](int offset, const char *text) {
      rec.replace(offset, qsizetype(std::strlen(text)), text);
    };
    put(0, "Kuzey");
    put(50, "Adres 1");
    put(91, "Adres 2");
    put(132, "0212 1");
    put(148, "0212 2");
    put(164, "10:00");
    rec[174] = 1; // key
    put(188, "18:30");
    put(198, "kuzey.jpg");
    rec[226] = 3; // Wednesday
    // A blank record comes first; only the second is listed, with recordNumber 1, its zero-based
    // place in the file.
    QVERIFY(WriteFile(QDir(dir.path()).filePath("cong.dat"), QByteArray(256, '\0') + rec));
    const ToolRun run = RunTool({"dump", "--dir", dir.path(), "--today", "2024-06-12"});
    QCOMPARE(run.exitCode, 0);
    const QJsonArray congregations =
        QJsonDocument::fromJson(run.out).object().value("congregations").toArray();
    QCOMPARE(congregations.size(), 1);
    QCOMPARE(congregations[0].toObject(), QJsonObject({{"name", "Kuzey"},
                                                       {"key", 1},
                                                       {"recordNumber", 1},
                                                       {"hallAddress1", "Adres 1"},
                                                       {"hallAddress2", "Adres 2"},
                                                       {"phone1", "0212 1"},
                                                       {"phone2", "0212 2"},
                                                       {"meetingTimeOdd", "10:00"},
                                                       {"meetingTimeEven", "18:30"},
                                                       {"circuitKey", 0},
                                                       {"eldersCoordinatorKey", 0},
                                                       {"secretaryKey", 0},
                                                       {"talkCoordinatorKey", 0},
                                                       {"mapFile", "kuzey.jpg"},
                                                       {"meetingDayOdd", 3},
                                                       {"meetingDayEven", 0}}));
  }

  void dumpTalksTopicsCircuitsHosts() {
    QTemporaryDir dir;
    // A 32-byte host record: name from byte 0 and key little-endian at 30..31.
    QByteArray host(32, '\0');
    host.replace(0, 6, "~Ahmet");
    host[30] = char(0x31); // 30001
    host[31] = char(0x75);
    QVERIFY(WriteFile(QDir(dir.path()).filePath("hospital.dat"), host));
    const ToolRun run = RunTool({"dump", "--dir", dir.path(), "--today", "2024-06-12"});
    QCOMPARE(run.exitCode, 0);
    const QJsonObject json = QJsonDocument::fromJson(run.out).object();
    const QJsonArray talks = json.value("talks").toArray();
    // Without talk.dat, the dump shows the 256 default talks. Slot 30 matches the defaults the
    // talk tests expect, and only non-zero topic keys are listed.
    QCOMPARE(talks.size(), 256);
    QCOMPARE(talks[30].toObject(), QJsonObject({{"title", "(başlık girilmedi)"},
                                                {"numberText", "31"},
                                                {"number", 31},
                                                {"topicKeys", QJsonArray({4})}}));
    QCOMPARE(talks[230].toObject().value("numberText").toString(), QStringLiteral("S-31"));
    const QJsonArray topics = json.value("topics").toArray();
    QCOMPARE(topics.size(), 10);
    // Topics come sorted by name, each with its own key; the first has key 5.
    QCOMPARE(topics[0].toObject(), QJsonObject({{"name", "Aile / Gençlik"}, {"key", 5}}));
    QCOMPARE(json.value("circuits").toArray(), QJsonArray());
    QCOMPARE(json.value("hosts").toArray(),
             QJsonArray({QJsonObject({{"name", "~Ahmet"}, {"key", 30001}})}));
  }

  // A dry run lists the changes and the lines it cannot read and writes
  // nothing; the real run writes talk.dat, and the flag may come anywhere.
  void talksImport() {
    QTemporaryDir dir;
    const QString titles = QDir(dir.path()).filePath("titles.txt");
    QVERIFY(WriteFile(titles, "7\tİsa'nın Öğrettikleri\nS-32 Düğün\n7 Yine\nbozuk satır\n"));
    // --dry-run comes before the action here, and --dir comes last.
    const QStringList dryRun{"talks", "--dry-run", "import", titles, "--dir", dir.path()};
    ToolRun run = RunTool(dryRun);
    QCOMPARE(run.exitCode, 0);
    QJsonObject json = QJsonDocument::fromJson(run.out).object();
    QCOMPARE(json.value("applied").toBool(), false);
    const QJsonArray changes = json.value("changes").toArray();
    QCOMPARE(changes.size(), 2);
    QCOMPARE(changes[0].toObject().value("talk").toInt(), 7);
    QCOMPARE(changes[0].toObject().value("to").toString(), QStringLiteral("İsa'nın Öğrettikleri"));
    // "S-32" is accepted as a talk number; after the real run it lands in slot 231.
    QCOMPARE(changes[1].toObject().value("numberText").toString(), QStringLiteral("S-32"));
    const QJsonArray rejected = json.value("rejected").toArray();
    QCOMPARE(rejected.size(), 2);
    // Rejected lines are numbered from 1, and each carries its text and a problem code.
    QCOMPARE(rejected[0].toObject(),
             QJsonObject({{"line", 3}, {"text", "7 Yine"}, {"problem", "duplicate"}}));
    QCOMPARE(rejected[1].toObject().value("problem").toString(), QStringLiteral("noNumber"));
    // The dry run must not create talk.dat.
    QVERIFY(!QFile::exists(QDir(dir.path()).filePath("talk.dat")));

    run = RunTool({"talks", "import", titles, "--dir", dir.path()});
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(QJsonDocument::fromJson(run.out).object().value("applied").toBool(), true);
    // No --today here; the dump is used only to read the stored titles.
    run = RunTool({"dump", "--dir", dir.path()});
    const QJsonArray talks = QJsonDocument::fromJson(run.out).object().value("talks").toArray();
    QCOMPARE(talks[6].toObject().value("title").toString(), QStringLiteral("İsa'nın Öğrettikleri"));
    QCOMPARE(talks[231].toObject().value("title").toString(), QStringLiteral("Düğün"));
  }

  // --help answers on stdout with the usage of every command and succeeds.
  void help_data() {
    QTest::addColumn<QString>("option");
    QTest::newRow("--help") << "--help";
    QTest::newRow("-h") << "-h";
    QTest::newRow("help") << "help";
  }
  void help() {
    QFETCH(QString, option);
    const ToolRun run = RunTool({option});
    QCOMPARE(run.exitCode, 0);
    // Help output goes only to stdout.
    QVERIFY(run.err.isEmpty());
    for (const char *command :
         {"quoril-tool dump", "quoril-tool sample", "quoril-tool render", "quoril-tool csv import"})
      QVERIFY2(run.out.contains(command), command);
  }

  // Each row must fail with exit code 2, an empty stdout and a message on stderr. --dry-run is a
  // talks option, so dump rejects it.
  void badArguments_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("no command") << QStringList{};
    QTest::newRow("unknown command") << QStringList{"frobnicate"};
    QTest::newRow("unknown option") << QStringList{"dump", "--colour", "red"};
    QTest::newRow("missing value") << QStringList{"dump", "--today"};
    QTest::newRow("bad date") << QStringList{"dump", "--today", "2024-13-01"};
    QTest::newRow("no such directory") << QStringList{"dump", "--dir", "/nonexistent/quoril"};
    QTest::newRow("stray word") << QStringList{"dump", "extra"};
    QTest::newRow("talks without a file") << QStringList{"talks", "import"};
    QTest::newRow("talks, unknown action") << QStringList{"talks", "export", "x.txt"};
    QTest::newRow("talks, unreadable file") << QStringList{"talks", "import", "/nonexistent/t.txt"};
    QTest::newRow("talks, two files") << QStringList{"talks", "import", "a.txt", "b.txt"};
    QTest::newRow("flag with dump") << QStringList{"dump", "--dry-run"};
  }
  void badArguments() {
    QFETCH(QStringList, arguments);
    const ToolRun run = RunTool(arguments);
    QCOMPARE(run.exitCode, 2);
    QVERIFY(run.out.isEmpty());
    QVERIFY(!run.err.isEmpty());
  }
};

QUORIL_TEST_GUILESS_MAIN(ToolTest)
#include "test_tool.moc"
