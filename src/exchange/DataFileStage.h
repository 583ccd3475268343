#pragma once

#include "store/DataDirectory.h"

#include <QByteArray>

#include <cstdint>
#include <initializer_list>
#include <map>
#include <utility>

// Keeps what a change that writes several data files replaces, so that a
// failure halfway can put every file back as it was. While it lives it is
// the directory's write journal: before a record is first written its old
// bytes are kept, before a whole file is first saved the old file is; the
// large record files are thus never copied whole.
class CDataFileStage : public WriteJournal {
public:
  CDataFileStage(DataDirectory &files, std::initializer_list<int> ids);
  ~CDataFileStage() override;
  CDataFileStage(const CDataFileStage &) = delete;
  CDataFileStage &operator=(const CDataFileStage &) = delete;

  void BeforeRecordWrite(int id, std::size_t recordSize, std::uint32_t n) override;
  void BeforeSave(int id) override;

  // Puts back every kept record and file, cuts record files back to their
  // length and removes files that were not there; false when one of them
  // could not be put back. Stops journaling.
  bool Restore();

private:
  struct Staged {
    bool existed = false;
    bool readable = false; // a file that could not be read is never touched
    qint64 size = 0;
    bool wholeKept = false;
    QByteArray whole;
    std::map<qint64, QByteArray> records; // offset → old bytes
  };
  bool RestoreFile(int id, const Staged &copy);

  DataDirectory &files;
  std::map<int, Staged> staged;
};
