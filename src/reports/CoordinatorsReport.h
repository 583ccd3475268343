#pragma once

#include "reports/EntryListReport.h"

// The talk coordinator of every congregation with his telephone numbers,
// addresses and e-mail, one entry per congregation in index order.
class CCoordinatorsReport : public CEntryListReport {
public:
  explicit CCoordinatorsReport(const CQrDoc &doc) : CEntryListReport(doc) {}

protected:
  QString Title() const override;
  void Prepare() override {}
  int LineHeight() const override;
  int EntryCount() const override;
  Shape ShapeOf(int) const override { return {4 * metrics.lineHeight, 0, 0, 0}; }
  void DrawHead(CPageBuilder &page, int entry, int cursorY, bool continued) const override;
  void DrawRow(CPageBuilder &, int, int, int) const override {}

private:
  void DrawContacts(CPageBuilder &page, int speaker, int base, const QColor &colour) const;
};
