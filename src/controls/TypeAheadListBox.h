#pragma once

#include <QListView>
#include <QString>

#include <functional>

// A list that selects the first row beginning with the letters typed so
// far. Letter case is folded the Turkish way (I with ı, İ with i); other
// printable characters are swallowed; focus, or a pause of a second, starts
// a new prefix.
class CTypeAheadListBox : public QListView {
  Q_OBJECT
public:
  static constexpr int MaxPrefix = 40;
  // A letter typed this long after the one before starts a new prefix.
  static constexpr qint64 PauseMs = 1000;

  explicit CTypeAheadListBox(QWidget *parent = nullptr);

  QString Prefix() const { return prefix; }
  // The first row whose text begins with the folded prefix, or -1. A list
  // that knows its order may answer faster than the plain scan over the
  // rows; the answer must be the same.
  using PrefixFinder = std::function<int(const QString &folded)>;
  void SetPrefixFinder(PrefixFinder finder) { prefixFinder = std::move(finder); }
  // The plain scan.
  int ScanForPrefix(const QString &folded) const;
  // Milliseconds from any fixed start; tests replace the clock.
  using Clock = std::function<qint64()>;
  void SetClock(Clock clock) { this->clock = std::move(clock); }

protected:
  void keyPressEvent(QKeyEvent *event) override;
  void focusInEvent(QFocusEvent *event) override;

private:
  void TypeLetter(QChar letter);
  // First row whose folded text begins with the folded prefix; -1 when none.
  int FindPrefix(const QString &folded) const;

  QString prefix;
  PrefixFinder prefixFinder;
  Clock clock;
  qint64 lastLetter = 0;
};
