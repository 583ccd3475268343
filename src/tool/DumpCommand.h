#pragma once

#include <QJsonObject>
#include <QStringList>

class CQrDoc;

// "dump": the start-up load of a data directory, printed as one JSON
// object.
int RunDump(const QStringList &arguments);

QJsonObject DumpDocument(const CQrDoc &doc);
