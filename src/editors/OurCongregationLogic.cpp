/*
 * Works out the our-congregation dialog's caption, button texts and shown states from the document
 * on each call, and keeps no state beyond the document reference. A key counts as chosen only when
 * it is non-zero and still found in the congregation table.
 */
#include "editors/OurCongregationLogic.h"

#include "store/QrDoc.h"

bool COurCongregationLogic::Chosen() const {
  // A key whose congregation is no longer in the table reads as not chosen, so the caption and
  // choose text fall back to their generic forms.
  return doc.ourCongregationKey != 0 &&
         doc.Congregations().FindCongregationByKey(doc.ourCongregationKey) > 0;
}

QString COurCongregationLogic::Caption() const {
  if (!Chosen())
    return QStringLiteral("Cemaatimiz");
  const int pos = doc.Congregations().FindCongregationByKey(doc.ourCongregationKey);
  // The 1-based position becomes the 0-based index that the display name takes.
  return doc.Congregations().CongregationDisplayName(pos - 1, false);
}

QString COurCongregationLogic::ChooseText() const {
  return Chosen() ? QStringLiteral("Değiştir: Cemaat") : QStringLiteral("Seç: Cemaat");
}

QString COurCongregationLogic::RoleText(int role) const {
  // Any role other than 2 or 4 gets the outgoing-speakers label.
  const QString name = role == 2   ? QStringLiteral("Başkanlar")
                       : role == 4 ? QStringLiteral("Okuyucular")
                                   : QStringLiteral("Dışarı Giden Konuşmacılar");
  return QStringLiteral("%1  ( %2 )")
      .arg(name)
      .arg(doc.LocalSpeakers().CountLocalSpeakersWithRole(role));
}

QString COurCongregationLogic::HostsText() const {
  return QStringLiteral("Kalacak Yer  ( %1 )").arg(doc.Hosts().Count());
}

bool COurCongregationLogic::ReadersShown() const { return doc.settings.assignReaders; }
bool COurCongregationLogic::HostsShown() const { return doc.settings.scheduleHosts; }
