/*
 * Holds the logic of the circuit and host lists; in.hosts picks the table for every query and
 * change. Rows are addressed by position, but the selection is held as a key, because each commit
 * sorts the table again and positions can move. The flags adding and editing drive Ok: a chooser
 * that is not adding closes with its key, and otherwise Commit turns the typed name into an add, a
 * rename or a deletion, and then sorts and saves the table.
 */
#include "editors/CircuitListLogic.h"

#include "store/QrDoc.h"
#include "store/RecordText.h"
#include "store/Trim.h"

CCircuitListLogic::CCircuitListLogic(CQrDoc &doc, const CircuitListInput &input)
    : doc(doc), in(input), selectedKey(input.choose ? input.key : 0) {}

QString CCircuitListLogic::Caption() const {
  return in.hosts ? QStringLiteral("Kalacak Yer") : QStringLiteral("Çevreler");
}

QString CCircuitListLogic::AddText() const {
  return in.hosts ? QStringLiteral("Bir kalacak yer sağlayıcısı ekle")
                  : QStringLiteral("Bir Çevre Ekle");
}

QString CCircuitListLogic::CancelText() const {
  return in.choose ? QStringLiteral("İptal") : QStringLiteral("Kapat");
}

int CCircuitListLogic::Rows() const {
  return in.hosts ? doc.Hosts().Count() : doc.Circuits().Count();
}

QString CCircuitListLogic::RowText(int row) const {
  return in.hosts ? doc.Hosts().HostName(row, true) : doc.Circuits().CircuitName(row);
}

int CCircuitListLogic::PositionOfKey(int key) const {
  return in.hosts ? doc.Hosts().HostPositionOfKey(key) : doc.Circuits().CircuitPositionOfKey(key);
}

int CCircuitListLogic::KeyAt(int row) const {
  if (in.hosts)
    return doc.Hosts().At(row) ? doc.Hosts().At(row)->key : 0;
  return doc.Circuits().At(row) ? doc.Circuits().At(row)->key : 0;
}

int CCircuitListLogic::SelectedRow() const {
  // PositionOfKey counts from 1, so subtracting 1 gives the row. The result is -1 for an editing
  // list, and for a chooser when the key is not found (if that lookup gives 0).
  return in.choose ? PositionOfKey(selectedKey) - 1 : -1;
}

void CCircuitListLogic::BeginAdd() {
  adding = true;
  editing = true;
}

QString CCircuitListLogic::SelectRow(int row) {
  selectedKey = KeyAt(row);
  // A row whose key is 0 starts no edit; in a chooser, selecting only records the key.
  if (in.choose || selectedKey == 0)
    return QString();
  editing = true;
  adding = false;
  return RowText(row);
}

CCircuitListLogic::OkResult CCircuitListLogic::Ok(const QString &typed) {
  if (in.choose && !adding) {
    // The key is returned only while it still has a position, so a chooser whose chosen record was
    // deleted returns 0.
    chosenKey = PositionOfKey(selectedKey) > 0 ? selectedKey : 0;
    return OkResult::Close;
  }
  if (editing)
    Commit(typed);
  return OkResult::Stay;
}

void CCircuitListLogic::Commit(const QString &typed) {
  const QString name = TrimBoth(typed.left(MaxName));
  const int row = PositionOfKey(selectedKey) - 1;
  // The typed name is cut to MaxName characters and then trimmed. Adding with a non-empty name
  // adds the record, clearing an existing name deletes it, and a name that no other row already
  // uses renames it. An empty add or a name already used elsewhere changes nothing.
  if (adding && !name.isEmpty())
    Add(name);
  else if (!adding && row >= 0 && name.isEmpty())
    Delete(row);
  else if (!adding && row >= 0 && !FindByName(name, row))
    Rename(row, name);
  adding = false;
  editing = false;
  // The table is sorted and saved after every commit, including one that changed nothing.
  SortAndSave();
}

bool CCircuitListLogic::FindByName(const QString &name, int skip) const {
  return in.hosts ? doc.Hosts().FindHostByName(name, false, skip) != 0
                  : doc.Circuits().FindCircuitByName(name, false, skip) != 0;
}

void CCircuitListLogic::Add(const QString &name) {
  std::uint16_t key = 0;
  bool fits = false;
  if (in.hosts) {
    HostRecord rec{};
    fits = RecordText::Write(rec.name, name);
    key = fits ? doc.Hosts().AddHost(rec) : 0;
  } else {
    CircuitRecord rec{};
    fits = RecordText::Write(rec.name, name);
    key = fits ? doc.Circuits().AddCircuit(rec) : 0;
  }
  // A name that RecordText::Write cannot store is reported and not added. After a successful add,
  // its key is selected, so a chooser that added a record shows it selected after Refresh.
  if (!fits)
    doc.Prompts().ShowMessage(name + QStringLiteral(": kaydedilemeyen karakterler var."));
  if (key != 0)
    selectedKey = key;
}

void CCircuitListLogic::Rename(int row, const QString &name) {
  const bool fits =
      in.hosts ? doc.Hosts().RenameHost(row, name) : doc.Circuits().RenameCircuit(row, name);
  if (!fits)
    doc.Prompts().ShowMessage(name + QStringLiteral(": kaydedilemeyen karakterler var."));
}

void CCircuitListLogic::Delete(int row) {
  if (in.hosts) {
    // The deletion clears him from every week of the window, past ones too:
    // the hosting history goes with him, so he is not deleted unasked.
    const int key = KeyAt(row);
    int weeks = 0;
    for (const WeekRecord &week : doc.Weeks().Slots())
      weeks += key != 0 && week.hostKey == key;
    if (weeks > 0 &&
        !doc.Prompts().AskYesNo(
            QStringLiteral("%1, %2 haftada kalacak yer olarak yazılı (geçmiş haftalar da). "
                           "Silinirse bu haftaların hepsinde kalacak yer boş kalır.\n\n"
                           "Silinsin mi?")
                .arg(doc.Hosts().HostName(row, false))
                .arg(weeks)))
      return;
    doc.DeleteHost(row);
  } else {
    doc.DeleteCircuit(row);
  }
  selectedKey = 0;
}

// A failed write is reported by the store.
void CCircuitListLogic::SortAndSave() {
  if (in.hosts) {
    doc.Hosts().SortHosts();
    doc.Hosts().SaveHosts();
  } else {
    doc.Circuits().SortCircuits();
    doc.Circuits().SaveCircuits();
  }
}
