/*
 * Turns a received speaker sheet into a SheetPlan without changing the document.
 * CSheetPlanner::Plan first refuses a sheet that names the document's own congregation. It then
 * maps every text through SheetMapper, which converts to the code page, trims, and cuts to the
 * field width with a note. It builds one SheetBrother per speaker and merges the two coordinators
 * into them by case-folded name. Finally it hands the names as a Package to CPackagePlanner for
 * matching. Notes collect in the plan in the order texts are processed. CheckSelection runs later,
 * on the rows the user picked.
 */
#include "exchange/SheetPlan.h"

#include "exchange/Package.h"
#include "store/QrDoc.h"
#include "store/RecordText.h"
#include "store/Trim.h"

#include <QHash>
#include <QRegularExpression>

#include <algorithm>

namespace {

// Keys are 16-bit; key 0 is nobody.
constexpr int KeyCount = 65535;

// Letters whose mark is part of the letter and so has no decomposition.
QChar PlainLetter(QChar c) {
  // These letters get fixed answers because decomposition would not strip their mark. Every other
  // character goes through NFKD below.
  switch (c.unicode()) {
  case 0x0110:
    return u'D'; // Đ
  case 0x0111:
    return u'd';
  case 0x0141:
    return u'L'; // Ł
  case 0x0142:
    return u'l';
  case 0x0126:
    return u'H'; // Ħ
  case 0x0127:
    return u'h';
  case 0x0131:
    return u'i'; // ı (held by the code page; listed for completeness)
  default:
    break;
  }
  // Compatibility decomposition splits a letter from its marks ("ő" gives "o" plus a combining
  // mark), and the first part is kept when it is a different letter. A character that does not
  // decompose, or whose first part is not a letter, gives "?".
  const QString parts = QString(c).normalized(QString::NormalizationForm_KD);
  if (!parts.isEmpty() && parts[0] != c && parts[0].isLetter())
    return parts[0];
  return u'?';
}

bool InCodePage(QChar c) {
  bool ok = false;
  // Only Encode's ok flag matters here; the encoded bytes are discarded.
  RecordText::Encode(QString(c), &ok);
  return ok;
}

// Records the text cut to width characters, with a note when it was cut.
QString Fit(const QString &text, int width, const QString &what, QStringList &notes) {
  // Width counts UTF-16 units. Cutting "Ali Veli" to 4 gives "Ali ", which TrimRight turns into
  // "Ali" before the note is added.
  if (text.size() <= width)
    return text;
  const QString cut = TrimRight(text.left(width));
  notes << QStringLiteral("%1 %2 karakterden uzun; \"%3\" olarak kısaltıldı.")
               .arg(what)
               .arg(width)
               .arg(cut);
  return cut;
}

class SheetMapper {
public:
  SheetMapper(const CQrDoc &doc, SheetPlan &plan) : plan(plan) {
    // Only saved talk slots that the table actually holds are indexed.
    const int slotCount = std::min(int(doc.Talks().Talks().size()), CTalkTable::SavedSlots);
    for (int talk = 1; talk <= slotCount; ++talk) {
      const QString number = doc.Talks().NumberText(talk);
      // When two talks share a number text, the first slot wins.
      if (!number.isEmpty() && !talks.contains(number))
        talks.insert(number, talk);
    }
  }

  // Maps a text to the code page, collecting the letters it replaced.
  QString Map(const QString &text) {
    QString replaced;
    // Replaced letters accumulate over every text mapped for this plan, each once, for the single
    // note at the end of Plan.
    const QString mapped = SheetText::ToCodePage(text, &replaced);
    for (QChar c : replaced)
      if (!this->replaced.contains(c))
        this->replaced += c;
    // simplified() folds runs of whitespace into one space, including the spaces that control
    // characters became.
    return TrimBoth(mapped.simplified());
  }

  QString Field(const QString &text, int width, const QString &what) {
    // Mapping happens before cutting, so the width applies to the mapped text.
    return Fit(Map(text), width, what, plan.notes);
  }

  SheetBrother Brother(const QString &name, const QString &phone) {
    SheetBrother b;
    // A one-word name gives an empty surname.
    const QStringList parts = SheetText::SplitName(Map(name));
    b.firstName = Fit(parts.value(0), PackageWidth::Name, QStringLiteral("Ad"), plan.notes);
    b.lastName = Fit(parts.value(1), PackageWidth::Name, QStringLiteral("Soyadı"), plan.notes);
    b.phone = Fit(Map(phone), PackageWidth::Phone, QStringLiteral("Telefon"), plan.notes);
    return b;
  }

