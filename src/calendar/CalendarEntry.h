#pragma once

#include <QDate>
#include <QString>
#include <QTime>

// One assignment as a calendar event. A null time makes it an all-day
// event: the meeting time was not given or cannot be read as a time.
struct CalendarEntry {
  QString uid;
  QString summary;
  QString location;
  QString description;
  QDate date;
  QTime time;
  bool cancelled = false;
};
