#include "reports/IncomingLetterReport.h"

#include "reports/PageBuilder.h"
#include "store/QrDoc.h"
#include "store/RecordText.h"
#include "store/StringTable.h"

#include <QTextLayout>

#include <array>

using Align = CPageBuilder::Align;

struct CIncomingLetterReport::Parties {
  WeekRecord week{};
  CongregationRecord ours{};
  SpeakerRecord speaker{};
};

CIncomingLetterReport::CIncomingLetterReport(const CQrDoc &doc, int weekIndex)
    : CLetterReport(doc), weekIndex(weekIndex) {
  Parties parties;
  // Our map goes under the letter only when our coordinator signs it.
  const int coordinator = doc.Speakers().SpeakerIndexOfKey(
      doc.Congregations().TalkCoordinatorOf(doc.ourCongregationKey));
  if (ReadParties(parties).isEmpty() && doc.Speakers().IsValidIndex(coordinator))
    LoadMap(doc.ourCongregationKey);
}

QString CIncomingLetterReport::JobName() const {
  return QStringLiteral("Gelen Konuşmacı için Bildiri");
}

QString CIncomingLetterReport::ReadParties(Parties &parties) const {
  parties.week = doc.GetWeek(weekIndex);
  if (parties.week.speakerKey == 0 || parties.week.talkNumber == 0)
    return QStringLiteral("Bu hafta cemaatimize gelecek bir konuşmacı ya da konuşma yok.");
  const int ours = doc.Congregations().FindCongregationByKey(doc.ourCongregationKey) - 1;
  if (ours < 0 || doc.Congregations().ReadCongregation(ours, parties.ours) == 0)
    return QStringLiteral("Cemaatimiz seçilmemiş ya da kaydı okunamadı.");
  const int speaker = doc.Speakers().SpeakerIndexOfKey(parties.week.speakerKey);
  if (!doc.Speakers().IsValidIndex(speaker) ||
      doc.Speakers().ReadSpeaker(speaker, parties.speaker) == 0)
    return QStringLiteral("Gelecek konuşmacının kaydı okunamadı.");
  return QString();
}

QString CIncomingLetterReport::Body() const {
  Parties parties;
  return ReadParties(parties).isEmpty() ? Body(parties) : QString();
}

QString CIncomingLetterReport::Body(const Parties &p) const {
  const int talk = p.week.talkNumber;
  QString body = LoadText(1164).arg(doc.FormatWeek(WeekNumber(weekIndex + 1), 2, 0),
                                    doc.TalkDisplayName(talk, 0));
  body += QStringLiteral(" ( #") + doc.TalkNumberText(talk) + QStringLiteral(" ).  ");
  const bool odd = doc.IsOddPeriod(weekIndex);
  const QString time =
      LoadText(1165).arg(RecordText::Read(odd ? p.ours.meetingTimeOdd : p.ours.meetingTimeEven));
  body += doc.languageCode == u"ptg" ? SingularBeforeOne(time) : time;
  body += LoadText(1166) + RecordText::Read(p.ours.hallAddress1) + QStringLiteral(", ") +
          RecordText::Read(p.ours.hallAddress2) + QStringLiteral(".  ");
  body += LoadText(1168) + QStringLiteral(": ") + RecordText::Read(p.ours.phone1) +
          QStringLiteral(".  ");
  return body + LoadText(1169);
}

QString CIncomingLetterReport::SingularBeforeOne(const QString &sentence) {
  const qsizetype at = sentence.indexOf(QStringLiteral(" às 1"));
  if (at <= 10)
    return sentence;
  const qsizetype after = at + 5;
  if (after < sentence.size() && sentence[after] >= u'0' && sentence[after] <= u'2')
    return sentence; // ten, eleven or twelve o'clock
  return QString(sentence).remove(at + 2, 1);
}