  void Talks(const SpeakerSheet::Speaker &speaker, SheetBrother &b) {
    for (const SpeakerSheet::Talk &talk : speaker.talks) {
      const QString language = TrimBoth(talk.language);
      if (!language.isEmpty() && !plan.languages.contains(language))
        plan.languages << language;
      bool ok = false;
      const int number = talk.number.toInt(&ok);
      // Parsing the number and printing it again lets "012" find the talk numbered "12". A text
      // that is not an integer never matches and is listed as unknown.
      const int found = ok ? talks.value(QString::number(number), 0) : 0;
      if (found != 0)
        b.talks.Set(found, true);
      else if (!b.unknownTalks.contains(talk.number))
        b.unknownTalks << talk.number.left(20);
    }
  }

  QString Replaced() const { return replaced; }

private:
  SheetPlan &plan;
  QHash<QString, int> talks; // number text → talk
  QString replaced;
};

QString Folded(const CQrDoc &doc, const QString &name) {
  // Names are lowercased with the collator's locale, so case rules follow that locale.
  return doc.Collator().locale().toLower(name);
}

// A coordinator who is one of the speakers is that brother; one who is
// not is added without talks.
void PlaceCoordinator(const CQrDoc &doc, SheetMapper &mapper, SheetPlan &plan,
                      const SpeakerSheet::Coordinator &c, bool elders) {
  if (c.IsEmpty())
    return;
  // The candidate is built even when an existing brother takes the role, because its phone may
  // fill an empty one.
  SheetBrother candidate = mapper.Brother(c.name, c.phone);
  const QString email = mapper.Field(c.email, PackageWidth::Email, QStringLiteral("E-posta"));
  const QString folded = Folded(doc, candidate.Name());
  SheetBrother *brother = nullptr;
  // Speakers were pushed first, so a coordinator merges into a listed speaker. The talk
  // coordinator can also merge into a brother just added as elders' coordinator.
  for (SheetBrother &b : plan.brothers)
    if (Folded(doc, b.Name()) == folded) {
      brother = &b;
      break;
    }
  if (!brother) {
    plan.brothers.push_back(candidate);
    // brother points into the vector; nothing is pushed after this point in the call, so the
    // pointer stays valid.
    brother = &plan.brothers.back();
  }
  // A phone the sheet gives the speaker wins over the coordinator's.
  if (brother->phone.isEmpty())
    brother->phone = candidate.phone;
  if (!email.isEmpty())
    brother->email = email;
  (elders ? brother->eldersCoordinator : brother->talkCoordinator) = true;
}

void PlanCongregationTexts(const SpeakerSheet &sheet, SheetMapper &mapper, SheetPlan &plan) {
  const QStringList lines = SheetText::AddressLines(sheet.congregation.address);
  // With no lines, hasAddress stays false and the import keeps the stored address.
  plan.hasAddress = !lines.isEmpty();
  plan.twoAddressLines = lines.size() > 1;
  plan.hallAddress1 =
      mapper.Field(lines.value(0), PackageWidth::HallAddress, QStringLiteral("Salonun adresi"));
  // The second line is mapped even when absent. twoAddressLines then stays false, so the stored
  // second line is kept.
  plan.hallAddress2 =
      mapper.Field(lines.value(1), PackageWidth::HallAddress, QStringLiteral("Salonun adresi"));
  // The sheet's own text is kept, cut to 100 characters, for the note and for display.
  plan.sheetMeetingTime = sheet.congregation.meetingTime.left(100);
  plan.meetingTime = SheetText::MeetingTimeOf(sheet.congregation.meetingTime);
  if (plan.meetingTime.isEmpty() && !plan.sheetMeetingTime.trimmed().isEmpty())
    plan.notes << QStringLiteral("İbadet zamanı \"%1\" bir saat (SS:DD) içermiyor; kaydedilmez.")
                      .arg(plan.sheetMeetingTime);
}

} // namespace

