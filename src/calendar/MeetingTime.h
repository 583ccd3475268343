#pragma once

#include <QString>
#include <QTime>

// A congregation's meeting time is free text of up to nine characters.
// Read as "H:MM", "HH:MM", "H.MM" or a bare hour ("10"), blanks around it
// allowed; anything else ("sabah", "25:00", "10:00 ÖS") gives a null time.
namespace MeetingTime {
QTime Parse(const QString &text);
}
