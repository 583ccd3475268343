#pragma once

#include <QJsonObject>

class CQrDoc;

// The programme, special events, availability and wish list of a loaded
// document, added to the dump under "weeks", "events", "availability" and
// "wishList".
void DumpSchedule(const CQrDoc &doc, QJsonObject &out);
