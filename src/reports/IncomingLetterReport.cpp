/*
 * Builds the letter to the week's visiting speaker and draws it on one page. Each public path
 * first reads the week, our congregation and the speaker through ReadParties, and shows the reason
 * instead of the letter when one of them is missing. Body assembles the paragraph and
 * DrawParagraph wraps it. All vertical positions derive from the top margin, the line height and
 * the device resolution.
 */
#include "reports/IncomingLetterReport.h"

#include "reports/PageBuilder.h"
#include "store/QrDoc.h"
#include "store/RecordText.h"
#include "store/StringTable.h"

#include <QFontMetrics>

#include <algorithm>

#include <array>

using Align = CPageBuilder::Align;

// Zeroed records filled by ReadParties in the order of its checks; later ones stay zeroed when an
// earlier check fails.
struct CIncomingLetterReport::Parties {
  WeekRecord week{};
  CongregationRecord ours{};
  SpeakerRecord speaker{};
};

CIncomingLetterReport::CIncomingLetterReport(const CQrDoc &doc, CWeek week)
    : CLetterReport(doc), week(week) {
  Parties parties;
  // Our map goes under the letter only when our coordinator signs it.
  const int coordinator = doc.Speakers().SpeakerIndexOfKey(
      doc.Congregations().TalkCoordinatorOf(doc.ourCongregationKey));
  // The map loads only when the week gives a letter and our coordinator's key maps to a valid
  // speaker index.
  if (ReadParties(parties).isEmpty() && doc.Speakers().IsValidIndex(coordinator))
    LoadMap(doc.ourCongregationKey);
}

QString CIncomingLetterReport::JobName() const {
  return QStringLiteral("Gelen Konuşmacı için Bildiri");
}

QString CIncomingLetterReport::ReadParties(Parties &parties) const {
  parties.week = doc.GetWeek(week);
  if (parties.week.speakerKey == 0 || parties.week.talkNumber == 0)
    return QStringLiteral("Bu hafta cemaatimize gelecek bir konuşmacı ya da konuşma yok.");
  // A lookup result of 0 becomes -1 here and is refused.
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
  // When the week gives a letter, the non-breaking spaces U+00A0 in the paragraph become plain
  // spaces in the returned text; otherwise the result is empty.
  return ReadParties(parties).isEmpty() ? Body(parties).replace(QChar(0x00A0), u' ') : QString();
}

QString CIncomingLetterReport::Body(const Parties &p) const {
  const int talk = p.week.talkNumber;
  QString body =
      LoadText(TextId::LetterInvitation)
          .arg(doc.FormatWeek(week, DateFormat::MonthDayYear, 0), doc.TalkDisplayName(talk, 0));
  // The talk number, its parentheses and the full stop stay on one line, and two spaces end the
  // sentence.
  body += u' ' +
          CPageBuilder::Unbroken(QStringLiteral("( #") + doc.TalkNumberText(talk) +
                                 QStringLiteral(" ).")) +
          QStringLiteral("  ");
  const bool odd = doc.IsOddPeriod(week);
  const QString time =
      LoadText(TextId::LetterMeetingTime)
          .arg(RecordText::Read(odd ? p.ours.meetingTimeOdd : p.ours.meetingTimeEven));
  body += doc.languageCode == u"ptg" ? SingularBeforeOne(time) : time;
  body += LoadText(TextId::LetterHallAddress) + RecordText::Read(p.ours.hallAddress1) +
          QStringLiteral(", ") + RecordText::Read(p.ours.hallAddress2) + QStringLiteral(".  ");
  // A telephone number never breaks across lines.
  body += LoadText(TextId::Phone) + QStringLiteral(": ") +
          CPageBuilder::Unbroken(RecordText::Read(p.ours.phone1) + u'.') + QStringLiteral("  ");
  return body + LoadText(TextId::LetterSeeYou);
}

