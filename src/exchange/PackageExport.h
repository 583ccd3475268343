#pragma once

#include <QByteArray>
#include <QString>

#include <vector>

class CQrDoc;
struct CongregationIndexEntry;

// Writes a congregation with its brothers as a package for another
// coordinator.
class CPackageExport {
public:
  // The speaker index positions of the brothers a package of the
  // congregation holds, in index order (records not read).
  static std::vector<int> Brothers(const CQrDoc &doc, int key);

  // The package of the congregation with this key; empty when no
  // congregation has it.
  static QByteArray Build(const CQrDoc &doc, int key);

  // The congregation's name as a bare file name with ".c1d": separators,
  // control characters and leading dots become "_", so the file can only
  // land in the folder it is written to.
  static QString FileName(const QString &congregationName);

  enum class Outcome { Written, Declined, Failed, NoCongregation };
  // Builds the package and writes it to path. An existing file is
  // replaced only after a question; a failed write is reported (TextId::FileWriteFailed).
  static Outcome WriteTo(CQrDoc &doc, int key, const QString &path);

  // The program's command: the package goes into the data directory under
  // FileName, and a message says where.
  static Outcome ExportPackage(CQrDoc &doc, int key);

private:
  static bool Wanted(const CQrDoc &doc, int i, const CongregationIndexEntry &c);
};
