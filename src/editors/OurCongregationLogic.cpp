#include "editors/OurCongregationLogic.h"

#include "store/QrDoc.h"

bool OurCongregationLogic::Chosen() const {
  return doc.ourCongregationKey != 0 &&
         doc.Congregations().FindCongregationByKey(doc.ourCongregationKey) > 0;
}

QString OurCongregationLogic::Caption() const {
  if (!Chosen())
    return QStringLiteral("Cemaatimiz");
  const int pos = doc.Congregations().FindCongregationByKey(doc.ourCongregationKey);
  return doc.Congregations().CongregationDisplayName(pos - 1, false);
}

QString OurCongregationLogic::ChooseText() const {
  return Chosen() ? QStringLiteral("Değiştir: Cemaat") : QStringLiteral("Seç: Cemaat");
}

QString OurCongregationLogic::RoleText(int role) const {
  const QString name = role == 2   ? QStringLiteral("Başkanlar")
                       : role == 4 ? QStringLiteral("Okuyucular")
                                   : QStringLiteral("Dışarı Giden Konuşmacılar");
  return QStringLiteral("%1  ( %2 )")
      .arg(name)
      .arg(doc.LocalSpeakers().CountLocalSpeakersWithRole(role));
}

QString OurCongregationLogic::HostsText() const {
  return QStringLiteral("Kalacak Yer  ( %1 )").arg(doc.Hosts().Count());
}

bool OurCongregationLogic::ReadersShown() const { return doc.settings.assignReaders; }
bool OurCongregationLogic::HostsShown() const { return doc.settings.scheduleHosts; }
