/*
 * Exercises the contact card and the map picture editor through their logic classes and their
 * dialogs. Small helpers fake a focus-in event, write one-colour JPEG files and build a bare BMP
 * header, so the slots can drive widgets without real user input. Each data-driven check pairs a
 * _data slot that adds rows with a slot that fetches them. The other slots open a TestDocument,
 * add records, and check titles, field texts, the clipboard and the prompts queued with
 * t.prompter, which must all have been raised by the end.
 */
#include "PlanningData.h"
#include "TestDocument.h"
#include "TestFiles.h"
#include "TestMain.h"
#include "editors/MapDlg.h"
#include "editors/MapLogic.h"
#include "editors/MapPictureButton.h"
#include "pickers/ContactCardDlg.h"
#include "pickers/ContactCardLogic.h"
#include "reports/Picture.h"

#include <QApplication>
#include <QClipboard>
#include <QFocusEvent>
#include <QGroupBox>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace PlanningData;

namespace {

// Sends FocusIn straight to the widget with a tab reason, so the card's focus handling runs even
// though the dialog is never shown or activated.
void Focus(QWidget *field) {
  QFocusEvent event(QEvent::FocusIn, Qt::TabFocusReason);
  QApplication::sendEvent(field, &event);
}

// Writes a 40x30 picture filled with one colour; returns false when Qt cannot save it, which is
// why callers wrap it in QVERIFY.
bool WriteJpeg(const QString &path, QColor colour) {
  QImage image(40, 30, QImage::Format_RGB32);
  image.fill(colour);
  return image.save(path, "JPG");
}

// A BMP header that claims a picture of width x height.
QByteArray BmpHeader(int width, int height) {
  // 54 zero bytes and nothing after them, so no pixel data exists and a loader can only refuse
  // this from the size the header declares.
  QByteArray b(54, '\0');
  // Stores v as four bytes, lowest byte first: put(2, 54) writes 36 00 00 00 at offsets 2 to 5.
  auto put = [&](int at, quint32 v) {
    for (int i = 0; i < 4; ++i)
      b[at + i] = char(v >> (8 * i));
  };
  b[0] = 'B';
  b[1] = 'M';
  put(2, 54);
  put(10, 54);
  put(14, 40);
  // Width and height are written unchecked, so a call such as BmpHeader(10000, 8000) gives the
  // loader's size check something to refuse.
  put(18, quint32(width));
  put(22, quint32(height));
  b[26] = 1;
  b[28] = 24;
  return b;
}

} // namespace

