#pragma once

#include <QByteArray>
#include <QString>

// Replaces the file at path with bytes, or leaves it exactly as it was.
// The bytes go to a temporary file beside it, which is renamed over the old
// one only after every byte reached the disk: QSaveFile alone commits a
// file whose buffered write failed at close (a full disk, a size limit).
bool WriteFileAtomically(const QString &path, const QByteArray &bytes);
