#include "PlanningData.h"
#include "RecordReport.h"
#include "TestDocument.h"
#include "TestMain.h"
#include "reports/ListNotices.h"
#include "reports/OpenInvitationsReport.h"

#include <QTest>

using namespace PlanningData;

namespace {

constexpr int Dpi = 100;

// Invitations of `count` visitors, one a week from `fromToday` weeks after
// today's week, each replaced by Ali of our congregation.
struct Invitations {
  TestDocument t;
  CQrDoc *doc = nullptr;
  std::uint16_t ali = 0;
  std::vector<std::uint16_t> visitors;
  int first = 0; // week index

  Invitations(int count, int fromToday) {
    doc = &t.Open();
    first = doc->todayWeek - 1 + fromToday;
    const std::uint16_t ours = AddCongregation(*doc, QStringLiteral("Ova"));
    const std::uint16_t dere = AddCongregation(*doc, QStringLiteral("Dere"));
    doc->WriteOurCongregation(ours);
    ali = AddBrother(*doc, QStringLiteral("Ali"), QStringLiteral("Kaya"), ours, {7});
    for (int n = 0; n < count; ++n) {
      visitors.push_back(
          AddBrother(*doc, QStringLiteral("Konuk%1").arg(n), QStringLiteral("Uz"), dere, {7}));
      SetLocalTalk(*doc, first + n, visitors.back(), 7, dere);
    }
    for (int n = 0; n < count; ++n)
      doc->Substitute(CQrDoc::OfIndex(first + n), doc->Speakers().SpeakerIndexOfKey(ali), 0, 1);
  }
};

} // namespace

class OpenInvitationsTest : public QObject {
  Q_OBJECT
private slots:
  // Each open invitation once, in week order, with its congregation and
  // talk, over as many pages as it takes; nothing beyond a page's end.
  void everyInvitationOnceOverPages() {
    Invitations many(70, -30);
    const int first = many.first;
    COpenInvitationsReport report(*many.doc);
    RecordingDevice device(Dpi, Dpi);
    const int pages = RecordReport(report, device, {});
    QCOMPARE(int(report.Invitations().size()), 70);
    QVERIFY(pages > 1);
    QCOMPARE(pages, (70 + report.RowsPerPage() - 1) / report.RowsPerPage());
    int lastPage = 0;
    qreal lastY = 0;
    for (int n = 0; n < 70; ++n) {
      const auto found = device.Find(QStringLiteral("Konuk%1 Uz").arg(n));
      QCOMPARE(int(found.size()), 1);
      const RecordingDevice::Text *t = found.front();
      QVERIFY(t->page > lastPage || (t->page == lastPage && t->at.y() > lastY));
      QVERIFY(t->at.y() < 11 * Dpi);
      lastPage = t->page;
      lastY = t->at.y();
      QCOMPARE(device
                   .Find(many.doc->WeekDateText(WeekNumber(first + n + 1),
                                                DateFormat::ShortMonthDayYear))
                   .size(),
               1u);
    }
    QCOMPARE(int(device.Find(QStringLiteral("Dere")).size()), 70);
    QVERIFY(device.Find(QStringLiteral("Ali Kaya")).empty());
  }

  // Invitations planned again or older than 52 weeks leave the list; with
  // none left the page says so.
  void nothingLeftToPlan() {
    Invitations s(1, -2);
    Invitations old(1, -60);
    QCOMPARE(int(s.doc->OpenInvitations().size()), 1);
    QCOMPARE(int(old.doc->Substitutions().Records(old.doc->Weeks()).size()), 1);
    QVERIFY(old.doc->OpenInvitations().empty());
    SetLocalTalk(*s.doc, s.first + 2, s.visitors.front(), 7, 0);
    COpenInvitationsReport report(*s.doc);
    RecordingDevice device(Dpi, Dpi);
    QCOMPARE(RecordReport(report, device, {}), 1);
    QVERIFY(report.Invitations().empty());
    QCOMPARE(device.Find(NothingToShowText()).size(), 1u);
  }
};

QUORIL_TEST_MAIN(OpenInvitationsTest)
#include "test_open_invitations.moc"
