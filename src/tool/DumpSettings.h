#pragma once

#include <QJsonObject>

class CQrDoc;

// The options by their member names and the seven stored report fonts as
// they would be read at start-up.
QJsonObject DumpSettings(const CQrDoc &doc);
