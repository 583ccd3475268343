/*
 * Lists the invitations the store reports as open, a heading line and one row each, over as many
 * pages as they need. CountPages must run before DrawPage, because it fetches the list again and
 * fixes the rows per page from the page height. DrawPage then draws its page's slice, by index
 * times rows per page.
 */
#include "reports/OpenInvitationsReport.h"

#include "reports/PageBuilder.h"
#include "store/QrDoc.h"
#include "store/StringTable.h"

#include <algorithm>

QString COpenInvitationsReport::Title() const {
  return QStringLiteral("Yeniden Planlanacak Davetler");
}

// Read at every pagination, so a brother planned again meanwhile leaves
// the list.
int COpenInvitationsReport::CountPages() {
  invitations = doc.OpenInvitations();
  // Clamped to 1 so that a zero line height cannot divide by zero.
  const int lh = std::max(1, metrics.lineHeight);
  // A quarter inch above the page's foot. For example, 11 inches at 600 dpi gives 6600 - 150 =
  // 6450.
  const int bottom = device.PageHeight() - device.dpiY / 4;
  // The column headings take the first line of each page.
  rowsPerPage = std::max(1, (bottom - metrics.topMargin - 2 * lh) / lh);
  // At least one page even with no invitations; 40 invitations at 39 rows give 2 pages.
  return std::max(1, (int(invitations.size()) + rowsPerPage - 1) / rowsPerPage);
}

void COpenInvitationsReport::DrawPage(CPageBuilder &page, int index) const {
  const int dx = metrics.dpiX, lmc = metrics.leftMarginCapped, lh = metrics.lineHeight;
  const QFont &heading = Fonts().Font(FontSlot::Text);
  const QColor headingColour = Fonts().Colour(FontSlot::Text);
  const QFont &font = Fonts().Font(FontSlot::Speaker);
  // The talk numbers end at the right margin; a name longer than its
  // column is cut with "…" rather than run into the next one.
  const QString talkHeading = LoadText(TextId::Talk);
  const int gap = dx / 10;
  const int talkRight = metrics.textRight;
  // The talk column is as wide as the wider of its heading and "0000" in the row font, and it ends
  // at the right margin.
  const int talkLeft = talkRight - std::max(CPageBuilder::Width(heading, talkHeading),
                                            CPageBuilder::Width(font, QStringLiteral("0000")));
  // The three columns start 0.1, 1.5 and 4 inches past the capped left margin.
  const int columns[] = {dx / 10 + lmc, dx * 3 / 2 + lmc, dx * 4 + lmc};
  // Each width ends a tenth of an inch before the next column; the last one ends before the talk
  // column.
  const int widths[] = {columns[1] - gap - columns[0], columns[2] - gap - columns[1],
                        talkLeft - gap - columns[2]};
  // The headings sit one line below the top margin, and each row moves down one more line.
  int y = metrics.topMargin + lh;
  const QString headings[] = {QStringLiteral("Hafta"), QStringLiteral("Davet Edilen Konuşmacı"),
                              QStringLiteral("Cemaat")};
  for (int c = 0; c < 3; ++c)
    page.Text(columns[c], y, headings[c], heading, headingColour);
  page.Text(talkRight, y, talkHeading, heading, headingColour, CPageBuilder::Align::Right);
  const int first = index * rowsPerPage;
  const int last = std::min(int(invitations.size()), first + rowsPerPage);
  for (int row = first; row < last; ++row) {
    const SubstitutionRecord &invitation = invitations[std::size_t(row)];
    y += lh;
    const QString cells[] = {
        WeekDate(invitation.Week()),
        doc.Speakers().SpeakerNameByKey(invitation.invitedSpeakerKey, 0),
        doc.Congregations().CongregationNameByKey(invitation.invitedCongregationKey, false)};
    for (int c = 0; c < 3; ++c)
      Text(page, columns[c], y, CPageBuilder::Fitted(cells[c], font, widths[c]));
    // Talk number 0 means no talk, and the cell stays blank.
    if (invitation.talkNumber != 0)
      Text(page, talkRight, y, doc.TalkNumberText(invitation.talkNumber),
           CPageBuilder::Align::Right);
  }
}
