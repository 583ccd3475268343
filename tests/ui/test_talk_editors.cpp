#include "PlanningData.h"
#include "TestDocument.h"
#include "TestFiles.h"
#include "TestMain.h"
#include "controls/HoverListBox.h"
#include "editors/TalkDlg.h"
#include "editors/TalkImportDlg.h"
#include "editors/TalkListDlg.h"
#include "editors/TopicListDlg.h"

#include <QAbstractItemModelTester>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

using namespace PlanningData;

namespace {

SpeakerRecord BrotherWithTalks(std::initializer_list<int> talks) {
  SpeakerRecord rec = Brother(1, QStringLiteral("Ali"), QStringLiteral("Kaya"), 0, 0);
  for (int talk : talks)
    rec.talks.Set(talk, true);
  return rec;
}

QString SlotTitle(const CQrDoc &doc, int slot) {
  return RecordText::Read(doc.Talks().TalkAt(slot)->title);
}

// A runner that fails on any nested dialog it was not given.
DialogRunner NoNestedDialogs() {
  DialogRunner runner;
  runner.run = [](QDialog &dlg) {
    qWarning("unexpected dialog %s", qPrintable(dlg.objectName()));
    return int(QDialog::Rejected);
  };
  return runner;
}

} // namespace

class TalkEditorsTest : public QObject {
  Q_OBJECT
private slots:
  // The plain chooser selects the row of the week's talk, which is not row
  // "talk - 1" once unused slots are left out; an unlisted talk selects
  // nothing, a week without a talk the first row.
  void plainChooserPreselects_data() {
    QTest::addColumn<int>("talk");
    QTest::addColumn<QString>("rowStart"); // "" for no selection
    QTest::newRow("12") << 12 << "12\t";
    QTest::newRow("231 after the unused slots") << 231 << "S-31\t";
    QTest::newRow("256 unused") << 256 << "";
    QTest::newRow("none") << 0 << "1\t";
  }
  void plainChooserPreselects() {
    QFETCH(int, talk);
    QFETCH(QString, rowStart);
    TestDocument t;
    CQrDoc &doc = t.Open();
    TalkListDlg_check(doc, talk, rowStart);
  }

  void newTalkTakesTheFirstFreeSlot() {
    TestDocument t;
    CQrDoc &doc = t.Open();
    CTalkListLogic logic(doc, TalkListInput{});
    const int listed = logic.Rows();
    QVERIFY(listed < 256);
    logic.Toggle();
    QCOMPARE(logic.Rows(), 256);
    QVERIFY(!logic.ToggleVisible());
    // Slot 188 (talk 189) holds a single space: the first free slot.
    QCOMPARE(logic.ChosenSlot(), 188);
    QCOMPARE(logic.RowSlot(logic.SelectedRow()), 188);
    QCOMPARE(logic.RowText(188), QStringLiteral("189\tBu Alan yeni bir Konuşma için uygundur"));
    QCOMPARE(logic.ScrollRow(), 179);
    logic.Fill();
    QCOMPARE(logic.Rows(), listed);
    QVERIFY(logic.ToggleVisible());
  }

  // Through the widgets: "Yeni bir Konuşma Ekle", "Düzenle" opens the
  // editor on the free slot, its title is saved, and closing the talks
  // dialog writes talk.dat.
  void newTalkThroughTheDialog() {
    TestDocument t;
    CQrDoc &doc = t.Open();
    DialogRunner runner;
    int editors = 0;
    runner.run = [&](QDialog &dlg) {
      auto *editor = qobject_cast<CTalkDlg *>(&dlg);
      if (!editor)
        return int(QDialog::Rejected);
      ++editors;
      [&] {
        QCOMPARE(editor->numberEdit->text(), QStringLiteral("189"));
        editor->titleEdit->setText(QStringLiteral("Yeni bir konuşma başlığı"));
      }();
      editor->okButton->click();
      return editor->result();
    };
    CTalkListDlg dlg(doc, TalkListInput{}, runner);
    QAbstractItemModelTester tester(dlg.talkList->model());
    QCOMPARE(dlg.windowTitle(), QStringLiteral("Düzenlemek için Konuşma seç"));
    dlg.toggleButton->click();
    QVERIFY(dlg.toggleButton->isHidden());
    dlg.okButton->click();
    QCOMPARE(editors, 1);
    QCOMPARE(SlotTitle(doc, 188), QStringLiteral("Yeni bir konuşma başlığı"));
    QVERIFY(!QFile::exists(t.Path("talk.dat")));
    dlg.cancelButton->click();
    QVERIFY(QFile::exists(t.Path("talk.dat")));
    QCOMPARE(SlotTitle(t.Open(), 188), QStringLiteral("Yeni bir konuşma başlığı"));
  }

