#pragma once

#include <QString>

class CQrDoc;

// The topics dialog without widgets: add, rename and delete topics. Each
// change is sorted and written to topic.dat at once; emptying a topic's
// name deletes it and takes it off every talk.
class CTopicListLogic {
public:
  static constexpr int MaxName = 45;

  explicit CTopicListLogic(CQrDoc &doc) : doc(doc) {}

  int Rows() const;
  QString RowText(int row) const;

  bool Editing() const { return editing; }
  void BeginAdd();
  // Starts editing the topic at row; its name for the edit field.
  QString BeginEdit(int row);
  // "Tamam": applies the typed name; false while nothing is being edited.
  bool Commit(const QString &typed);

private:
  void Finish();

  CQrDoc &doc;
  bool adding = false;
  bool editing = false;
  int position = -1;
};