namespace SheetText {

QString ToCodePage(const QString &text, QString *replaced) {
  QString out;
  out.reserve(text.size());
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text[i];
    // A character outside the BMP becomes a single "?" and is recorded as its whole surrogate
    // pair. A lone surrogate falls through to the checks below.
    if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
      out += u'?';
      if (replaced)
        *replaced += text.mid(i, 2);
      ++i;
      continue;
    }
    // Control characters and line or paragraph separators become spaces and are not recorded as
    // replaced.
    if (c.category() == QChar::Other_Control || c == QChar::LineSeparator ||
        c == QChar::ParagraphSeparator) {
      out += u' ';
      continue;
    }
    if (InCodePage(c)) {
      out += c;
      continue;
    }
    QChar plain = PlainLetter(c);
    // A base letter that the code page cannot hold either becomes "?".
    if (!InCodePage(plain))
      plain = u'?';
    out += plain;
    if (replaced && !replaced->contains(c))
      *replaced += c;
  }
  return out;
}

QStringList AddressLines(const QString &address) {
  QString text = address;
  // CRLF is replaced before lone CR, so "a\r\nb" gives one break, not two.
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
  text = TrimBoth(text);
  if (text.isEmpty())
    return {};
  const qsizetype lineBreak = text.indexOf(u'\n');
  if (lineBreak >= 0) {
    // The lines after the first are trimmed, empty ones are dropped, and the rest are joined with
    // ", ": "Hall\nStreet 1\n\nCity" gives {"Hall", "Street 1, City"}.
    QStringList rest = text.mid(lineBreak + 1).split(u'\n', Qt::SkipEmptyParts);
    for (QString &line : rest)
      line = TrimBoth(line);
    rest.removeAll(QString());
    return {TrimBoth(text.left(lineBreak)), rest.join(QStringLiteral(", "))};
  }
  qsizetype best = -1;
  const qsizetype middle = text.size() / 2;
  // The strict < keeps the earlier comma on a tie. For "A, B, C" (size 7, middle 3), the commas at
  // 1 and 4 are 2 and 1 away, so the split at 4 gives {"A, B", "C"}.
  for (qsizetype at = text.indexOf(u','); at >= 0; at = text.indexOf(u',', at + 1))
    if (best < 0 || std::abs(at - middle) < std::abs(best - middle))
      best = at;
  if (best < 0)
    return {text};
  return {TrimBoth(text.left(best)), TrimBoth(text.mid(best + 1))};
}

QString MeetingTimeOf(const QString &text) {
  // The lookarounds stop a match inside longer digit runs, so "123:45" has none. Hours range from
  // 0 to 23 and minutes from 00 to 59.
  static const QRegularExpression time(
      QStringLiteral("(?<!\\d)([01]?\\d|2[0-3]):([0-5]\\d)(?!\\d)"));
  const QRegularExpressionMatch m = time.match(text);
  if (!m.hasMatch())
    return {};
  // The hour is padded to two digits: "9:05" becomes "09:05".
  return QStringLiteral("%1:%2").arg(m.captured(1).toInt(), 2, 10, QChar(u'0')).arg(m.captured(2));
}

QStringList SplitName(const QString &name) {
  const QString simple = name.simplified();
  // Splitting at the last space keeps every earlier word in the first name: "Ahmet Can Yılmaz"
  // gives {"Ahmet Can", "Yılmaz"}.
  const qsizetype space = simple.lastIndexOf(u' ');
  if (space < 0)
    return {simple, QString()};
  return {simple.left(space), simple.mid(space + 1)};
}

} // namespace SheetText

std::vector<bool> SheetPlan::Preselection() const {
  std::vector<bool> selection;
  selection.reserve(match.rows.size());
  for (const PackageRow &row : match.rows)
    selection.push_back(row.Selectable());
  return selection;
}

int SheetPlan::Added(const std::vector<bool> &selection) const {
  // Namesakes count as added because the import creates them here instead of moving them.
  return match.Count(selection, PackageRow::Kind::New) +
         match.Count(selection, PackageRow::Kind::Namesake);
}

int SheetPlan::Updated(const std::vector<bool> &selection) const {
  return match.Count(selection, PackageRow::Kind::Matched);
}