QString CIncomingLetterReport::SingularBeforeOne(const QString &sentence) {
  const qsizetype at = sentence.indexOf(QStringLiteral(" às 1"));
  // No match gives -1 and leaves the sentence as it is, as does a match within the first ten
  // characters.
  if (at <= 10)
    return sentence;
  const qsizetype after = at + 5;
  if (after < sentence.size() && sentence[after] >= u'0' && sentence[after] <= u'2')
    return sentence; // ten, eleven or twelve o'clock
  // Removes the s, which sits two characters after the match's leading space: " às 1:30" becomes "
  // à 1:30", while " às 11" is kept by the check above.
  return QString(sentence).remove(at + 2, 1);
}

// Names, the date and the salutation in the slot's own weight; the
// addresses, the paragraph and the closing in its regular weight. The
// closing follows the paragraph however long it is, and the map follows
// the signature.
void CIncomingLetterReport::Draw(CPageBuilder &page) const {
  Parties parties;
  if (const QString why = ReadParties(parties); !why.isEmpty()) {
    DrawNothing(page, why);
    return;
  }
  const int dx = metrics.dpiX, dy = metrics.dpiY, lh = metrics.lineHeight;
  const int left = metrics.textLeft + dx / 3;
  const QFont &font = Fonts().Font(FontSlot::Speaker);
  const QFont regular = Regular(FontSlot::Speaker);
  QString coordinator;
  // Also fills coordinator with the name used in the signature; it stays empty when our
  // coordinator cannot be read.
  const bool returnAddress = DrawReturnAddress(page, coordinator);
  page.Text(left, Top() + 4 * lh,
            doc.FormatDate(doc.TodayDateText(), DateFormat::MonthDayYearAsGiven, 0), font,
            Qt::black);
  DrawAddressee(page, parties);
  // The salutation stands 1.2 inches plus eight lines below the top margin. DrawParagraph puts the
  // paragraph's top ten lines plus an inch down, a fifth of an inch short of two lines below the
  // salutation.
  const int salutation = metrics.topMargin + dy + dy / 5;
  page.Text(left, salutation + 8 * lh,
            LoadText(TextId::LetterGreeting).arg(RecordText::Read(parties.speaker.lastName)), font,
            Qt::black);
  const int last = DrawParagraph(page, Body(parties));
  // The closing stands at least five lines below the salutation, or one and a half lines after the
  // paragraph's last baseline when that is lower.
  const int closing = std::max(salutation + 13 * lh, last + lh + lh / 2);
  page.Text(left, closing, LoadText(TextId::LetterRegards), regular, Qt::black);
  const QString ours = RecordText::Read(parties.ours.name);
  page.Text(left, closing + lh,
            CPageBuilder::Fitted(LoadText(TextId::LetterSignature).arg(coordinator) +
                                     LoadText(TextId::NamedCongregation).arg(ours),
                                 regular, metrics.textRight - left),
            regular, Qt::black);
  if (returnAddress) {
    // The map sits at least five inches below the top margin and half a line below the signature's
    // baseline. It is at most seven inches wide and 4.8 inches tall.
    const int top = std::max(metrics.topMargin + 5 * dy, closing + lh + lh / 2);
    const int x = metrics.textLeft + dx / 4;
    DrawMap(page, QRect(x, top, std::min(7 * dx, metrics.textRight - x), 5 * dy - dy / 5));
  }
}

