// Writes the seed corpora of the fuzz targets: a small, valid data
// directory made through the store's own operations, packed as each target
// expects its input.
//   quoril-fuzz-seeds OUTDIR   →   OUTDIR/<target>/seed-*
#include "FuzzDirectory.h"
#include "exchange/CsvExport.h"
#include "exchange/PackageExport.h"
#include "exchange/SheetExport.h"
#include "store/QrDoc.h"
#include "store/RecordText.h"
#include "store/StringTable.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <cstdio>

namespace {

// Meeting days differ on odd weeks (0, 1 and 2 by position) but are all 6 on even weeks; the table
// is sorted once after all three are added.
void AddCongregations(CQrDoc &doc) {
  const char *names[] = {"Merkez", "Çınarlı", "Işıklar"};
  for (int i = 0; i < 3; ++i) {
    CongregationRecord rec{};
    RecordText::Write(rec.name, QString::fromUtf8(names[i]));
    RecordText::Write(rec.meetingTimeOdd, QStringLiteral("10:00"));
    RecordText::Write(rec.meetingTimeEven, QStringLiteral("13:30"));
    rec.meetingDayOdd = std::uint8_t(i);
    rec.meetingDayEven = 6;
    doc.Congregations().AddCongregation(rec);
  }
  doc.Congregations().SortCongregations();
}

void AddSpeakers(CQrDoc &doc) {
  const char *names[][2] = {{"Ahmet", "Yılmaz"}, {"Mehmet", "Kaya"}, {"Ömer", "Şahin"}};
  for (int i = 0; i < 3; ++i) {
    SpeakerRecord rec{};
    RecordText::Write(rec.firstName, QString::fromUtf8(names[i][0]));
    RecordText::Write(rec.lastName, QString::fromUtf8(names[i][1]));
    RecordText::Write(rec.phone1, QStringLiteral("0212 555 00 0%1").arg(i));
    // Brother i can give talks i+1 and 100+i, so brother 0 gives 1 and 100, and his status is i
    // mod 3, giving 0, 1 and 2.
    rec.talks.Set(i + 1, true);
    rec.talks.Set(100 + i, true);
    rec.status = std::uint8_t(i % 3);
    rec.congregationKey = std::uint16_t(i + 1);
    // The key is taken before the extra record is allocated so the extra can carry it, and the
    // extra's number is then stored back in the speaker before the append, linking the two records
    // each way.
    const std::uint16_t n = doc.Speakers().NextFreeRecord();
    rec.key = n;
    SpeakerExtraRecord extra{};
    extra.speakerKey = n;
    RecordText::Write(extra.email, QStringLiteral("kardes%1@example.org").arg(i));
    RecordText::Write(extra.note, QStringLiteral("!not"));
    rec.extraRecord = std::uint16_t(doc.AllocateExtraRecord(extra));
    doc.Speakers().AppendSpeaker(n, rec);
  }
  doc.SortSpeakers();
}

void AddProgramme(CQrDoc &doc) {
  // Four weeks run from two before today to one after: speakers and congregations go 1, 2, 3, 1
  // and talk numbers 10 to 13, with each week read, changed and stored back.
  const CWeek first = doc.TodayWeek() - 2;
  for (int i = 0; i < 4; ++i) {
    const CWeek at = first + i;
    WeekRecord week = doc.GetWeek(at);
    week.speakerKey = std::uint16_t(i % 3 + 1);
    week.speakerCongregationKey = std::uint16_t(i % 3 + 1);
    week.talkNumber = std::uint16_t(10 + i);
    week.chairmanKey = 2;
    week.outSpeakerKeys[0] = 3;
    week.outCongregationKeys[0] = 1;
    week.outTalkNumbers[0] = 101;
    doc.StoreWeek(week, at);
  }
  SpecialEventRecord event{};
  event.SetWeek(doc.TodayWeek() + 1);
  event.flags = 1 << 1;
  RecordText::Write(event.name, LoadText(TextId::Assembly));
  doc.PutEvent(event);
  doc.SaveWeeks();
  doc.SaveEvents();
  doc.AddUnavailable(1, doc.TodayWeek() + 2);
  doc.AddUnavailable(2, doc.TodayWeek() + 5);
  doc.SaveAvailability();
  // Talk 12 is both wanted and high, talk 40 only low.
  doc.Wishes().Set(doc.Wishes().wishList.wanted, 12, true);
  doc.Wishes().Set(doc.Wishes().wishList.high, 12, true);
  doc.Wishes().Set(doc.Wishes().wishList.low, 40, true);
  doc.SaveWishList();
}

void AddMasterData(CQrDoc &doc) {
  for (const char *name : {"Kuzey-1", "Güney-2"}) {
    CircuitRecord circuit{};
    RecordText::Write(circuit.name, QString::fromUtf8(name));
    doc.Circuits().AddCircuit(circuit);
  }
  HostRecord host{};
  RecordText::Write(host.name, QString::fromUtf8("Işık ailesi"));
  doc.Hosts().AddHost(host);
  // Talks and topics are saved without changes, so their files are written along with the rest.
  doc.Circuits().SaveCircuits();
  doc.Hosts().SaveHosts();
  doc.Talks().SaveTalks();
  doc.Topics().SaveTopics();
}

bool WriteSeed(const QString &dir, const QString &target, const QByteArray &bytes,
               const QString &name = QStringLiteral("seed-valid")) {
  QDir().mkpath(QDir(dir).filePath(target));
  QFile file(QDir(dir).filePath(target + u'/' + name));
  // True only if the file opened and every byte was written.
  return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QByteArray FileBytes(const QString &path) {
  QFile file(path);
  // An unreadable file gives an empty array, which still makes a seed.
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

int main(int argc, char *argv[]) {
  QCoreApplication app(argc, argv);
  // Exits with 2 and a usage line unless exactly one output directory is given.
  if (argc != 2) {
    std::fprintf(stderr, "usage: quoril-fuzz-seeds OUTDIR\n");
    return 2;
  }
  const QString out = QString::fromLocal8Bit(argv[1]);
  FuzzDirectory data;
  SilentPrompter prompter;
  const DocumentSetup setup = data.Setup(prompter);
  QByteArray package;
  QByteArray csv;
  QByteArray sheet;
  {
    CQrDoc doc(setup);
    AddMasterData(doc);
    AddCongregations(doc);
    AddSpeakers(doc);
    AddProgramme(doc);
    doc.WriteOurCongregation(1);
    // Reader assignment is switched on and fonts are read and written back, so the INI file used
    // as the settings seed holds both options and fonts.
    doc.settings.assignReaders = true;
    doc.WriteSettings();
    doc.ReadFonts(true);
    doc.WriteFonts();
    package = CPackageExport::Build(doc, 2);
    // Joined by one NUL, the split that fuzz_csv makes between its congregations and brothers
    // parts.
    csv = CCsvExport::Build(doc, CsvKind::Congregations) + '\0' +
          CCsvExport::Build(doc, CsvKind::Brothers);
    SpeakerSheet data;
    CSheetExport::Build(doc, 2, data);
    sheet = SheetJson::Write(data);
  }
  const QDir d(data.Path());
  // The load and restore seeds are the same packing, as both targets cut their input with Fill.
  bool ok = WriteSeed(out, QStringLiteral("load"), FuzzDirectory::Pack(data.Path()));
  ok &= WriteSeed(out, QStringLiteral("restore"), FuzzDirectory::Pack(data.Path()));
  ok &= WriteSeed(out, QStringLiteral("settings"), FileBytes(setup.settingsPath));
  ok &= WriteSeed(out, QStringLiteral("congregation_record"),
                  FileBytes(d.filePath(LoadText(DataFile::Congregations))));
  ok &= WriteSeed(out, QStringLiteral("speaker_record"),
                  FileBytes(d.filePath(LoadText(DataFile::Speakers))));
  ok &= WriteSeed(out, QStringLiteral("extra_record"),
                  FileBytes(d.filePath(LoadText(DataFile::Extras))));
  ok &= WriteSeed(out, QStringLiteral("package"), package);
  ok &= WriteSeed(out, QStringLiteral("csv"), csv);
  ok &= WriteSeed(out, QStringLiteral("sheet"), sheet);
  ok &= WriteSeed(out, QStringLiteral("talk_titles"),
                  QByteArray("\xEF\xBB\xBF"
                             "12\tTanr\xC4\xB1'n\xC4\xB1n Krall\xC4\xB1\xC4\x9F\xC4\xB1\r\n"
                             "S-31 Anma Yeme\xC4\x9Fi\n45\n"));
  // A second title seed under its own name, with bytes that are not valid UTF-8, for the code-page
  // side of the decoding; the first seed is UTF-8 with a byte-order mark and both CRLF and LF line
  // ends.
  ok &= WriteSeed(out, QStringLiteral("talk_titles"), QByteArray("7 Sevin\xE7\n8 Da\xF0 \xDDsa\n"),
                  QStringLiteral("seed-code-page"));
  // Lists each file of the data directory with its size in bytes.
  for (const QString &name : d.entryList(QDir::Files))
    std::printf("%s %lld\n", qPrintable(name), QFileInfo(d.filePath(name)).size());
  // The &= keeps writing seeds after a failed one, and any failure gives exit code 1.
  return ok ? 0 : 1;
}
