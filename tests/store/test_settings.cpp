/*
 * Checks how the document reads, writes and keeps quoril.INI: the defaults of a fresh
 * installation, the fixed layout and UTF-8 text of written options, files from a single-byte
 * installation, unknown entries, damaged or oversized input, and stored fonts. Each test writes
 * the INI file it needs before t.Open(). It then inspects doc.settings and doc.fonts, or the
 * file's bytes after WriteSettings, WriteFonts or WriteOurCongregation. The font tests call
 * ReadFonts after opening; passing true puts every slot back to the language's defaults and sets
 * defaultsApplied.
 */
#include "TestDocument.h"
#include "TestFiles.h"
#include "TestMain.h"
#include "store/IniFile.h"
#include "store/RecordText.h"
#include "store/StringTable.h"

#include <QTest>

namespace {

// Turns a literal into bytes unchanged, so the expected file contents are the UTF-8 spelled in
// this source and not a code-page encoding.
QByteArray Utf8(const char *text) { return QByteArray(text); }

// Every stored font section with values that differ from all defaults; the
// title font's height is the text's placeholder %1.
const char *customFonts = "[Font]\n"
                          "Yükseklik=-20\nAğırlık=500\nItalic=1\nUnderline=1\n"
                          "PitchAndFamily=2\nFaceName=Liberation Serif\nCharSet=1\nRGB=255\n"
                          "\n[Başlık için Font]\n"
                          "Yükseklik=%1\nAğırlık=900\nItalic=1\nUnderline=1\n"
                          "PitchAndFamily=2\nFaceName=DejaVu Sans\nCharSet=1\nRGB=65280\n";

} // namespace

class SettingsTest : public QObject {
  Q_OBJECT
private slots:
  // Without a quoril.INI, opening fills settings with built-in defaults; the last check shows that
  // neither opening nor ReadFonts creates the file.
  void freshInstallationDefaults() {
    TestDocument t;
    CQrDoc &doc = t.Open();
    doc.ReadFonts(false);
    const Settings &s = doc.settings;
    QCOMPARE(s.leftMargin, 20);
    QCOMPARE(s.topMargin, 50);
    QVERIFY(s.autoCap);
    QCOMPARE(s.programmeTitle, QStringLiteral("Umumi İbadet Programı"));
    QCOMPARE(s.titleBandColour, 12632256);
    QVERIFY(!s.serviceYear && !s.altDateFormat && !s.assignReaders && !s.scheduleHosts);
    QVERIFY(!s.showReaders && !s.omitTalkNumbers && !s.omitOutgoing && !s.printDate);
    QVERIFY(!s.dialEnabled);
    QCOMPARE(s.titleBandStyle, 0);
    QCOMPARE(doc.ourCongregationKey, 0);
    QVERIFY(doc.fonts.defaultsApplied);
    const StoredFont title = doc.fonts[FontSlot::Title];
    QCOMPARE(title.height, -27);
    QCOMPARE(title.weight, 700);
    QCOMPARE(title.pitchAndFamily, 22);
    QCOMPARE(title.faceName, QStringLiteral("Arial"));
    QCOMPARE(title.charSet, 162);
    QCOMPARE(doc.fonts[FontSlot::Talk].italic, 1);
    QCOMPARE(doc.fonts[FontSlot::Plain].height, -13);
    QCOMPARE(doc.fonts[FontSlot::Plain].faceName, QStringLiteral("Times New Roman"));
    QVERIFY(!QFile::exists(t.Path("quoril.INI")));
  }

