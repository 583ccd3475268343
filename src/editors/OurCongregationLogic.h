#pragma once

#include <QString>

class CQrDoc;

// The our-congregation dialog without widgets: its caption and the texts
// and states of its buttons, from our congregation's key, the role counts
// and the number of hosts.
class COurCongregationLogic {
public:
  explicit COurCongregationLogic(const CQrDoc &doc) : doc(doc) {}

  bool Chosen() const;
  QString Caption() const;
  QString ChooseText() const;
  // "Dışarı Giden Konuşmacılar  ( 3 )" for role 1, and so on.
  QString RoleText(int role) const;
  QString HostsText() const;
  bool ReadersShown() const;
  bool HostsShown() const;

private:
  const CQrDoc &doc;
};
