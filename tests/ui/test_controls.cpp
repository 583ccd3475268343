/*
 * Tests the list controls: CRowListModel, which produces row text through a callback,
 * CTypeAheadListBox, which selects rows by typed letters, and CHoverListBox, which reports and
 * frames the row under the pointer. Move and Type send synthetic mouse-move and key-press events
 * straight to the widgets, so the slots run without a real pointer or keyboard. Each slot builds
 * its own model and control, so no state is shared between them.
 */
#include "TestMain.h"
#include "controls/HoverListBox.h"
#include "controls/RowListModel.h"
#include "controls/TypeAheadListBox.h"
#include "store/NameMatch.h"

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QSignalSpy>
#include <QStringListModel>
#include <QTest>

namespace {

// A move with no buttons held, sent to the viewport where item views receive mouse events; the
// global position is mapped from the local one.
void Move(QWidget *viewport, QPoint at) {
  QMouseEvent event(QEvent::MouseMove, at, viewport->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                    Qt::NoModifier);
  QApplication::sendEvent(viewport, &event);
}

// Sends each character as its own key press with Key_unknown and the character as text, so only
// the text can drive the type-ahead.
void Type(QWidget *list, const QString &typed) {
  for (QChar c : typed) {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
    QApplication::sendEvent(list, &press);
  }
}

} // namespace

class ControlsTest : public QObject {
  Q_OBJECT
private slots:
  void rowModelAsksOnlyForShownRows() {
    CRowListModel model;
    int asked = 0;
    // 65535 rows are declared but text is only produced when a row's data is asked for.
    model.Reset(65535, [&](int row) {
      ++asked;
      return QString::number(row);
    });
    QAbstractItemModelTester tester(&model);
    // The model tester reads data itself, so the count is reset after it; the two data calls then
    // cost exactly two callbacks and rowCount none.
    asked = 0;
    QCOMPARE(model.rowCount(), 65535);
    QCOMPARE(model.index(40000, 0).data().toString(), QStringLiteral("40000"));
    QCOMPARE(model.index(7, 0).data(Qt::AccessibleTextRole).toString(), QStringLiteral("7"));
    QCOMPARE(asked, 2);
  }

  // Letters select the first row that begins with the prefix, folding case
  // the Turkish way; a prefix that matches nothing starts again with the
  // last letter; other characters are swallowed.
  void typeAhead_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("selected");
    QTest::addColumn<QString>("prefix");
    QTest::newRow("lower dotless i finds I") << "ı"
                                             << "Irmak"
                                             << "ı";
    QTest::newRow("capital I finds ı") << "I"
                                       << "Irmak"
                                       << "I";
    QTest::newRow("capital İ finds i") << "İs"
                                       << "istanbul"
                                       << "İs";
    QTest::newRow("ş with case") << "ŞE"
                                 << "Şehir"
                                 << "ŞE";
    // "i" selects istanbul, "ia" matches nothing, so the search restarts with "a" and finds
    // Ankara, leaving the prefix "a".
    QTest::newRow("restart with the last letter") << "ia"
                                                  << "Ankara"
                                                  << "a";
    // Both digits are ignored, so the prefix grows only from "a" to "an".
    QTest::newRow("digits are swallowed") << "9a1n"
                                          << "Ankara"
                                          << "an";
    // No row begins with "z", so the selection stays on Ankara and the prefix ends empty.
    QTest::newRow("nothing matches") << "z"
                                     << "Ankara"
                                     << "";
  }
  void typeAhead() {
    QFETCH(QString, typed);
    QFETCH(QString, selected);
    QFETCH(QString, prefix);
    QStringListModel model({QStringLiteral("Ankara"), QStringLiteral("Irmak"),
                            QStringLiteral("istanbul"), QStringLiteral("Şehir")});
    CTypeAheadListBox list;
    list.setModel(&model);
    // Starting at row 0 is what makes the "nothing matches" row expect Ankara.
    list.setCurrentIndex(model.index(0, 0));
    Type(&list, typed);
    QCOMPARE(list.currentIndex().data().toString(), selected);
    QCOMPARE(list.Prefix(), prefix);
  }

  void typeAheadKeysAndFocus() {
    QStringListModel model({QStringLiteral("Ankara"), QStringLiteral("Irmak"),
                            QStringLiteral("istanbul"), QStringLiteral("Şehir")});
    CTypeAheadListBox list;
    list.setModel(&model);
    // "şe" folds to match Şehir at row 3; Key_Up carries no text but still moves to row 2.
    Type(&list, QStringLiteral("şe"));
    QCOMPARE(list.currentIndex().row(), 3);
    // Keys without text still move the selection.
    QTest::keyClick(&list, Qt::Key_Up);
    QCOMPARE(list.currentIndex().row(), 2);
    // Focusing the list clears the typed prefix, so a new search starts from scratch.
    QFocusEvent focus(QEvent::FocusIn, Qt::TabFocusReason);
    QApplication::sendEvent(&list, &focus);
    QCOMPARE(list.Prefix(), QString());
    QCOMPARE(FoldTurkishCase(QStringLiteral("IİŞÇ")), QStringLiteral("ıişç"));
  }

  void hoverReportsAndFrames() {
    QStringListModel model({QStringLiteral("bir"), QStringLiteral("iki"), QStringLiteral("üç")});
    CHoverListBox list;
    list.setModel(&model);
    list.resize(200, 200);
    // The list is shown so visualRect gives real geometry for the second row.
    list.show();
    QSignalSpy moved(&list, &CHoverListBox::HoverMoved);
    QSignalSpy left(&list, &CHoverListBox::HoverLeft);
    const QPoint second = list.visualRect(model.index(1, 0)).center();
    Move(list.viewport(), second);
    QVERIFY(list.Tracking());
    QCOMPARE(moved.count(), 0); // the first movement only starts tracking
    // The second move emits HoverMoved with the local position and frames row 1.
    Move(list.viewport(), second);
    QCOMPARE(moved.count(), 1);
    QCOMPARE(moved.first().first().toPoint(), second);
    QCOMPARE(list.FramedRow(), 1);
    QEvent leave(QEvent::Leave);
    // Leaving emits HoverLeft once, stops tracking and drops the frame to -1.
    QApplication::sendEvent(&list, &leave);
    QCOMPARE(left.count(), 1);
    QVERIFY(!list.Tracking());
    QCOMPARE(list.FramedRow(), -1);
    // With framing off, two moves (one to start tracking, one to report) still leave no row
    // framed.
    list.SetFrame(false);
    Move(list.viewport(), second);
    Move(list.viewport(), second);
    QCOMPARE(list.FramedRow(), -1);
  }
};

QUORIL_TEST_MAIN(ControlsTest)
#include "test_controls.moc"