  void talkEditorCutsAndSteps() {
    TestDocument t;
    CQrDoc &doc = t.Open();
    CTalkDlg editor(doc, doc.TodayWeek(), {0, 1, 2}, 2, NoNestedDialogs());
    editor.numberEdit->setText(QStringLiteral("1234567"));
    editor.titleEdit->setText(QString(100, u'ş'));
    editor.nextButton->click(); // saves slot 2 and wraps to the first row
    QCOMPARE(editor.Row(), 0);
    QCOMPARE(editor.numberEdit->text(), QStringLiteral("1"));
    QCOMPARE(RecordText::Read(doc.Talks().TalkAt(2)->numberText), QStringLiteral("12345"));
    QCOMPARE(SlotTitle(doc, 2), QString(91, u'ş'));
    QCOMPARE(int(doc.Talks().TalkAt(2)->number), 3);
    editor.previousButton->click();
    QCOMPARE(editor.Row(), 2);
    // Topics: in select mode the chosen rows become the talk's keys, and
    // the talk's own list shows them when the mode is left.
    QVERIFY(editor.topicList->isHidden());
    editor.topicModeButton->click();
    QVERIFY(!editor.topicList->isHidden() && editor.talkTopicList->isHidden());
    QCOMPARE(editor.topicModeButton->text(), QStringLiteral("Listeyi Görüntüle Konuşma no: 12345"));
    editor.topicList->selectionModel()->clearSelection();
    editor.topicList->selectionModel()->select(editor.topicList->model()->index(1, 0),
                                               QItemSelectionModel::Select);
    editor.topicModeButton->click();
    QCOMPARE(editor.talkTopicList->model()->rowCount(), 1);
    QCOMPARE(editor.talkTopicList->model()->index(0, 0).data().toString(),
             doc.Topics().TopicName(1));
    editor.okButton->click();
    const std::uint16_t key = doc.Topics().At(1)->key;
    QCOMPARE(int(doc.Talks().TalkAt(2)->topicKeys[0]), int(key));
    QCOMPARE(int(doc.Talks().TalkAt(2)->topicKeys[1]), 0);
  }

  // Three talks added and one removed in the grid; the hover label names
  // the talk under the pointer.
  void brotherTalksInTheGrid() {
    TestDocument t;
    CQrDoc &doc = t.Open();
    TalkListInput input{TalkListUse::BrotherTalks, 0, BrotherWithTalks({1, 2})};
    CTalkListDlg dlg(doc, input, NoNestedDialogs());
    QVERIFY(!dlg.talkGrid->isHidden());
    QVERIFY(dlg.addedLabel->isHidden() && dlg.removedLabel->isHidden());
    QCOMPARE(dlg.windowTitle(), QStringLiteral("Ali Kaya - 2 konuşmalar"));
    QItemSelectionModel *selection = dlg.talkGrid->selectionModel();
    auto index = [&](int row) { return dlg.talkGrid->model()->index(row, 0); };
    for (int row : {4, 5, 6})
      selection->select(index(row), QItemSelectionModel::Select);
    selection->select(index(0), QItemSelectionModel::Deselect);
    QCOMPARE(dlg.addedLabel->text(), QStringLiteral("Eklendi 3"));
    QCOMPARE(dlg.removedLabel->text(), QStringLiteral("Silindi 1"));
    QCOMPARE(dlg.windowTitle(), QStringLiteral("Ali Kaya - 4 konuşmalar"));
    QCOMPARE(dlg.Logic().HoverText(4), doc.TalkDisplayName(5, CTalkTable::WithNumber));
    dlg.okButton->click();
    QCOMPARE(dlg.result(), int(QDialog::Accepted));
    QCOMPARE(dlg.BrotherRecord().talks.Numbers(), std::vector<int>({2, 5, 6, 7}));
  }

  // The chooser of a brother's talks keeps the chosen talk selected across
  // an edit of his set; Cancel with the grid shown restores the set.
  void brotherChooser() {
    TestDocument t;
    CQrDoc &doc = t.Open();
    TalkListInput input{TalkListUse::BrotherChooser, 45, BrotherWithTalks({12, 45, 231})};
    CTalkListDlg dlg(doc, input, NoNestedDialogs());
    QCOMPARE(dlg.Logic().Rows(), 3);
    QCOMPARE(dlg.talkList->currentIndex().row(), 1);
    dlg.toggleButton->click();
    QVERIFY(!dlg.talkGrid->isHidden());
    dlg.talkGrid->selectionModel()->select(dlg.talkGrid->model()->index(0, 0),
                                           QItemSelectionModel::Select);
    dlg.okButton->click(); // back to the list, with talk 1 added
    QVERIFY(dlg.talkGrid->isHidden());
    QCOMPARE(dlg.Logic().Rows(), 4);
    QCOMPARE(dlg.talkList->currentIndex().row(), 2);
    dlg.toggleButton->click();
    QSignalSpy finished(&dlg, &QDialog::finished);
    dlg.cancelButton->click(); // grid shown: the set as it came in, the dialog stays
    QCOMPARE(finished.count(), 0);
    QCOMPARE(dlg.BrotherRecord().talks.Numbers(), std::vector<int>({12, 45, 231}));
    dlg.okButton->click();
    QCOMPARE(dlg.result(), int(QDialog::Accepted));
    QCOMPARE(dlg.ChosenTalk(), 45);
  }

