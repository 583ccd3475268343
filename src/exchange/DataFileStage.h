#pragma once

#include <QByteArray>

#include <initializer_list>
#include <vector>

class DataDirectory;

// Copies of data files taken before a change that writes several of them,
// so that a failure halfway can put every one of them back.
class CDataFileStage {
public:
  CDataFileStage(const DataDirectory &files, std::initializer_list<int> ids);

  // Writes back each file that differs from its copy and removes those
  // that were not there (a file that could not be read is left alone); false when one of them could
  // not be put back.
  bool Restore(DataDirectory &files) const;

private:
  struct Staged {
    int id = 0;
    bool existed = false;
    bool readable = false; // a file that could not be read is never touched
    QByteArray bytes;
  };
  std::vector<Staged> staged;
};