  // The options are written in their fixed order under the string-table
  // names, UTF-8 as they stand, and read back unchanged.
  void writeSettingsLayoutAndRoundTrip() {
    TestDocument t;
    CQrDoc &doc = t.Open();
    Settings &s = doc.settings;
    s.assignReaders = s.serviceYear = s.omitOutgoing = s.printDate = true;
    s.leftMargin = 7;
    s.topMargin = 99;
    s.programmeTitle = QStringLiteral("Çarşamba Programı");
    s.titleBandStyle = 4;
    s.titleBandColour = 255;
    s.autoCap = false;
    QVERIFY(doc.WriteSettings());
    // Each section ends with two empty lines before the next header. Keys appear in a fixed order
    // whatever order they were set in, and false options are written as 0 rather than left out.
    QCOMPARE(ReadFile(t.Path("quoril.INI")), Utf8("[Cemaat]\n"
                                                  "Okuyucuları Dahil Et=1\n"
                                                  "Kalacak Yer=0\n"
                                                  "Alternatif Tarih Formatı=0\n"
                                                  "Sol Boşluk=7\n"
                                                  "\n\n[Meeting Time Change]\n"
                                                  "Service Year=1\n"
                                                  "\n\n[Program Formatı]\n"
                                                  "Başlık=Çarşamba Programı\n"
                                                  "Okuyucuları Göster=0\n"
                                                  "Omit OTLK=0\n"
                                                  "Omit OSPK=1\n"
                                                  "Çizgiler=4\n"
                                                  "Çizgiler*=255\n"
                                                  "Üst Boşluk=99\n"
                                                  "Tarih Bilgisi=1\n"
                                                  "\n\n[Çevir: OK]\n"
                                                  "Etkinleştirildi=0\n"
                                                  "AutoCap=0\n"));
    const Settings written = s;
    // Resetting to a default Settings first ensures every checked value comes from the file and
    // not from memory.
    doc.settings = Settings{};
    doc.ReadSettings();
    QCOMPARE(doc.settings.programmeTitle, written.programmeTitle);
    QCOMPARE(doc.settings.leftMargin, 7);
    QCOMPARE(doc.settings.topMargin, 99);
    QVERIFY(doc.settings.assignReaders && doc.settings.serviceYear && doc.settings.omitOutgoing);
    QVERIFY(doc.settings.printDate && !doc.settings.autoCap && !doc.settings.showReaders);
    QCOMPARE(doc.settings.titleBandStyle, 4);
    QCOMPARE(doc.settings.titleBandColour, 255);
  }

