#pragma once

#include <QJsonObject>

class CQrDoc;

// "speakers" (the speaker index in its order) and "localSpeakers".
void DumpSpeakers(const CQrDoc &doc, QJsonObject &out);
