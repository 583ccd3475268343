#pragma once

#include "reports/LetterReport.h"
#include "store/Week.h"

struct CongregationRecord;
struct SpeakerRecord;
struct WeekRecord;

// The reminder letter to the brother who gives the week's public talk in
// our congregation: our coordinator's return address, today's date, the
// speaker's address, the paragraph with the date, talk, meeting time, hall
// and telephone, the signature, and our map under it.
class CIncomingLetterReport : public CLetterReport {
public:
  CIncomingLetterReport(const CQrDoc &doc, CWeek week);

  QString JobName() const override;
  // The paragraph of the letter; empty when the week gives no letter.
  QString Body() const;
  // Where the language wants it, "às 1" (one o'clock) loses the plural's s.
  static QString SingularBeforeOne(const QString &sentence);

protected:
  void Draw(CPageBuilder &page) const override;

private:
  struct Parties; // our congregation and the visiting speaker, read
  // Reads the week, our congregation and the speaker; says why the week
  // gives no letter, or nothing when it does.
  QString ReadParties(Parties &parties) const;
  QString Body(const Parties &parties) const;
  // Our coordinator's name and address; false when we have none.
  bool DrawReturnAddress(CPageBuilder &page, QString &name) const;
  void DrawAddressee(CPageBuilder &page, const Parties &parties) const;
  // Returns the baseline of the paragraph's last line.
  int DrawParagraph(CPageBuilder &page, const QString &text) const;
  int Top() const { return metrics.topMargin + metrics.dpiY / 8; }

  CWeek week;
};