class ContactMapTest : public QObject {
  Q_OBJECT
private slots:
  // The rows sit on a length boundary: with an at sign, "a@b" (three characters) is refused and
  // "a@bc" (four) accepted; without one, six characters still fail.
  void mailAddress_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("address");
    QTest::newRow("three with at sign") << "a@b" << false;
    QTest::newRow("four with at sign") << "a@bc" << true;
    QTest::newRow("no at sign") << "abcdef" << false;
  }
  void mailAddress() {
    QFETCH(QString, text);
    QFETCH(bool, address);
    QCOMPARE(CContactCardLogic::IsMailAddress(text), address);
  }

  // A speaker who is his congregation's talk coordinator fills both
  // sections; the copy is offered from the e-mail fields only, and closing
  // the card clears the clipboard only while it still holds the copy.
  void contactCard() {
    TestDocument t;
    CQrDoc &doc = t.Open();
    const std::uint16_t bornova = AddCongregation(doc, QStringLiteral("Bornova"));
    SpeakerRecord rec = Brother(0, QStringLiteral("Veli"), QStringLiteral("Demir"), bornova);
    RecordText::Write(rec.phone1, QStringLiteral("0232 111 22 33"));
    SpeakerExtraRecord extra{};
    RecordText::Write(extra.email, QStringLiteral("veli@ornek.org"));
    const std::uint16_t veli = doc.AddSpeaker(rec, extra);
    doc.SortSpeakers();
    CongregationRecord cong{};
    // Congregation 0 is the only one this document has; making the new speaker its talk
    // coordinator lets one person fill both sections of the card.
    doc.Congregations().ReadCongregation(0, cong);
    cong.talkCoordinatorKey = veli;
    QVERIFY(doc.Congregations().UpdateCongregation(0, cong));

    CContactCardDlg card(doc, veli, 0);
    QCOMPARE(card.windowTitle(), QStringLiteral("Bornova"));
    QCOMPARE(card.speakerBox->title(), QStringLiteral(" Konuşmacı - Veli Demir "));
    QCOMPARE(card.coordinatorBox->title(),
             QStringLiteral(" Umumi Konuşma Koordinatörü - Veli Demir "));
    // phone1 shows in field 0 and the e-mail in field 3 of a section, so those indexes are what
    // the focus checks below rely on.
    QCOMPARE(card.coordinatorFields[0]->text(), QStringLiteral("0232 111 22 33"));
    QCOMPARE(card.speakerFields[3]->text(), QStringLiteral("veli@ornek.org"));

    // Focusing the coordinator's field 3 shows the copy button labelled with the address; moving
    // to the speaker's field 1 hides it again.
    Focus(card.coordinatorFields[3]);
    QVERIFY(!card.copyButton->isHidden());
    QCOMPARE(card.copyButton->text(), QStringLiteral("Kopyala: veli@ornek.org"));
    Focus(card.speakerFields[1]);
    QVERIFY(card.copyButton->isHidden());
    Focus(card.speakerFields[3]);
    card.copyButton->click();
    QClipboard *clipboard = QGuiApplication::clipboard();
    QCOMPARE(clipboard->text(), QStringLiteral("veli@ornek.org"));
    // The clipboard still holds the copied address, so closing empties it.
    card.closeButton->click();
    QCOMPARE(clipboard->text(), QString());

    CContactCardDlg again(doc, veli, 0);
    Focus(again.speakerFields[3]);
    again.copyButton->click();
    // Another text replaces the copy before closing, so this time close must leave the clipboard
    // as it is.
    clipboard->setText(QStringLiteral("başka bir metin"));
    again.closeButton->click();
    QCOMPARE(clipboard->text(), QStringLiteral("başka bir metin"));
  }

  void unknownSpeakerKeepsTheCongregation() {
    TestDocument t;
    CQrDoc &doc = t.Open();
    const std::uint16_t bornova = AddCongregation(doc, QStringLiteral("Bornova"));
    // Key 999 matches no speaker; the caption still comes from the congregation key, and both
    // section titles stay empty.
    const CContactCardLogic logic(doc, 999, bornova);
    QCOMPARE(logic.Caption(), QStringLiteral("Bornova"));
    QCOMPARE(logic.Speaker().title, QString());
    QCOMPARE(logic.Coordinator().title, QString());
  }

  void mapNames_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("bare") << "harita.jpg" << true;
    // 23 letters plus ".jpg" make 27 characters, the longest name accepted; the next row, with 28,
    // is refused.
    QTest::newRow("27 characters") << QString(23, u'a') + ".jpg" << true;
    QTest::newRow("28 characters") << QString(24, u'a') + ".jpg" << false;
    QTest::newRow("parent") << ".." << false;
    QTest::newRow("path") << "../harita.jpg" << false;
    QTest::newRow("backslash") << "a\\harita.jpg" << false;
    QTest::newRow("outside the code page") << "地图.jpg" << false;
  }
  void mapNames() {
    QFETCH(QString, name);
    QFETCH(bool, accepted);
    QCOMPARE(CMapLogic::IsAcceptableName(name), accepted);
  }

  // Files that are refused before or while decoding.
  void pictureChecks() {
    QTemporaryDir dir;
    CPicture picture;
    QString error;
    // The header alone claims a 10000x8000 picture and is refused with the size message before any
    // pixel is read.
    QVERIFY(!picture.LoadBytes(BmpHeader(10000, 8000), &error));
    QVERIFY(error.contains(QStringLiteral("çok büyük")));
    const QString big = dir.filePath(QStringLiteral("big.jpg"));
    QFile file(big);
    // resize makes a file one byte over CPicture::MaxFileBytes without writing content, so it is
    // refused on size alone.
    QVERIFY(file.open(QIODevice::WriteOnly) && file.resize(CPicture::MaxFileBytes + 1));
    file.close();
    QVERIFY(!picture.LoadFile(big, &error));
    // A folder path is refused as well, and after all three failures the picture holds nothing.
    QVERIFY(!picture.LoadFile(dir.path(), &error)); // a folder
    QVERIFY(picture.IsEmpty());
  }

  void mapOpeningAndChoices() {
    TestDocument t;
    CQrDoc &doc = t.Open();
    // The document folder gets two valid JPEGs and one of 500 'x' bytes that cannot decode; a
    // fourth valid JPEG lives in another folder.
    QVERIFY(WriteJpeg(t.Path(QStringLiteral("eski.jpg")), Qt::red));
    QVERIFY(WriteJpeg(t.Path(QStringLiteral("yeni.jpg")), Qt::blue));
    QVERIFY(WriteFile(t.Path(QStringLiteral("bozuk.jpg")), QByteArray(500, 'x')));
    QTemporaryDir elsewhere;
    QVERIFY(WriteJpeg(QDir(elsewhere.path()).filePath(QStringLiteral("baska.jpg")), Qt::green));

    // Trailing blanks are trimmed for loading; the stored name comes back
    // unchanged when nothing new is chosen.
    CMapLogic logic(doc.startDirectory, QStringLiteral("eski.jpg   "), doc.Prompts());
    QVERIFY(logic.PictureLoaded());
    // Each refused Choose raises one prompt containing the expected text, for a file only found
    // elsewhere, an undecodable file and a 34-character name.
    t.prompter.Expect(QStringLiteral("baska.jpg"));
    QVERIFY(!logic.Choose(QDir(elsewhere.path()).filePath(QStringLiteral("baska.jpg"))));
    t.prompter.Expect(QStringLiteral("bozuk.jpg"));
    QVERIFY(!logic.Choose(t.Path(QStringLiteral("bozuk.jpg"))));
    t.prompter.Expect(QStringLiteral("27 karakteri"));
    QVERIFY(!logic.Choose(t.Path(QString(30, u'a') + QStringLiteral(".jpg"))));
    // After three refusals the first picture is still loaded and Result gives back the stored name
    // with its trailing blanks.
    QVERIFY(logic.PictureLoaded());
    QCOMPARE(logic.Result(), QStringLiteral("eski.jpg   "));
    // yeni.jpg was written only to the document folder, yet a path to it under the other folder is
    // accepted, so only its file name is used, and Result is that bare name.
    QVERIFY(logic.Choose(QDir(elsewhere.path()).filePath(QStringLiteral("yeni.jpg"))));
    QCOMPARE(logic.Result(), QStringLiteral("yeni.jpg"));
    QVERIFY(t.prompter.AllAnswered());
  }

  void mapDialog() {
    TestDocument t;
    CQrDoc &doc = t.Open();
    QVERIFY(WriteJpeg(t.Path(QStringLiteral("yeni.jpg")), Qt::blue));
    t.prompter.Expect(QStringLiteral("yok.jpg"));
    DialogRunner runner;
    QString askedFolder;
    // Stands in for the file dialog: records the folder it is offered and returns the document
    // folder's yeni.jpg.
    runner.chooseFile = [&](QWidget *, const FileChoice &choice) {
      askedFolder = choice.folder;
      return t.Path(QStringLiteral("yeni.jpg"));
    };
    // yok.jpg does not exist, so opening raises the expected prompt and leaves the help button
    // visible.
    CMapDlg dlg(doc, QStringLiteral("yok.jpg"), runner);
    QVERIFY(!dlg.helpButton->isHidden());
    dlg.chooseButton->click();
    QCOMPARE(askedFolder, doc.startDirectory);
    QVERIFY(dlg.helpButton->isHidden());
    QCOMPARE(dlg.MapFile(), QStringLiteral("yeni.jpg"));
    // The picture is stretched over the whole area.
    dlg.pictureArea->resize(120, 200);
    // The grab shows blue at both corners and the centre of a 120x200 area, which a 40x30 picture
    // gives only when stretched over all of it.
    const QImage shown = dlg.pictureArea->grab().toImage();
    for (const QPoint at : {QPoint(2, 2), QPoint(117, 197), QPoint(60, 100)})
      QVERIFY(qBlue(shown.pixel(at)) > 200 && qRed(shown.pixel(at)) < 60);
    QVERIFY(t.prompter.AllAnswered());
  }
};

QUORIL_TEST_MAIN(ContactMapTest)
#include "test_contact_map.moc"
