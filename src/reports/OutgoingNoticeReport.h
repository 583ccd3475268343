#pragma once

#include "reports/LetterReport.h"
#include "store/Week.h"

#include <cstdint>

struct CongregationRecord;

// The notice that tells one of our brothers where and when he gives a
// public talk elsewhere: the week's outgoing slot under its heading line,
// the meeting time and talk, both talk coordinators with their telephones,
// the destination's hall and its map.
class COutgoingNoticeReport : public CLetterReport {
public:
  // slot 0..5 of the outgoing assignments of the week index.
  COutgoingNoticeReport(const CQrDoc &doc, CWeek week, int slot);

  QString JobName() const override;

protected:
  void Draw(CPageBuilder &page) const override;
  bool HasHeader() const override { return true; }

private:
  struct Assignment {
    std::uint16_t speaker = 0;
    std::uint16_t destination = 0;
    std::uint16_t talk = 0;
    bool Any() const { return speaker != 0 || talk != 0; }
  };
  struct Destination {
    CongregationRecord *record = nullptr; // null when not found
    bool odd = false;                     // the week's period
  };

  Assignment Current() const;
  void DrawHeading(CPageBuilder &page, const Assignment &a, const Destination &d) const;
  // Returns how far what follows moves down for a title of many lines.
  int DrawTalk(CPageBuilder &page, const Assignment &a, const Destination &d) const;
  void DrawCoordinators(CPageBuilder &page, const Assignment &a, int shift) const;
  struct Column {
    int name = 0;
    int phones = 0;
    int right = 0;
  };
  void DrawCoordinator(CPageBuilder &page, int congregationKey, Column x, int shift) const;
  void DrawHall(CPageBuilder &page, const CongregationRecord &rec, int shift) const;
  // Y0: an inch below the top margin.
  int Y0() const { return metrics.topMargin + metrics.dpiY; }

  CWeek week;
  int slot;
};
