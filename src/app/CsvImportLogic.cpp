/*
 * Turns a CSV import plan into the Turkish texts the import dialog shows: a caption from the
 * plan's kind and the file path, counts of rows to add, change or keep, one line per planned row,
 * the new circuits and coordinators, the rows left out, and why OK is blocked. Each method only
 * reads the plan, which is held by reference, so the plan must outlive this object.
 */
#include "app/CsvImportLogic.h"

QString CCsvImportLogic::Caption() const {
  return (plan.kind == CsvKind::Congregations ? QStringLiteral("Cemaatleri Tablodan Al - ")
                                              : QStringLiteral("Biraderleri Tablodan Al - ")) +
         path;
}

QString CCsvImportLogic::SummaryText() const {
  using Action = CsvPlanRow::Action;
  return QStringLiteral("%1 satır eklenecek, %2 satır değişecek, %3 satır olduğu gibi kalacak.")
      .arg(plan.Count(Action::Add))
      .arg(plan.Count(Action::Change))
      .arg(plan.Count(Action::Same));
}

QString CCsvImportLogic::RowText(int row) const {
  // A row outside 0..Rows()-1 gives an empty text instead of indexing past the plan.
  if (row < 0 || row >= Rows())
    return {};
  const CsvPlanRow &r = plan.rows[std::size_t(row)];
  switch (r.action) {
  case CsvPlanRow::Action::Add:
    return QStringLiteral("Eklenecek: %1").arg(r.name);
  case CsvPlanRow::Action::Change:
    return QStringLiteral("Değişecek: %1 — %2").arg(r.name, r.changes.join(QStringLiteral(", ")));
  case CsvPlanRow::Action::Same:
    // Same breaks out to share the fallback line below, and any other action value ends there too.
    break;
  }
  return QStringLiteral("Aynı: %1").arg(r.name);
}

QString CCsvImportLogic::AdditionsText() const {
  QStringList lines;
  if (!plan.newCircuits.isEmpty())
    lines << QStringLiteral("Eklenecek çevreler: %1")
                 .arg(plan.newCircuits.join(QStringLiteral(", ")));
  if (!plan.newBrothers.isEmpty())
    lines << QStringLiteral("Koordinatör olarak eklenecek biraderler: %1")
                 .arg(plan.newBrothers.join(QStringLiteral(", ")));
  return lines.join(u'\n');
}

QString CCsvImportLogic::BadRowText(int row) const {
  return row >= 0 && row < BadRows() ? plan.bad[std::size_t(row)].Message() : QString();
}

QString CCsvImportLogic::BadTitle() const {
  return QStringLiteral("Alınmayacak satırlar: %1").arg(BadRows());
}

QString CCsvImportLogic::BlockText() const {
  // A refusal from the plan wins over the no-changes text, even when the plan has changes.
  if (!plan.refusal.isEmpty())
    return plan.refusal;
  return CanImport() ? QString()
                     : QStringLiteral("Dosyada buradakilerden farklı bir şey yok; alınacak bir "
                                      "değişiklik yok.");
}
