/*
 * Keeps whether a topic is being added or edited, and the edited row, then applies the typed name
 * to the document's topic table in Commit. Finish always ends the edit, sorts and saves, so row
 * numbers refer to the table after the sort.
 */
#include "editors/TopicListLogic.h"

#include "store/QrDoc.h"
#include "store/RecordText.h"
#include "store/Trim.h"

int CTopicListLogic::Rows() const { return doc.Topics().Count(); }

QString CTopicListLogic::RowText(int row) const { return doc.Topics().TopicName(row); }

void CTopicListLogic::BeginAdd() {
  adding = true;
  editing = true;
  position = -1;
}

QString CTopicListLogic::BeginEdit(int row) {
  adding = false;
  // A row outside the table ends any edit and gives an empty name.
  editing = row >= 0 && row < Rows();
  position = editing ? row : -1;
  return editing ? RowText(row) : QString();
}

bool CTopicListLogic::Commit(const QString &typed) {
  if (!editing)
    return false;
  // The text is cut to MaxName characters before trimming: 50 typed characters keep the first 45.
  const QString name = TrimBoth(typed.left(MaxName));
  CTopicTable &topics = doc.Topics();
  // Adding with an empty name changes nothing, but the edit still ends and the table is sorted and
  // saved.
  if (adding && !name.isEmpty()) {
    TopicRecord rec{};
    if (RecordText::Write(rec.name, name))
      topics.AddTopic(rec);
    else
      doc.Prompts().ShowMessage(name + QStringLiteral(": kaydedilemeyen karakterler var."));
  } else if (!adding && name.isEmpty()) {
    doc.DeleteTopic(position);
  } else if (!adding && topics.FindTopicByName(name, false, position) == 0) {
    if (!topics.RenameTopic(position, name))
      doc.Prompts().ShowMessage(name + QStringLiteral(": kaydedilemeyen karakterler var."));
  }
  Finish();
  return true;
}

void CTopicListLogic::Finish() {
  adding = false;
  editing = false;
  position = -1;
  // Sorting after every change can move rows, which is why the dialog rebuilds its list after a
  // commit.
  doc.Topics().SortTopics();
  doc.Topics().SaveTopics(); // a failed write is reported by the store
}
