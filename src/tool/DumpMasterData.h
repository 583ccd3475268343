#pragma once

#include <QJsonArray>

class CQrDoc;

// The master tables for "dump", each an array in table order with the
// records' field names as keys.
QJsonArray DumpCongregations(const CQrDoc &doc);