void CIncomingLetterReport::Draw(CPageBuilder &page) const {
  Parties parties;
  if (const QString why = ReadParties(parties); !why.isEmpty()) {
    DrawNothing(page, why);
    return;
  }
  const int dx = metrics.dpiX, dy = metrics.dpiY, lh = metrics.lineHeight;
  const int left = dx / 3 + metrics.leftMarginCapped;
  const QFont &font = Fonts().Font(FontSlot::Speaker);
  QString coordinator;
  const bool returnAddress = DrawReturnAddress(page, coordinator);
  page.Text(left, Top() + 4 * lh, doc.FormatDate(doc.TodayDateText(), 34, 0), font, Qt::black);
  DrawAddressee(page, parties);
  const int salutation = metrics.topMargin + dy + dy / 5;
  page.Text(left, salutation + 8 * lh,
            LoadText(1163).arg(RecordText::Read(parties.speaker.lastName)), font, Qt::black);
  DrawParagraph(page, Body(parties));
  page.Text(left, salutation + 13 * lh, LoadText(1173), font, Qt::black);
  const QString ours = RecordText::Read(parties.ours.name);
  page.Text(left, salutation + 14 * lh, LoadText(1174).arg(coordinator) + LoadText(1043).arg(ours),
            font, Qt::black);
  if (returnAddress)
    DrawMap(page, QRect(metrics.leftMarginCapped + dx / 4, metrics.topMargin + 5 * dy, 7 * dx,
                        5 * dy - dy / 5));
}

bool CIncomingLetterReport::DrawReturnAddress(CPageBuilder &page, QString &name) const {
  const CSpeakerTable &speakers = doc.Speakers();
  const int c =
      speakers.SpeakerIndexOfKey(doc.Congregations().TalkCoordinatorOf(doc.ourCongregationKey));
  SpeakerRecord rec{};
  if (!speakers.IsValidIndex(c) || speakers.ReadSpeaker(c, rec) == 0)
    return false;
  const int dx = metrics.dpiX, lh = metrics.lineHeight, lmc = metrics.leftMarginCapped;
  const QFont &font = Fonts().Font(FontSlot::Speaker);
  name = speakers.SpeakerName(c, 0);
  page.Text(dx / 3 + lmc, Top() + lh, name, font, Qt::black);
  page.Text(dx / 3 + lmc, Top() + 2 * lh, RecordText::Read(rec.address1), font, Qt::black);
  page.Text(dx / 3 + lmc, Top() + 3 * lh, RecordText::Read(rec.address2), font, Qt::black);
  std::array<QString, 4> phones;
  if (doc.SpeakerPhones(c, phones) == 0)
    return true;
  page.Text(5 * dx + lmc, Top() + lh, LoadText(1168) + u':', font, Qt::black);
  for (int line = 0; line < 3; ++line)
    page.Text(6 * dx + lmc, Top() + (1 + line) * lh, phones[std::size_t(line)], font, Qt::black);
  page.Text(7 * dx + lmc, Top() + 4 * lh, phones[3], font, Qt::black, Align::Right);
  return true;
}

void CIncomingLetterReport::DrawAddressee(CPageBuilder &page, const Parties &p) const {
  const int x = metrics.dpiX / 2 + metrics.leftMarginCapped, lh = metrics.lineHeight;
  const int top = Top() + metrics.dpiY;
  const QFont &font = Fonts().Font(FontSlot::Speaker);
  page.Text(x, top + 4 * lh, doc.Speakers().SpeakerNameByKey(p.week.speakerKey, 0), font,
            Qt::black);
  page.Text(x, top + 5 * lh, RecordText::Read(p.speaker.address1), font, Qt::black);
  page.Text(x, top + 6 * lh, RecordText::Read(p.speaker.address2), font, Qt::black);
}

// Word-wrapped to the width of the rectangle from a third of an inch to
// seven inches, its first line at the rectangle's top; not cut at its foot.
void CIncomingLetterReport::DrawParagraph(CPageBuilder &page, const QString &text) const {
  const int left = metrics.dpiX / 3 + metrics.leftMarginCapped;
  const int width = 7 * metrics.dpiX + metrics.leftMarginCapped - left;
  const int top = metrics.topMargin + 10 * metrics.lineHeight + metrics.dpiY;
  const QFont &font = Fonts().Font(FontSlot::Speaker);
  QTextLayout layout(text, font);
  QTextOption option;
  option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  layout.setTextOption(option);
  layout.beginLayout();
  qreal y = 0;
  for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
    line.setLineWidth(width);
    line.setPosition(QPointF(0, y));
    QString part = text.mid(line.textStart(), line.textLength());
    while (!part.isEmpty() && part.back().isSpace())
      part.chop(1);
    page.Text(left, top + qRound(y + line.ascent()), part, font, Qt::black);
    y += line.height();
  }
  layout.endLayout();
}
