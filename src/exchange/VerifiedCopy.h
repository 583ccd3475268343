#pragma once

#include <QByteArray>
#include <QString>

class FileActions;

// Copies one file and reads the copy back: it counts as made only when its
// size and SHA-256 equal the original's. A copy that fails is removed
// again. False with *error naming the file that failed. With sha256, it
// receives the copy's SHA-256.
bool CopyVerified(FileActions &actions, const QString &from, const QString &to, qint64 maxBytes,
                  QString *error, QByteArray *sha256 = nullptr);
