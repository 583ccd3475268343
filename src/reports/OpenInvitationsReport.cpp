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
  const int lh = std::max(1, metrics.lineHeight);
  const int bottom = device.PageHeight() - device.dpiY / 4;
  // The column headings take the first line of each page.
  rowsPerPage = std::max(1, (bottom - metrics.topMargin - 2 * lh) / lh);
  return std::max(1, (int(invitations.size()) + rowsPerPage - 1) / rowsPerPage);
}

void COpenInvitationsReport::DrawPage(CPageBuilder &page, int index) const {
  const int dx = metrics.dpiX, lmc = metrics.leftMarginCapped, lh = metrics.lineHeight;
  const int columns[] = {dx / 10 + lmc, dx * 3 / 2 + lmc, dx * 4 + lmc, dx * 6 + lmc};
  const QFont &heading = Fonts().Font(FontSlot::Text);
  const QColor headingColour = Fonts().Colour(FontSlot::Text);
  int y = metrics.topMargin + lh;
  const QString headings[] = {QStringLiteral("Hafta"), QStringLiteral("Davet Edilen Konuşmacı"),
                              QStringLiteral("Cemaat"), LoadText(1041)};
  for (int c = 0; c < 4; ++c)
    page.Text(columns[c], y, headings[c], heading, headingColour);
  const int first = index * rowsPerPage;
  const int last = std::min(int(invitations.size()), first + rowsPerPage);
  for (int row = first; row < last; ++row) {
    const SubstitutionRecord &invitation = invitations[std::size_t(row)];
    y += lh;
    Text(page, columns[0], y, WeekDate(int(invitation.week) - 1));
    Text(page, columns[1], y, doc.Speakers().SpeakerNameByKey(invitation.invitedSpeakerKey, 0));
    Text(page, columns[2], y,
         doc.Congregations().CongregationNameByKey(invitation.invitedCongregationKey, false));
    if (invitation.talkNumber != 0)
      Text(page, columns[3], y, doc.TalkNumberText(invitation.talkNumber));
  }
}