bool CIncomingLetterReport::DrawReturnAddress(CPageBuilder &page, QString &name) const {
  const CSpeakerTable &speakers = doc.Speakers();
  // Needs our coordinator's key to map to a readable speaker record; without one, nothing is drawn
  // and Draw leaves the map off.
  const int c =
      speakers.SpeakerIndexOfKey(doc.Congregations().TalkCoordinatorOf(doc.ourCongregationKey));
  SpeakerRecord rec{};
  if (!speakers.IsValidIndex(c) || speakers.ReadSpeaker(c, rec) == 0)
    return false;
  const int dx = metrics.dpiX, lh = metrics.lineHeight, gap = dx / 10;
  const int left = metrics.textLeft + dx / 3;
  const QFont &font = Fonts().Font(FontSlot::Speaker);
  const QFont regular = Regular(FontSlot::Speaker);
  name = speakers.SpeakerName(c, 0);
  std::array<QString, 4> phones;
  // Slots 0 to 2 hold the telephones and slot 3 the e-mail; a zero count leaves both the
  // telephones and the e-mail off.
  const bool any = doc.SpeakerPhones(c, phones) != 0;
  // The telephones stand in a column that ends at the frame's right edge;
  // the address is cut before their label.
  int phoneX = metrics.X(6 * dx);
  // The column starts at six inches and moves left until the widest of the three numbers ends at
  // the frame's right edge.
  for (int line = 0; line < 3; ++line)
    phoneX =
        std::min(phoneX, metrics.textRight - CPageBuilder::Width(font, phones[std::size_t(line)]));
  const QString label = LoadText(TextId::Phone) + u':';
  const int labelX = std::min(metrics.X(5 * dx), phoneX - gap - CPageBuilder::Width(font, label));
  // Without telephones, the name and address may run to the right edge.
  const int room = (any ? labelX - gap : metrics.textRight) - left;
  page.Text(left, Top() + lh, CPageBuilder::Fitted(name, font, room), font, Qt::black);
  page.Text(left, Top() + 2 * lh,
            CPageBuilder::Fitted(RecordText::Read(rec.address1), regular, room), regular,
            Qt::black);
  page.Text(left, Top() + 3 * lh,
            CPageBuilder::Fitted(RecordText::Read(rec.address2), regular, room), regular,
            Qt::black);
  if (!any)
    return true;
  page.Text(labelX, Top() + lh, label, font, Qt::black);
  for (int line = 0; line < 3; ++line)
    page.Text(phoneX, Top() + (1 + line) * lh, phones[std::size_t(line)], font, Qt::black);
  // The e-mail ends at the frame's edge, after the date on its line.
  const int dateEnd =
      left + CPageBuilder::Width(
                 font, doc.FormatDate(doc.TodayDateText(), DateFormat::MonthDayYearAsGiven, 0));
  page.Text(metrics.textRight, Top() + 4 * lh,
            CPageBuilder::Fitted(phones[3], regular, metrics.textRight - dateEnd - gap), regular,
            Qt::black, Align::Right);
  return true;
}

void CIncomingLetterReport::DrawAddressee(CPageBuilder &page, const Parties &p) const {
  const int x = metrics.textLeft + metrics.dpiX / 2, lh = metrics.lineHeight;
  // The addressee block stands an inch below the return address's top, on lines four to six.
  const int top = Top() + metrics.dpiY;
  const QFont &font = Fonts().Font(FontSlot::Speaker);
  const QFont regular = Regular(FontSlot::Speaker);
  page.Text(x, top + 4 * lh, doc.Speakers().SpeakerNameByKey(p.week.speakerKey, 0), font,
            Qt::black);
  page.Text(x, top + 5 * lh, RecordText::Read(p.speaker.address1), regular, Qt::black);
  page.Text(x, top + 6 * lh, RecordText::Read(p.speaker.address2), regular, Qt::black);
}

// Word-wrapped to the frame from the letter's left edge, its first line at
// the paragraph's top; not cut at its foot.
int CIncomingLetterReport::DrawParagraph(CPageBuilder &page, const QString &text) const {
  const int left = metrics.textLeft + metrics.dpiX / 3;
  const int top = metrics.topMargin + 10 * metrics.lineHeight + metrics.dpiY;
  const QFont font = Regular(FontSlot::Speaker);
  const QFontMetrics measure(font);
  const QStringList lines = CPageBuilder::Wrapped(text, font, metrics.textRight - left);
  int baseline = top + measure.ascent();
  for (int i = 0; i < lines.size(); ++i) {
    // Lines step down by the font's line spacing from the first baseline, which is one ascent
    // below the top; with no lines, that first baseline is returned.
    baseline = top + measure.ascent() + i * measure.lineSpacing();
    page.Text(left, baseline, lines[i], font, Qt::black);
  }
  return baseline;
}