  // What the program does not know stays where it was; our congregation's
  // key is written only by its own operation.
  // A file from a single-byte installation spells section and key names in
  // the code page; a line that is not UTF-8 is read in it, the later of two
  // spellings wins, and the file is written back in the code page with one
  // spelling per key.
  void singleByteSettingsFile_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("leftMargin");
    // Encode turns the text into code-page bytes, so these lines are not valid UTF-8 and the
    // reader must fall back to the code page for them.
    const QByteArray oldLines = RecordText::Encode(QStringLiteral(
        "[Cemaat]\nSol Boşluk=33\n[Program Formatı]\nBaşlık=Özel Başlık\n"
        "Okuyucuları Göster=1\n[Başlık için Font]\nYükseklik=-31\nFaceName=Arial\n"));
    QTest::newRow("code page only") << oldLines << 33;
    // The appended UTF-8 Cemaat section sets the same key later, so its 44 must win over the code
    // page's 33.
    QTest::newRow("both spellings, the UTF-8 one later")
        << oldLines + Utf8("[Cemaat]\nSol Boşluk=44\n") << 44;
  }
  void singleByteSettingsFile() {
    QFETCH(QByteArray, file);
    QFETCH(int, leftMargin);
    TestDocument t;
    QVERIFY(WriteFile(t.Path("quoril.INI"), file));
    CQrDoc &doc = t.Open();
    doc.ReadFonts(false);
    QCOMPARE(doc.settings.leftMargin, leftMargin);
    QCOMPARE(doc.settings.programmeTitle, QStringLiteral("Özel Başlık"));
    QVERIFY(doc.settings.showReaders);
    QCOMPARE(doc.fonts[FontSlot::Title].height, -31);
    QVERIFY(doc.WriteSettings());
    QVERIFY(doc.WriteFonts());

    const QByteArray written = ReadFile(t.Path("quoril.INI"));
    // The settings are written back in the code page, so the output is not valid UTF-8 and is
    // decoded before counting.
    QVERIFY(!QByteArrayView(written).isValidUtf8());
    const QString text = RecordText::Decode(written);
    // Exactly one spelling of each key survives, and it holds the value that won on reading.
    QCOMPARE(text.count(QStringLiteral("Sol Boşluk=")), 1);
    QVERIFY(text.contains(QStringLiteral("Sol Boşluk=%1\n").arg(leftMargin)));
    QCOMPARE(text.count(QStringLiteral("[Program Formatı]")), 1);
    QCOMPARE(text.count(QStringLiteral("Yükseklik=-31")), 1);
    // Opening again rereads the rewritten file, showing that it still gives the same values.
    CQrDoc &again = t.Open();
    QCOMPARE(again.settings.leftMargin, leftMargin);
    QCOMPARE(again.settings.programmeTitle, QStringLiteral("Özel Başlık"));
  }

  // The comment line, an unknown section and an unknown key all stay in place, while the blank
  // line between sections comes out as two.
  void unknownEntriesAndCongregationKeyKept() {
    TestDocument t;
    WriteFile(t.Path("quoril.INI"), "; kept comment\n[Congregation]\nNumber=7\n\n"
                                    "[Yedekle]\nKlasör=/media/usb\n\n"
                                    "[Cemaat]\nSol Boşluk=33\nBilinmeyen=x\n");
    CQrDoc &doc = t.Open();
    QCOMPARE(doc.ourCongregationKey, 7);
    QCOMPARE(doc.settings.leftMargin, 33);
    doc.ourCongregationKey = 9; // only WriteOurCongregation stores it
    QVERIFY(doc.WriteSettings());
    const QByteArray text = ReadFile(t.Path("quoril.INI"));
    // Number is still 7 after WriteSettings although memory holds 9, and the known key Okuyucuları
    // Dahil Et is added after the unknown Bilinmeyen.
    QVERIFY(text.startsWith(Utf8("; kept comment\n\n\n[Congregation]\nNumber=7\n\n\n"
                                 "[Yedekle]\nKlasör=/media/usb\n\n\n"
                                 "[Cemaat]\nSol Boşluk=33\nBilinmeyen=x\n"
                                 "Okuyucuları Dahil Et=0\n")));
    QVERIFY(doc.WriteOurCongregation(12));
    QCOMPARE(doc.ourCongregationKey, 12);
    const QByteArray after = ReadFile(t.Path("quoril.INI"));
    // WriteOurCongregation changes only that value; every other byte stays as WriteSettings left
    // it.
    QCOMPARE(after, QByteArray(text).replace("Number=7", "Number=12"));
  }

  // A stored 1 for the dial switch is read as off and written back as 0, while AutoCap is read as
  // stored.
  void dialSwitchStartsOffAndIsWrittenOff() {
    TestDocument t;
    WriteFile(t.Path("quoril.INI"), Utf8("[Çevir: OK]\nEtkinleştirildi=1\nAutoCap=0\n"));
    CQrDoc &doc = t.Open();
    QVERIFY(!doc.settings.dialEnabled);
    QVERIFY(!doc.settings.autoCap);
    QVERIFY(doc.WriteSettings());
    QVERIFY(ReadFile(t.Path("quoril.INI")).contains(Utf8("Etkinleştirildi=0\n")));
  }

  void damagedValues_data() {
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<int>("leftMargin");
    // A value that does not start with a number falls back to the default 20. Leading digits are
    // read up to the first non-digit, so "  42mm" gives 42. Results are clamped to 0..255, so 300
    // and an overflowing number both give 255, and -5 gives 0.
    QTest::newRow("no number") << Utf8("Sol Boşluk=abc") << 20;
    QTest::newRow("empty") << Utf8("Sol Boşluk=") << 20;
    QTest::newRow("trailing text") << Utf8("Sol Boşluk=  42mm") << 42;
    QTest::newRow("above a byte") << Utf8("Sol Boşluk=300") << 255;
    QTest::newRow("negative") << Utf8("Sol Boşluk=-5") << 0;
    QTest::newRow("past the int range") << Utf8("Sol Boşluk=999999999999999999999") << 255;
  }
  void damagedValues() {
    QFETCH(QByteArray, line);
    QFETCH(int, leftMargin);
    TestDocument t;
    WriteFile(t.Path("quoril.INI"), "[Cemaat]\n" + line + "\n");
    QCOMPARE(t.Open().settings.leftMargin, leftMargin);
  }

  // A file far larger than any settings file is neither read nor replaced.
  void oversizedFileLeftAlone() {
    TestDocument t;
    // Appending MaxFileSize semicolons puts the file past the limit however short the header is,
    // so the margin of 5 is never read and the default 20 stays.
    const QByteArray big =
        Utf8("[Cemaat]\nSol Boşluk=5\n") + QByteArray(IniFile::MaxFileSize, ';') + "\n";
    WriteFile(t.Path("quoril.INI"), big);
    CQrDoc &doc = t.Open();
    QCOMPARE(doc.settings.leftMargin, 20);
    t.prompter.Expect(QStringLiteral("quoril.INI isimli dosya güncellenemedi"));
    // Writing is refused with a message, and the file keeps its size.
    QVERIFY(!doc.WriteSettings());
    QCOMPARE(ReadFile(t.Path("quoril.INI")).size(), big.size());
  }

  void unwritableFileReported() {
    TestDocument t;
    CQrDoc &doc = t.Open();
    // A plain file named notadir becomes the settings path's parent, so nothing can be created
    // there and the failure is reported with the native path.
    WriteFile(t.Path("notadir"), "x");
    doc.settingsPath = t.Path("notadir/quoril.INI");
    t.prompter.Expect(QDir::toNativeSeparators(doc.settingsPath));
    QVERIFY(!doc.WriteOurCongregation(3));
    QVERIFY(t.prompter.AllAnswered());
  }

  void defaultCharacterSet_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("charSet");
    // Each language code maps to a character set; G and greek give the same one, and an unlisted
    // code, here eng, gives 0. The small text slot's default font takes the same set.
    QTest::newRow("turkish") << "turkish" << 162;
    QTest::newRow("rus") << "rus" << 204;
    QTest::newRow("G") << "G" << 161;
    QTest::newRow("greek") << "greek" << 161;
    QTest::newRow("polish") << "polish" << 238;
    QTest::newRow("hrvatski") << "hrvatski" << 238;
    QTest::newRow("cze") << "cze" << 238;
    QTest::newRow("rom") << "rom" << 238;
    QTest::newRow("eng") << "eng" << 0;
  }
  void defaultCharacterSet() {
    QFETCH(QString, language);
    QFETCH(int, charSet);
    QCOMPARE(DefaultCharSet(language), charSet);
    QCOMPARE(DefaultFont(FontSlot::SmallText, language).charSet, charSet);
  }

  void storedFontsRead() {
    TestDocument t;
    // The text and title sections come from customFonts with a title height of -30. The small text
    // section has only a height and a face name 40 characters long.
    WriteFile(t.Path("quoril.INI"), QString::fromUtf8(customFonts).arg(-30).toUtf8() +
                                        Utf8("\n[Küçük Font]\nYükseklik=-11\nFaceName=") +
                                        QByteArray(40, 'F') + "\n");
    CQrDoc &doc = t.Open();
    doc.ReadFonts(false);
    const StoredFont text = doc.fonts[FontSlot::Text];
    QCOMPARE(text.height, -20);
    QCOMPARE(text.weight, 500);
    QCOMPARE(text.underline, 1);
    QCOMPARE(text.faceName, QStringLiteral("Liberation Serif"));
    QCOMPARE(text.charSet, 1);
    QCOMPARE(text.colour, 255u);
    QCOMPARE(doc.fonts[FontSlot::Title].height, -30);
    // Present height, missing rest: zeros, "System" face, language's set.
    const StoredFont small = doc.fonts[FontSlot::SmallText];
    QCOMPARE(small.weight, 0);
    // The 40-character face is cut to its first 31 characters.
    QCOMPARE(small.faceName, QString(31, u'F'));
    QCOMPARE(small.charSet, 162);
    // The date slot has no section in the file, so it keeps its defaults.
    QCOMPARE(doc.fonts[FontSlot::Date], DefaultFont(FontSlot::Date, doc.languageCode));

    // Even though the file holds custom values, ReadFonts(true) puts every slot back to its
    // defaults.
    doc.ReadFonts(true);
    QVERIFY(doc.fonts.defaultsApplied);
    for (int i = 0; i < AllFontSlots; ++i)
      QCOMPARE(doc.fonts[FontSlot(i)], DefaultFont(FontSlot(i), doc.languageCode));
  }

  // A height of 0 counts as missing: the slot takes its defaults and, at
  // exit, every value of every slot is written.
  void zeroHeightWritesEverything() {
    TestDocument t;
    WriteFile(t.Path("quoril.INI"), QString::fromUtf8(customFonts).arg(0).toUtf8());
    CQrDoc &doc = t.Open();
    doc.ReadFonts(false);
    // The title slot takes its defaults entirely, while the text slot keeps its stored weight of
    // 500.
    QCOMPARE(doc.fonts[FontSlot::Title], DefaultFont(FontSlot::Title, doc.languageCode));
    QCOMPARE(doc.fonts[FontSlot::Text].weight, 500);
    QVERIFY(doc.WriteFonts());
    IniFile ini(t.Path("quoril.INI"));
    QVERIFY(ini.Load());
    const QStringList keys = {LoadText(TextId::FontKeyHeight),
                              LoadText(TextId::FontKeyWeight),
                              LoadText(TextId::FontKeyItalic),
                              LoadText(TextId::FontKeyUnderline),
                              LoadText(TextId::FontKeyPitchAndFamily),
                              LoadText(TextId::FontKeyFaceName),
                              "CharSet",
                              "RGB"};
    // Every stored slot's section must hold all eight keys, including those whose values equal the
    // defaults.
    for (int i = 0; i < StoredFontSlots; ++i)
      for (const QString &key : keys)
        QVERIFY2(ini.Contains(LoadText(FontSectionId(FontSlot(i))), key), qPrintable(key));
    // The title section now holds the default height and face in place of the zero from the file.
    QCOMPARE(ini.ReadInt(LoadText(TextId::FontForTitle), LoadText(TextId::FontKeyHeight), 0), -27);
    QCOMPARE(ini.ReadText(LoadText(TextId::FontForTitle), LoadText(TextId::FontKeyFaceName), {}),
             QStringLiteral("Arial"));
    QCOMPARE(ini.ReadInt(LoadText(TextId::Font), LoadText(TextId::FontKeyWeight), 0), 500);
  }

  // Without defaults applied, only values that differ from the file are
  // written; a value missing from the file that reads as what memory holds
  // stays missing.
  void onlyChangedFontValuesWritten() {
    TestDocument t;
    QByteArray stored;
    // Each stored slot's section holds only a height of -10, -11 and so on, plus a face, with
    // spaces around the height's equals sign.
    for (int i = 0; i < StoredFontSlots; ++i)
      stored += "[" + LoadText(FontSectionId(FontSlot(i))).toUtf8() + "]\nYükseklik = -1" +
                QByteArray::number(i) + "\nFaceName=Arial\n\n";
    WriteFile(t.Path("quoril.INI"), stored);
    CQrDoc &doc = t.Open();
    doc.ReadFonts(false);
    QVERIFY(!doc.fonts.defaultsApplied);
    QVERIFY(doc.WriteFonts());
    // Nothing differs from the file, so it is left byte for byte as written, spaces included.
    QCOMPARE(ReadFile(t.Path("quoril.INI")), stored);

    doc.fonts[FontSlot::Date].weight = 700;
    QVERIFY(doc.WriteFonts());
    IniFile ini(t.Path("quoril.INI"));
    QVERIFY(ini.Load());
    QCOMPARE(ini.ReadInt(LoadText(TextId::FontForDate), LoadText(TextId::FontKeyWeight), 0), 700);
    // Italic is missing from the file and reads as the value memory holds, so it stays missing;
    // the text slot's weight is unchanged and is not written either.
    QVERIFY(!ini.Contains(LoadText(TextId::FontForDate), LoadText(TextId::FontKeyItalic)));
    QVERIFY(!ini.Contains(LoadText(TextId::Font), LoadText(TextId::FontKeyWeight)));
  }
};

QUORIL_TEST_GUILESS_MAIN(SettingsTest)
#include "test_settings.moc"