SheetPlan CSheetPlanner::Plan(const CQrDoc &doc, const SpeakerSheet &sheet, const QString &name,
                              int circuitKey) {
  SheetPlan plan;
  SheetMapper mapper(doc, plan);
  // A name the user gives is only trimmed and cut, without mapping or a note. The sheet's official
  // name goes through Field.
  Package package;
  package.congregation.name =
      name.isEmpty() ? mapper.Field(sheet.congregation.officialName, PackageWidth::CongregationName,
                                    QStringLiteral("Cemaatin adı"))
                     : TrimBoth(name).left(PackageWidth::CongregationName);
  package.congregation.circuitName = mapper.Map(sheet.congregation.circuit).left(100);
  const CCongregationTable &congregations = doc.Congregations();
  // The lookup's position is one-based and is turned zero-based here; entry is checked before it
  // is used.
  const CongregationIndexEntry *entry =
      congregations.EntryAt(congregations.FindCongregationByName(package.congregation.name, false,
                                                                 CCongregationTable::QuietCheck) -
                            1);
  // The refusal returns early with only the name set, so the plan holds no brothers or notes.
  if (entry && doc.ourCongregationKey != 0 && entry->key == doc.ourCongregationKey) {
    plan.refusal = QStringLiteral("Bu liste kendi cemaatimizin (%1) listesi; kendi cemaatimiz "
                                  "bir konuşmacı listesinden alınmaz.")
                       .arg(RecordText::Read(entry->name));
    plan.match.name = package.congregation.name;
    return plan;
  }
  PlanCongregationTexts(sheet, mapper, plan);
  for (const SpeakerSheet::Speaker &s : sheet.speakers) {
    SheetBrother b = mapper.Brother(s.name, s.phone);
    b.speaker = true;
    mapper.Talks(s, b);
    if (!b.unknownTalks.isEmpty())
      plan.notes << QStringLiteral("%1: %2 numaralı konuşma(lar) konuşma tablosunda yok; alınmaz.")
                        .arg(b.Name(), b.unknownTalks.join(QStringLiteral(", ")));
    plan.brothers.push_back(std::move(b));
  }
  // Coordinators are placed after the speakers so they can merge into them, the elders'
  // coordinator first.
  PlaceCoordinator(doc, mapper, plan, sheet.elderCoordinator, true);
  PlaceCoordinator(doc, mapper, plan, sheet.talkCoordinator, false);
  // Only the names go into the package; matching uses nothing else.
  for (const SheetBrother &b : plan.brothers) {
    PackageBrother p;
    p.firstName = b.firstName;
    p.lastName = b.lastName;
    package.brothers.push_back(p);
  }
  // The circuit: the sheet's by name, else the congregation's own.
  const std::uint16_t named = doc.Circuits().CircuitKeyOfName(package.congregation.circuitName);
  // An explicit circuitKey wins. Otherwise the circuit found by the sheet's name is used.
  // Otherwise -1 leaves the choice to the package planner.
  plan.match = CPackagePlanner::Plan(doc, package, QString(),
                                     circuitKey >= 0 ? circuitKey
                                     : named != 0    ? int(named)
                                                     : -1);
  // A circuit is reported missing only when none was chosen, the sheet names one, and no circuit
  // has that name.
  plan.match.circuitMissing =
      circuitKey < 0 && named == 0 && !package.congregation.circuitName.isEmpty();
  // The package planner's take-out lists are emptied, so the plan shows no brother leaving a
  // congregation.
  plan.match.takeOut.clear();
  plan.match.takeOutWeeks.clear();
  // The own-congregation refusal returned earlier, so the matcher's refusal becomes the plan's.
  if (plan.refusal.isEmpty())
    plan.refusal = plan.match.refusal;
  if (!mapper.Replaced().isEmpty())
    plan.notes << QStringLiteral("Kayıtlarda yazılamayan harfler işaretsiz harfle (ya da \"?\" "
                                 "ile) değiştirildi: %1")
                      .arg(mapper.Replaced());
  if (sheet.skippedSpeakers > 0)
    plan.notes << QStringLiteral("Listede adı olmayan %1 konuşmacı kaydı atlandı.")
                      .arg(sheet.skippedSpeakers);
  return plan;
}

QString CSheetPlanner::CheckSelection(const CQrDoc &doc, const SheetPlan &plan,
                                      const std::vector<bool> &selection) {
  // A new congregation needs a free key among the 65535.
  if (plan.IsNewCongregation() && int(doc.Congregations().Count()) >= KeyCount)
    return QStringLiteral("Yeni cemaat eklenemez: bütün cemaat numaraları kullanılıyor.");
  const int added = plan.Added(selection);
  // With 65530 speakers, free is 5, so adding 7 is refused. std::max keeps the shown count from
  // going negative if Count exceeds KeyCount.
  const int free = KeyCount - doc.Speakers().Count();
  if (added > free)
    return QStringLiteral("%1 yeni birader eklenemez: yalnız %2 birader numarası boş.")
        .arg(added)
        .arg(std::max(free, 0));
  return {};
}
