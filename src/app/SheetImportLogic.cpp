/*
 * Builds the texts of the speaker sheet import dialog from a SheetPlan that CSheetPlanner makes
 * from the document and the sheet. The constructor plans once; Replan plans again when the name or
 * circuit changes and resets the selection from the new plan. The text methods only read plan and
 * selection, and none of them changes the document. Each row of plan.match points through its
 * brother index into plan.brothers, where the sheet's data for that row lives.
 */
#include "app/SheetImportLogic.h"

#include "exchange/SheetImport.h"
#include "store/QrDoc.h"
#include "store/StringTable.h"

CSheetImportLogic::CSheetImportLogic(const CQrDoc &doc, const SpeakerSheet &sheet,
                                     const QString &path)
    : CPlanImportLogic(doc, QStringLiteral("Konuşmacı Listesi Al - ") + path), sheet(sheet) {
  // Called in the constructor body, so it reaches this class's Replan, and plan and selection are
  // filled before any text is asked for. The first plan uses an empty name and circuit key -1.
  Replan(QString(), -1);
}

// A new name may name another congregation: the matches follow it.
void CSheetImportLogic::Replan(const QString &name, int circuitKey) {
  plan = CSheetPlanner::Plan(doc, sheet, name, circuitKey);
  // The selection is replaced by the new plan's preselection, so ticks the user changed under the
  // old plan are not kept.
  selection = plan.Preselection();
}

QString CSheetImportLogic::CongregationText() const {
  return plan.IsNewCongregation()
             ? LoadText(TextId::NewCongregationWillBeAdded)
             : QStringLiteral("Bu cemaat zaten var: listenin taşıdığı bilgiler güncellenecek, "
                              "taşımadıkları olduğu gibi kalacak. Listede olmayan biraderler "
                              "cemaatte kalır.");
}

QString CSheetImportLogic::RowText(int row) const {
  // A row outside the plan gives an empty string rather than failing.
  if (row < 0 || row >= Rows())
    return {};
  const PackageRow &r = plan.match.rows[std::size_t(row)];
  // Rows and brothers are separate lists; r.brother is the index into plan.brothers.
  const SheetBrother &b = plan.brothers[std::size_t(r.brother)];
  QString text = b.Name();
  QStringList about;
  if (b.speaker)
    about << QStringLiteral("%1 konuşma").arg(b.talks.Count());
  else
    about << QStringLiteral("konuşmacı değil");
  if (b.eldersCoordinator)
    about << QStringLiteral("ihtiyarlar kurulu koordinatörü");
  if (b.talkCoordinator)
    about << QStringLiteral("konuşma koordinatörü");
  // Matched and Namesake rows get a "* " prefix, and Repeated rows get a note. For example, a
  // matched speaker with 3 talks who is talk coordinator reads "* Name (3 konuşma, konuşma
  // koordinatörü)".
  switch (r.kind) {
  case PackageRow::Kind::Matched:
    text.prepend(QStringLiteral("* "));
    break;
  case PackageRow::Kind::Namesake:
    text.prepend(QStringLiteral("* "));
    // An empty elsewhere means the brother with the same name has no congregation, so that wording
    // is used instead of a congregation name.
    about << QStringLiteral("aynı isimde biri %1; ayrı birader olarak eklenir")
                 .arg(r.elsewhere.isEmpty() ? QStringLiteral("cemaatsiz")
                                            : r.elsewhere + QStringLiteral(" cemaatinde"));
    break;
  case PackageRow::Kind::Repeated:
    about << QStringLiteral("listede ikinci kez; alınmaz");
    break;
  case PackageRow::Kind::New:
    break;
  }
  // The speaker branch always adds one entry, so the parentheses are never empty.
  return text + QStringLiteral(" (") + about.join(QStringLiteral(", ")) + u')';
}

QString CSheetImportLogic::ExistingText() const {
  // Zero updated brothers among the selection gives an empty string instead of a sentence with 0.
  const int existing = plan.Updated(selection);
  return existing ? QStringLiteral("%1 seçili birader bu cemaatte zaten var; ilk telefonları, "
                                   "konuşmaları ve koordinatörlerin e-postaları listedekilerle "
                                   "değiştirilecek.")
                        .arg(existing)
                  : QString();
}

QString CSheetImportLogic::NewText() const {
  const int added = plan.Added(selection);
  return added ? FormatText2(QString::number(added), TextId::NewBrothersWillBeAdded) : QString();
}

QString CSheetImportLogic::NamesakeText() const {
  int namesakes = 0;
  // Counted over all rows, whatever is selected; each bool adds 0 or 1.
  for (const PackageRow &row : plan.match.rows)
    namesakes += row.kind == PackageRow::Kind::Namesake;
  return namesakes ? QStringLiteral("Dikkat: %1 biraderin adı başka bir cemaatteki (ya da "
                                    "cemaatsiz) bir biraderin adıyla aynı. Konuşmacı listesi "
                                    "kimseyi cemaatinden almaz: seçili kalanlar bu cemaate ayrı "
                                    "birader olarak eklenir.")
                         .arg(namesakes)
                   : QString();
}

QString CSheetImportLogic::NotesText() const {
  QStringList lines;
  // The first line is always present: either the note that no language is given, or the list of
  // languages.
  lines << (plan.languages.isEmpty()
                ? QStringLiteral("Listede konuşma dili belirtilmemiş.")
                : QStringLiteral("Listedeki konuşmaların dilleri: %1 (hepsi alınır).")
                      .arg(plan.languages.join(QStringLiteral(", "))));
  if (!plan.meetingTime.isEmpty())
    lines << QStringLiteral("İbadet saati: %1 (iki yıl için de).").arg(plan.meetingTime);
  // The planner's own notes follow the language and meeting-time lines, and the lines are joined
  // with line breaks.
  lines << plan.notes;
  return lines.join(u'\n');
}

QString CSheetImportLogic::FinishedText(const SheetImportResult &result) const {
  QStringList lines;
  // The first line always names the congregation. The added, updated and unreadable counts add a
  // line each only when nonzero.
  lines << QStringLiteral("%1 cemaatinin konuşmacı listesi alındı%2.")
               .arg(plan.match.name, plan.IsNewCongregation()
                                         ? QStringLiteral(" (yeni cemaat eklendi)")
                                         : QString());
  if (result.added)
    lines << QStringLiteral("%1 yeni birader eklendi.").arg(result.added);
  if (result.updated)
    lines << QStringLiteral("%1 biraderin bilgileri güncellendi.").arg(result.updated);
  if (result.unreadable)
    lines << QStringLiteral("%1 biraderin kaydı okunamadığından olduğu gibi bırakıldı.")
                 .arg(result.unreadable);
  return lines.join(u'\n');
}

QString CSheetImportLogic::RefusalText() const {
  // A refusal from the planner wins. Only when there is none is the current selection checked by
  // CheckSelection.
  return plan.refusal.isEmpty() ? CSheetPlanner::CheckSelection(doc, plan, selection)
                                : plan.refusal;
}
