/*
 * Holds the logic behind the package import dialog without any widgets. It keeps a PackagePlan
 * made by CPackagePlanner from the document and the received package, along with a selection, and
 * turns them into the texts the dialog shows. Replan rebuilds the plan whenever the name or
 * circuit changes and resets the selection to the plan's preselection. Counts are taken from the
 * selection, so they follow the user's choices, and nothing here writes to the document. The
 * package is held by reference and must outlive this object.
 */
#include "app/PackageImportLogic.h"

#include "exchange/PackageImport.h"
#include "store/QrDoc.h"
#include "store/StringTable.h"

CPackageImportLogic::CPackageImportLogic(const CQrDoc &doc, const Package &package,
                                         const QString &path)
    : CPlanImportLogic(doc, LoadText(TextId::Receiving) + path), package(package) {
  // Planning here gives every text a plan from the start, using an empty name and circuit key -1.
  Replan(QString(), -1);
}

// A new name may name another congregation: the matches, the brothers
// taken out and the preselection follow it.
void CPackageImportLogic::Replan(const QString &name, int circuitKey) {
  plan = CPackagePlanner::Plan(doc, package, name, circuitKey);
  // Any replan drops the user's earlier selection in favour of the new plan's preselection.
  selection = plan.Preselection();
}

QString CPackageImportLogic::CongregationText() const {
  return LoadText(plan.IsNewCongregation() ? TextId::NewCongregationWillBeAdded
                                           : TextId::CongregationDataExists);
}

QString CPackageImportLogic::RowText(int row) const {
  // Rows outside the plan give an empty text.
  if (row < 0 || row >= Rows())
    return {};
  const PackageRow &r = plan.rows[std::size_t(row)];
  // r.brother indexes the package's brothers, not the document's.
  const QString name = package.brothers[std::size_t(r.brother)].Name();
  switch (r.kind) {
  // Matched and namesake rows are marked with "* "; new rows show only the name.
  case PackageRow::Kind::Matched:
    return QStringLiteral("* ") + name;
  case PackageRow::Kind::Namesake:
    return QStringLiteral("* %1 (başka cemaatte: %2)")
        .arg(name, r.elsewhere.isEmpty() ? QStringLiteral("cemaatsiz") : r.elsewhere);
  case PackageRow::Kind::Repeated:
    return name + QStringLiteral(" (pakette ikinci kez; alınmaz)");
  case PackageRow::Kind::New:
    break;
  }
  return name;
}

QString CPackageImportLogic::ExistingText() const {
  // Only selected rows count: with 3 matched and 1 namesake selected, the text is formatted with
  // "4"; a count of zero gives an empty string.
  const int existing = plan.Count(selection, PackageRow::Kind::Matched) +
                       plan.Count(selection, PackageRow::Kind::Namesake);
  return existing ? FormatText2(QString::number(existing), TextId::ImportReplacesSameBrothers)
                  : QString();
}

QString CPackageImportLogic::NewText() const {
  const int added = plan.Count(selection, PackageRow::Kind::New);
  return added ? FormatText2(QString::number(added), TextId::NewBrothersWillBeAdded) : QString();
}

QString CPackageImportLogic::NamesakeText() const {
  QStringList moved, ours;
  // Namesakes are split by row.ours into those registered in another congregation and those in our
  // own.
  for (const PackageRow &row : plan.rows)
    if (row.kind == PackageRow::Kind::Namesake)
      (row.ours ? ours : moved) << QStringLiteral("%1 (%2)").arg(
          package.brothers[std::size_t(row.brother)].Name(),
          row.elsewhere.isEmpty() ? QStringLiteral("cemaatsiz") : row.elsewhere);
  QStringList texts;
  // Each sentence appears only when its list is not empty, so with no namesakes the result is
  // empty.
  if (!moved.isEmpty())
    texts << QStringLiteral("Dikkat: %1 birader aynı isimle başka bir cemaatte kayıtlı; seçili "
                            "kalanlar bu cemaate taşınır ve bilgileri paketteki bilgilerle "
                            "değiştirilir: %2.")
                 .arg(moved.size())
                 .arg(moved.join(QStringLiteral(", ")));
  if (!ours.isEmpty())
    texts << QStringLiteral("%1 birader aynı isimle kendi cemaatimizde kayıtlı; seçilmedikçe "
                            "alınmaz: %2.")
                 .arg(ours.size())
                 .arg(ours.join(QStringLiteral(", ")));
  return texts.join(u'\n');
}

// The count and the congregation as the design words it, then each
// brother by name; one who still has weeks assigned keeps them.
QString CPackageImportLogic::TakeOutText() const {
  QStringList names;
  // takeOut and takeOutWeeks run in parallel; a key without a weeks entry counts as zero weeks.
  for (std::size_t t = 0; t < plan.takeOut.size(); ++t) {
    QString name = doc.Speakers().SpeakerNameByKey(plan.takeOut[t], 0).trimmed();
    const int weeks = t < plan.takeOutWeeks.size() ? plan.takeOutWeeks[t] : 0;
    if (weeks > 0)
      name += QStringLiteral(" (%1 haftada görevli; bu görevler ona kalır)").arg(weeks);
    names << name;
  }
  // With two brothers, the result is "2 " followed by the formatted congregation sentence, then
  // one name per line.
  return QStringLiteral("%1 ").arg(plan.takeOut.size()) +
         FormatText2(doc.Congregations().CongregationNameByKey(plan.congregationKey, false),
                     TextId::BrothersWillBeRemoved) +
         u'\n' + names.join(u'\n');
}

QString CPackageImportLogic::FinishedText(const PackageImportResult &result) const {
  QStringList lines;
  lines << QStringLiteral("%1 cemaatinin paketi alındı%2.")
               .arg(plan.name, plan.IsNewCongregation() ? QStringLiteral(" (yeni cemaat eklendi)")
                                                        : QString());
  // Each count gets a line only when it is not zero; the first line is always present.
  if (result.added)
    lines << QStringLiteral("%1 yeni birader eklendi.").arg(result.added);
  if (result.updated)
    lines << QStringLiteral("%1 biraderin bilgileri güncellendi%2.")
                 .arg(result.updated)
                 .arg(
                     result.moved
                         ? QStringLiteral(" (%1 birader başka cemaatten taşındı)").arg(result.moved)
                         : QString());
  if (result.takenOut)
    lines << QStringLiteral("%1 birader cemaatten çıkarıldı (veritabanında kaldılar).")
                 .arg(result.takenOut);
  if (result.unreadable)
    lines << QStringLiteral("%1 biraderin kaydı okunamadığından olduğu gibi bırakıldı.")
                 .arg(result.unreadable);
  return lines.join(u'\n');
}

QString CPackageImportLogic::RefusalText() const {
  // A refusal from the planner comes first, and the selection is checked only when there is none.
  return plan.refusal.isEmpty() ? CPackagePlanner::CheckSelection(doc, plan, selection)
                                : plan.refusal;
}