  // The talks editor's import: the file chooser, the preview with its two
  // lists, and the titles in the table after "Uygula".
  void importThroughTheEditor() {
    TestDocument t;
    CQrDoc &doc = t.Open();
    QVERIFY(WriteFile(t.Path("titles.txt"), "3\tÜçüncü\n3\tYine\nyanlış\nS-40 Kırk\n"));
    DialogRunner runner;
    runner.chooseFile = [&](QWidget *, const FileChoice &) { return t.Path("titles.txt"); };
    QStringList shown;
    runner.run = [&](QDialog &dlg) {
      auto *preview = qobject_cast<CTalkImportDlg *>(&dlg);
      if (!preview)
        return int(QDialog::Rejected);
      for (QListView *list : {preview->changeList, preview->rejectedList})
        for (int row = 0; row < list->model()->rowCount(); ++row)
          shown << list->model()->index(row, 0).data().toString();
      preview->applyButton->click();
      return preview->result();
    };
    CTalkListDlg dlg(doc, TalkListInput{}, runner);
    dlg.importButton->click();
    QCOMPARE(shown.size(), 4);
    QVERIFY(shown[0].startsWith(QStringLiteral("3\t")) &&
            shown[0].endsWith(QStringLiteral("Üçüncü")));
    QVERIFY(shown[2].startsWith(QStringLiteral("Satır 2: 3\tYine")));
    QVERIFY(shown[3].contains(QStringLiteral("Konuşma numarası yok")));
    QCOMPARE(SlotTitle(doc, 2), QStringLiteral("Üçüncü"));
    QCOMPARE(SlotTitle(doc, 239), QStringLiteral("Kırk"));
    dlg.cancelButton->click();
    QCOMPARE(SlotTitle(t.Open(), 239), QStringLiteral("Kırk"));
  }

  void topics() {
    TestDocument t;
    CQrDoc &doc = t.Open();
    CTopicListDlg dlg(doc);
    const int count = doc.Topics().Count();
    QVERIFY(dlg.nameEdit->isHidden());
    dlg.addButton->click();
    dlg.nameEdit->setText(QStringLiteral("  Yeni Konu  "));
    dlg.okButton->click();
    QCOMPARE(doc.Topics().Count(), count + 1);
    QVERIFY(dlg.nameEdit->isHidden());
    // A rename to an existing name is refused with the store's message.
    const QString first = doc.Topics().TopicName(0);
    t.prompter.Expect(first);
    dlg.topicList->setCurrentIndex(dlg.topicList->model()->index(1, 0));
    dlg.nameEdit->setText(first);
    dlg.okButton->click();
    QVERIFY(t.prompter.AllAnswered());
    // Emptying a name deletes the topic and takes it off every talk.
    const std::uint16_t key = doc.Topics().At(0)->key;
    int talksWithKey = 0;
    for (int slot = 0; slot < 256; ++slot)
      talksWithKey += doc.Talks().TalkHasTopicKey(slot, key);
    QVERIFY(talksWithKey > 0);
    dlg.topicList->setCurrentIndex(dlg.topicList->model()->index(0, 0));
    dlg.nameEdit->clear();
    dlg.okButton->click();
    CQrDoc &reopened = t.Open();
    QCOMPARE(reopened.Topics().Count(), count);
    QCOMPARE(reopened.Topics().TopicPositionOfKey(key), 0);
    for (int slot = 0; slot < 256; ++slot)
      QVERIFY(!reopened.Talks().TalkHasTopicKey(slot, key));
  }

private:
  void TalkListDlg_check(CQrDoc &doc, int talk, const QString &rowStart) {
    TalkListInput input;
    input.use = TalkListUse::PlainChooser;
    input.talk = talk;
    CTalkListDlg dlg(doc, input, NoNestedDialogs());
    QSignalSpy finished(&dlg, &QDialog::finished);
    const QModelIndex current = dlg.talkList->currentIndex();
    if (rowStart.isEmpty()) {
      QVERIFY(!current.isValid());
      dlg.okButton->click(); // nothing chosen: the dialog stays
      QCOMPARE(finished.count(), 0);
      return;
    }
    QVERIFY(current.data().toString().startsWith(rowStart));
    dlg.okButton->click();
    QCOMPARE(dlg.result(), int(QDialog::Accepted));
    QCOMPARE(doc.TalkNumberText(dlg.ChosenTalk()) + u'\t', rowStart);
  }
};

QUORIL_TEST_MAIN(TalkEditorsTest)
#include "test_talk_editors.moc"
