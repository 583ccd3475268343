#pragma once

#include <QJsonArray>

class CQrDoc;

// The master tables for "dump", each an array in table order with the
// records' field names as keys.
QJsonArray DumpCongregations(const CQrDoc &doc);
// talks: the 256 saved slots; topicKeys lists the keys that are set.
QJsonArray DumpTalks(const CQrDoc &doc);
QJsonArray DumpTopics(const CQrDoc &doc);
QJsonArray DumpCircuits(const CQrDoc &doc);
// Host names as stored, "~" mark included.
QJsonArray DumpHosts(const CQrDoc &doc);
